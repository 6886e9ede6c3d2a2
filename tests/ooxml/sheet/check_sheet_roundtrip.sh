#!/usr/bin/env bash
# Runs ooxml-roundtrip on XLSX fixtures (read into the spreadsheet model and
# written back from it): every XML part of the result is well-formed, a
# second pass gives the same parts byte for byte, openpyxl reads the same
# sheets, names and cell values as from the source (tools/fixtures/
# sheetw_dump.py; skipped for packages of which openpyxl reads nothing), and
# LibreOffice's CSV export of every sheet is the source's.
# With --no-csv the LibreOffice export is left out (a sheet whose last cell
# is XFD1048576 exports as billions of separators).
# Usage: check_sheet_roundtrip.sh [--no-csv] ROUNDTRIP_BINARY FILE.xlsx...
set -euo pipefail
csv=1
if [ "$1" = "--no-csv" ]; then
    csv=0
    shift
fi
tool="$1"
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
dump="$here/../../../tools/fixtures/sheetw_dump.py"
for needed in xmllint unzip soffice; do
    if ! command -v "$needed" > /dev/null; then
        echo "SKIP: $needed is not installed"
        exit 77
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
index=0
for source in "$@"; do
    case="$(basename "$source" .xlsx)"
    index=$((index + 1))
    dir="$work/$index"
    mkdir -p "$dir/first" "$dir/second"
    problem=""
    if ! "$tool" "$source" "$dir/first.xlsx" || ! "$tool" "$dir/first.xlsx" "$dir/second.xlsx"; then
        problem=" roundtrip-failed"
    else
        unzip -qo "$dir/first.xlsx" -d "$dir/first"
        unzip -qo "$dir/second.xlsx" -d "$dir/second"
        parts=()
        while IFS= read -r -d '' part; do
            parts+=("$part")
        done < <(find "$dir/first" -type f \( -name '*.xml' -o -name '*.rels' \) -print0)
        if ! xmllint --noout "${parts[@]}" 2> "$dir/xmllint.err" || [ -s "$dir/xmllint.err" ]; then
            problem+=" malformed"
            cat "$dir/xmllint.err"
        fi
        diff -r "$dir/first" "$dir/second" > /dev/null || problem+=" second-pass-differs"
        # openpyxl reads nothing of a Strict package: nothing to compare.
        if /usr/bin/python3 "$dump" "$source" > "$dir/source.dump" 2> /dev/null && grep -q . "$dir/source.dump"; then
            /usr/bin/python3 "$dump" "$dir/first.xlsx" > "$dir/first.dump" 2>&1 || true
            diff "$dir/source.dump" "$dir/first.dump" || problem+=" openpyxl-differs"
        fi
        if [ $csv -eq 1 ]; then
            "$here/sheet_csv.sh" "$source" > "$dir/source.csv"
            "$here/sheet_csv.sh" "$dir/first.xlsx" > "$dir/first.csv" || true
            diff "$dir/source.csv" "$dir/first.csv" || problem+=" csv-differs"
        fi
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $case:$problem"
        failures=$((failures + 1))
    else
        echo "ok   $case"
    fi
done
exit $((failures > 0))
