#!/usr/bin/env bash
# Prints LibreOffice's CSV export of every sheet of a spreadsheet package:
# "== NAME" and then the sheet's CSV, sheets in the order of their names.
# A private profile and a timeout; fails when LibreOffice wrote nothing.
# Usage: sheet_csv.sh PACKAGE
set -euo pipefail
source="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cp "$source" "$work/book.xlsx"
# Separator ",", quote '"', UTF-8, from line 1, every sheet to its own file.
timeout 180 soffice --headless --norestore "-env:UserInstallation=file://$work/profile" \
    --convert-to 'csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false,false,false,-1' \
    --outdir "$work/csv" "$work/book.xlsx" > /dev/null 2>&1 || true
shopt -s nullglob
files=("$work/csv"/book-*.csv)
if [ ${#files[@]} -eq 0 ]; then
    echo "soffice wrote no CSV for $source" >&2
    exit 1
fi
for file in "${files[@]}"; do
    name="$(basename "$file" .csv)"
    echo "== ${name#book-}"
    cat "$file"
done
