#!/usr/bin/env bash
# A DOCX main document part of growing size read into the text-flow model and
# written back (tools/ooxml-roundtrip), with the time, the rate and the peak
# memory (GNU time, Debian package "time") of each run. The rate should stay
# about the same from row to row; a falling rate means a cost that grows
# faster than the document.
#
#   bench/docx_roundtrip.sh [megabytes...]     (default 1 4 12)
#
# The documents repeat the body of a test fixture (FIXTURE, default
# tests/data/word/flow/libreoffice-flow.docx) until document.xml reaches the
# size. ROUNDTRIP names the tool; without it a release build is made in
# build/bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1 4 12)
fixture="${FIXTURE:-$root/tests/data/word/flow/libreoffice-flow.docx}"
if [[ -z "${ROUNDTRIP:-}" ]]; then
    cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$root/build/bench" -j"$(nproc)" --target ooxml-roundtrip > /dev/null
    ROUNDTRIP="$root/build/bench/tools/ooxml-roundtrip/ooxml-roundtrip"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Copies the fixture with its body content repeated up to the size; prints the
# size of the new document.xml in bytes.
make_docx() { # megabytes, path
    /usr/bin/python3 - "$fixture" "$(($1 * 1024 * 1024))" "$2" <<'PY'
import re, sys, zipfile
source, target, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
with zipfile.ZipFile(source) as zin:
    xml = zin.read("word/document.xml").decode("utf-8")
    start = xml.index(">", xml.index("<w:body")) + 1
    end = xml.rfind("<w:sectPr")
    if end < start:
        end = xml.rindex("</w:body>")
    head, body, tail = xml[:start], xml[start:end], xml[end:]
    count = max(1, (target - len(head) - len(tail)) // len(body.encode("utf-8")))
    data = (head + body * count + tail).encode("utf-8")
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            zout.writestr(item, data if item.filename == "word/document.xml" else zin.read(item))
print(len(data))
PY
}

printf '%12s %10s %10s %14s\n' "document.xml" "seconds" "MB/s" "peak memory"
for mb in "${sizes[@]}"; do
    bytes="$(make_docx "$mb" "$work/in.docx")"
    /usr/bin/time -f '%e %M' -o "$work/time" "$ROUNDTRIP" "$work/in.docx" "$work/out.docx"
    read -r seconds rss < "$work/time"
    rate="$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { printf "%.2f", (s > 0 ? b / 1048576 / s : 0) }')"
    printf '%9.1f MB %10s %10s %11s KB\n' "$(awk -v b="$bytes" 'BEGIN { print b / 1048576 }')" "$seconds" "$rate" "$rss"
    rm -f "$work/in.docx" "$work/out.docx"
done
