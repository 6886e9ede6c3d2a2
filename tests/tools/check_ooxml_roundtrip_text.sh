#!/usr/bin/env bash
# ooxml-roundtrip against LibreOffice: each DOCX fixture goes through the
# package loader with one paragraph appended to the body in the model. The
# written word/document.xml must hold that paragraph, and LibreOffice must
# read the same text from the result as from the source, plus that one line.
# One LibreOffice process (private profile, bounded time) converts every file.
# Usage: check_ooxml_roundtrip_text.sh ROUNDTRIP_BINARY FILE.docx...
set -euo pipefail
tool="$1"
shift
if ! command -v soffice > /dev/null || ! command -v unzip > /dev/null; then
    echo "SKIP: LibreOffice (soffice) or unzip is not installed"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/txt"

failures=0
index=0
cases=()
for source in "$@"; do
    index=$((index + 1))
    case="$index-$(basename "$source" .docx)"
    marker="Appended through the model $index"
    cp "$source" "$work/in/$case-source.docx"
    if ! "$tool" --append-paragraph "$marker" "$source" "$work/in/$case-written.docx"; then
        echo "FAIL $case: roundtrip-failed"
        failures=$((failures + 1))
        continue
    fi
    if ! unzip -p "$work/in/$case-written.docx" word/document.xml | grep -qF "$marker"; then
        echo "FAIL $case: the appended paragraph is not in word/document.xml"
        failures=$((failures + 1))
        continue
    fi
    cases+=("$case")
done

timeout 300 soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to 'txt:Text (encoded):UTF8' --outdir "$work/txt" "$work"/in/*.docx > /dev/null 2>&1 || true

index=0
for case in "${cases[@]}"; do
    index="${case%%-*}"
    marker="Appended through the model $index"
    source_text="$work/txt/$case-source.txt"
    written_text="$work/txt/$case-written.txt"
    if [ ! -s "$source_text" ] || [ ! -s "$written_text" ]; then
        echo "FAIL $case: LibreOffice did not read the file"
        failures=$((failures + 1))
        continue
    fi
    # Line ends and a byte-order mark are LibreOffice's, not the document's.
    tr -d '\r' < "$source_text" | sed '1s/^\xEF\xBB\xBF//' > "$work/expected"
    tr -d '\r' < "$written_text" | sed '1s/^\xEF\xBB\xBF//' > "$work/actual"
    if [ "$(grep -cxF "$marker" "$work/actual" || true)" != 1 ]; then
        echo "FAIL $case: LibreOffice does not read the appended paragraph"
        failures=$((failures + 1))
    elif ! grep -vxF "$marker" "$work/actual" | diff "$work/expected" - > "$work/diff"; then
        echo "FAIL $case: LibreOffice reads other text"
        head -20 "$work/diff"
        failures=$((failures + 1))
    else
        echo "ok   $case"
    fi
done
exit $((failures > 0))
