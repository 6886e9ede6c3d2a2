#!/usr/bin/env bash
# Round trip of a 50,000 x 10 sheet through the spreadsheet model: makes the
# sheet (sheet_make_big.py: numbers, shared strings and formulas), then runs
# ooxml-roundtrip on it (unpack, read into the model, write back, pack) and
# prints the wall time and the peak resident memory. Use a release build for
# figures that mean something; a sanitizer build is several times slower.
#   bench/sheet_roundtrip.sh [BUILD_FOLDER]   (default build/release)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/release}"
tool="$build/tools/ooxml-roundtrip/ooxml-roundtrip"
if [ ! -x "$tool" ]; then
    echo "no ooxml-roundtrip in $build" >&2
    exit 1
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$root/bench/sheet_make_big.py" "$work"
export ASAN_OPTIONS="detect_leaks=0:${ASAN_OPTIONS:-}"
/usr/bin/time -f 'wide 50000x10: %e s, peak %M KiB' "$tool" "$work/wide.xlsx" "$work/wide-out.xlsx"
ls -l "$work/wide.xlsx" "$work/wide-out.xlsx" | awk '{print $5, $9}' | sed "s|$work/||"
