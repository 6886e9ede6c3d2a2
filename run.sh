#!/usr/bin/env bash
# ./run.sh SOURCE DESTINATION [FONT_FOLDER]   or   ./run.sh PARAMS.xml
# Installs what is missing, builds the release binary when needed, converts.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
DORVEX_SETUP_RUNTIME_ONLY=1 "$root/tools/setup.sh"
build="$root/build/release"
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
if [[ ! -f "$build/CMakeCache.txt" ]]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" --target dorvex -j"$(nproc)" >/dev/null
exec "$build/src/converter/dorvex" "$@"
