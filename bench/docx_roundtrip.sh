#!/usr/bin/env bash
# A DOCX main document part of growing size read into the text-flow model and
# written back (tools/ooxml-roundtrip), with the time, the rate and the peak
# memory (GNU time, Debian package "time") of each run. The rate should stay
# about the same from row to row; a falling rate means a cost that grows
# faster than the document.
#
#   bench/docx_roundtrip.sh [size...]     (default 1 4 12)
#
# A size is megabytes of document.xml ("4") or pages of text ("300p", a page
# taken as 3,000 characters of body text, about 500 words). The documents
# repeat the body of a test fixture (FIXTURE, default
# tests/data/word/flow/libreoffice-flow.docx) until they reach the size.
# SIZES=1 first prints the sizes of the property classes (bench/element_sizes.cpp). ROUNDTRIP names the tool; without it a release build is made in
# build/bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
sizes=("$@")
[[ ${#sizes[@]} -gt 0 ]] || sizes=(1 4 12)
fixture="${FIXTURE:-$root/tests/data/word/flow/libreoffice-flow.docx}"
if [[ -z "${ROUNDTRIP:-}" ]]; then
    cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$root/build/bench" -j"${DORVEX_JOBS:-4}" --target ooxml-roundtrip > /dev/null
    ROUNDTRIP="$root/build/bench/tools/ooxml-roundtrip/ooxml-roundtrip"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

if [[ "${SIZES:-0}" == 1 ]]; then
    # shellcheck disable=SC2046
    c++ -std=c++17 -I "$root/src" $(pkg-config --cflags libxml-2.0) "$root/bench/element_sizes.cpp" \
        -o "$work/element_sizes"
    "$work/element_sizes"
    echo
fi

# Copies the fixture with its body content repeated up to the size ("N" MB of
# document.xml or "Np" pages); prints the size of the new document.xml in
# bytes and the pages of text it holds.
make_docx() { # size, path
    /usr/bin/python3 - "$fixture" "$1" "$2" <<'PY'
import re, sys, zipfile
source, size, path = sys.argv[1], sys.argv[2], sys.argv[3]
PAGE = 3000  # characters of body text on a page
def text_chars(xml):
    return sum(len(t) for t in re.findall(r"<w:t(?:\s[^>]*)?>([^<]*)</w:t>", xml))
with zipfile.ZipFile(source) as zin:
    xml = zin.read("word/document.xml").decode("utf-8")
    start = xml.index(">", xml.index("<w:body")) + 1
    end = xml.rfind("<w:sectPr")
    if end < start:
        end = xml.rindex("</w:body>")
    head, body, tail = xml[:start], xml[start:end], xml[end:]
    if size.endswith("p"):
        per_body = max(1, text_chars(body))
        count = max(1, -(-int(size[:-1]) * PAGE // per_body))
    else:
        target = int(size) * 1024 * 1024
        count = max(1, (target - len(head) - len(tail)) // len(body.encode("utf-8")))
    data = (head + body * count + tail).encode("utf-8")
    pages = text_chars(body) * count / PAGE
    with zipfile.ZipFile(path, "w", zipfile.ZIP_DEFLATED) as zout:
        for item in zin.infolist():
            zout.writestr(item, data if item.filename == "word/document.xml" else zin.read(item))
print(len(data), f"{pages:.0f}")
PY
}

printf '%12s %7s %10s %10s %14s\n' "document.xml" "pages" "seconds" "MB/s" "peak memory"
for size in "${sizes[@]}"; do
    read -r bytes pages < <(make_docx "$size" "$work/in.docx")
    /usr/bin/time -f '%e %M' -o "$work/time" "$ROUNDTRIP" "$work/in.docx" "$work/out.docx"
    read -r seconds rss < "$work/time"
    rate="$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { printf "%.2f", (s > 0 ? b / 1048576 / s : 0) }')"
    printf '%9.1f MB %7s %10s %10s %11s KB\n' "$(awk -v b="$bytes" 'BEGIN { print b / 1048576 }')" "$pages" \
        "$seconds" "$rate" "$rss"
    rm -f "$work/in.docx" "$work/out.docx"
done
