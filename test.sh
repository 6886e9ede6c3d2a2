#!/usr/bin/env bash
# Installs what is missing, builds the sanitized test configuration and runs
# every test (unit tests, end-to-end tests, fuzz corpus replays). DORVEX_JOBS
# bounds the parallel jobs on a shared machine (default: every processor).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$root/tools/setup.sh"
build="${DORVEX_TEST_BUILD:-$root/build/test}"
# ccache hits across checkouts in other folders (CI clones afresh).
export CCACHE_BASEDIR="$root" CCACHE_NOHASHDIR=1
# -O1 with line tables keeps sanitizer reports readable and the build light.
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1" -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O1 -g1" \
  -DDORVEX_TESTS=ON -DDORVEX_SANITIZE=ON -DDORVEX_WERROR=ON >/dev/null
jobs="${DORVEX_JOBS:-$(nproc)}"
cmake --build "$build" -j"$jobs"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
cd "$build"
ctest --output-on-failure -j"$jobs" "$@"
