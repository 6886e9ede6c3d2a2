#!/usr/bin/env bash
# ./run.sh SOURCE DESTINATION [FONT_FOLDER]   or   ./run.sh PARAMS.xml
# The first call installs what is missing and builds the release binary; later
# calls go straight to it unless a source or build file changed since. For
# conversions at volume, call build/release/src/converter/dorvex directly.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$root/build/release"
binary="$build/src/converter/dorvex"
stamp="$build/.dorvex-current"

# The stamp dates the last setup and build that succeeded.
if [[ -x "$binary" && -f "$stamp" ]] &&
  [[ -z "$(find "$root/src" "$root/cmake" "$root/CMakeLists.txt" "$root/tools/setup.sh" \
    -newer "$stamp" -print -quit 2>/dev/null)" ]]; then
  exec "$binary" "$@"
fi

DORVEX_SETUP_RUNTIME_ONLY=1 "$root/tools/setup.sh"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
# Dated before the build, so a source changed during it still counts as newer.
mkdir -p "$build"
touch "$stamp.next"
cmake --build "$build" --target dorvex -j"${DORVEX_JOBS:-$(nproc)}" >/dev/null
mv -f "$stamp.next" "$stamp"
exec "$binary" "$@"
