#!/usr/bin/env bash
# Runs ooxml-roundtrip on the styles fixtures (the styles part read into its
# model and written back from it): the written styles part is well-formed,
# and LibreOffice's flat ODS export of the result gives every cell of the
# first sheet the same text alignment, fonts, borders, fill colours and
# number style as the export of the source (tools/fixtures/
# sheetstyles_fods_cells.py).
# Usage: check_styles_roundtrip.sh ROUNDTRIP_BINARY FILE.xlsx...
set -euo pipefail
tool="$1"
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cells="$here/../../../tools/fixtures/sheetstyles_fods_cells.py"
for needed in xmllint unzip soffice; do
    if ! command -v "$needed" > /dev/null; then
        echo "SKIP: $needed is not installed"
        exit 77
    fi
done
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
for source in "$@"; do
    case="$(basename "$source" .xlsx)"
    dir="$work/$case"
    mkdir -p "$dir/out"
    problem=""
    cp "$source" "$dir/source.xlsx"
    if ! "$tool" "$source" "$dir/written.xlsx"; then
        problem=" roundtrip-failed"
    else
        unzip -qo "$dir/written.xlsx" xl/styles.xml -d "$dir/unpacked"
        if ! xmllint --noout "$dir/unpacked/xl/styles.xml" 2> "$dir/xmllint.err" || [ -s "$dir/xmllint.err" ]; then
            problem+=" malformed"
            cat "$dir/xmllint.err"
        fi
        timeout 300 soffice --headless "-env:UserInstallation=file://$dir/profile" --convert-to fods \
            --outdir "$dir/out" "$dir/source.xlsx" "$dir/written.xlsx" > /dev/null 2>&1 || true
        if [ ! -s "$dir/out/source.fods" ] || [ ! -s "$dir/out/written.fods" ]; then
            problem+=" no-export"
        else
            /usr/bin/python3 "$cells" "$dir/out/source.fods" > "$dir/source.cells"
            /usr/bin/python3 "$cells" "$dir/out/written.fods" > "$dir/written.cells"
            [ -s "$dir/source.cells" ] || problem+=" no-cells"
            diff "$dir/source.cells" "$dir/written.cells" || problem+=" formatting-differs"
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
