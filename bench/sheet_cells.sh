#!/usr/bin/env bash
# Memory per cell of the spreadsheet model: makes a 50,000 x 10 sheet and a
# 1,000,000-cell sheet (sheet_make_big.py), unpacks them, and runs the
# measuring test of the sheet test binary on them, which prints the bytes
# the cell tables hold, per cell.
#   bench/sheet_cells.sh [BUILD_FOLDER]   (default build/test)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${1:-$root/build/test}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
/usr/bin/python3 "$root/bench/sheet_make_big.py" "$work"
for name in wide million; do
  mkdir "$work/$name"
  (cd "$work/$name" && unzip -q "../$name.xlsx")
done
DORVEX_SHEET_BENCH="$work/wide:$work/million" \
  "$build/tests/ooxml/sheet/test_ooxml_sheet" --gtest_filter='SheetModel.MemoryPerCell' \
  --gtest_also_run_disabled_tests | grep -E '^(wide|million|struct|\[)' || true
