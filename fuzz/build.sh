#!/usr/bin/env bash
# Long fuzzing runs with clang's libFuzzer (ctest only replays the corpus).
#   fuzz/build.sh NAME [libFuzzer options...]
# builds fuzz/NAME.cpp with -fsanitize=fuzzer,address,undefined and runs it on
# a copy of fuzz/corpus/NAME; crashers land in build/fuzz/NAME-artifacts/.
# Default run: 10 minutes (-max_total_time=600).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
name="${1:?usage: fuzz/build.sh NAME [libFuzzer options]}"
shift
build="$root/build/fuzz"
cmake -S "$root" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" \
  -DCMAKE_C_FLAGS="-fsanitize=fuzzer-no-link,address,undefined" >/dev/null
cmake --build "$build" -j"$(nproc)" --target dorvex_common >/dev/null
libs=("$build"/src/common/libdorvex_common.a)
for extra in ooxml/types ooxml/package; do
  lib="$build/src/$extra/libdorvex_$(echo "$extra" | tr / _).a"
  if [[ -f "$lib" ]]; then libs=("$lib" "${libs[@]}"); fi
done
clang++ -std=c++17 -O1 -g -fsanitize=fuzzer,address,undefined -I"$root/src" \
  "$root/fuzz/$name.cpp" "${libs[@]}" \
  $(pkg-config --libs libxml-2.0 minizip libcrypto++ libcurl icu-uc icu-i18n uuid zlib) -lpthread \
  -o "$build/fuzz_$name"
work="$build/$name-corpus"
mkdir -p "$work" "$build/$name-artifacts"
cp -n "$root/fuzz/corpus/$name/"* "$work/" 2>/dev/null || true
"$build/fuzz_$name" "$work" -artifact_prefix="$build/$name-artifacts/" -max_total_time=600 "$@"
