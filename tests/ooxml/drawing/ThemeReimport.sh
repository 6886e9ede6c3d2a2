#!/usr/bin/env bash
# The theme after a DOCX round trip through the model: ooxml-roundtrip reads
# the package (the theme part into the theme model) and writes it back; the
# written theme must come back with the same colours, and LibreOffice must
# show the same colours for the theme-coloured runs and the accent1 lumMod
# 75 % shape of the written package as of the source (#376092 for the
# shape, the colour LibreOffice resolves through the theme).
# Usage: ThemeReimport.sh ROUNDTRIP_BINARY accent.docx
set -euo pipefail
tool="$1"
source="$2"
if ! command -v soffice > /dev/null || ! command -v unzip > /dev/null; then
    echo "SKIP: LibreOffice (soffice) or unzip is not installed"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/in" "$work/out"
cp "$source" "$work/in/source.docx"
"$tool" "$source" "$work/in/written.docx"
if ! unzip -p "$work/in/written.docx" word/theme/theme1.xml | grep -qF '<a:accent1><a:srgbClr val="4F81BD"/></a:accent1>'; then
    echo "FAIL: the written package has no theme with its accent1"
    exit 1
fi
if ! unzip -p "$work/in/written.docx" '\[Content_Types\].xml' | grep -qF 'theme+xml'; then
    echo "FAIL: the written theme is not registered"
    exit 1
fi
timeout 240 soffice -env:UserInstallation="file://$work/profile" --headless \
    --convert-to fodt --outdir "$work/out" "$work/in/source.docx" "$work/in/written.docx" > /dev/null 2>&1 || true
for f in source written; do
    if [ ! -s "$work/out/$f.fodt" ]; then
        echo "FAIL: LibreOffice made no $f.fodt"
        exit 1
    fi
done
# The colour of each labelled run, then every shape fill colour.
colours() {
    /usr/bin/python3 - "$1" <<'PY'
import re, sys
text = open(sys.argv[1], encoding="utf-8").read()
styles = dict(re.findall(r'<style:style style:name="([^"]+)" style:family="text"[^>]*>\s*'
                         r'<style:text-properties[^>]*?fo:color="(#[0-9a-fA-F]{6})"', text))
for style, label in re.findall(r'<text:span text:style-name="([^"]+)">([a-z0-9-]+)</text:span>', text):
    print("run", label, styles.get(style, "?"))
for fill in re.findall(r'draw:fill-color="(#[0-9a-fA-F]{6})"', text):
    print("fill", fill)
PY
}
colours "$work/out/source.fodt" > "$work/source.txt"
colours "$work/out/written.fodt" > "$work/written.txt"
if ! grep -qx "fill #376092" "$work/written.txt"; then
    echo "FAIL: the accent1 lumMod 75 % shape is not #376092 after the round trip"
    cat "$work/written.txt"
    exit 1
fi
if ! grep -q "^run accent2-shade " "$work/source.txt" || ! diff -u "$work/source.txt" "$work/written.txt"; then
    echo "FAIL: LibreOffice shows other colours after the round trip"
    exit 1
fi
echo "the theme colours survive the round trip"
