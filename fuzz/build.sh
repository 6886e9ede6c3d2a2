#!/usr/bin/env bash
# Long fuzzing runs with clang's libFuzzer (ctest only replays the corpus).
#   fuzz/build.sh NAME [libFuzzer options...]
# builds fuzz/NAME.cpp with -fsanitize=fuzzer,address,undefined and runs it on
# a copy of fuzz/corpus/NAME; crashers land in build/fuzz-NAME/artifacts/.
# Default run: 10 minutes (-max_total_time=600; a later option overrides it).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:?usage: fuzz/build.sh NAME [libFuzzer options]}"
shift
# One folder per entry, so parallel runs do not collide.
build="$root/build/fuzz-$name"
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
# The executable's target pulls in every subsystem library; FUZZ_JOBS caps the
# build's parallel jobs on a shared machine.
cmake --build "$build" -j"${FUZZ_JOBS:-$(nproc)}" --target dorvex >/dev/null
mapfile -t libs < <(find "$build/src" -name 'libdorvex_*.a' | sort)
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -I"$root/src" \
  "$root/fuzz/$name.cpp" -Wl,--start-group "${libs[@]}" -Wl,--end-group \
  $(pkg-config --libs libxml-2.0 minizip libcrypto++ libcurl icu-uc icu-i18n uuid zlib) -lpthread \
  -o "$build/fuzz_$name"
work="$build/corpus"
mkdir -p "$work" "$build/artifacts"
cp -n "$root/fuzz/corpus/$name/"* "$work/" 2>/dev/null || true
"$build/fuzz_$name" "$work" -artifact_prefix="$build/artifacts/" -max_total_time=600 "$@"
