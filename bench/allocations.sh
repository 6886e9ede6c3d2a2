#!/usr/bin/env bash
# Heap allocations per 1,000 paragraphs: DOCX to text and the model round
# trip on a document of PAGES pages (default 300) made by throughput_make.py,
# and text to DOCX on MEGABYTES of text (default 10), counted by
# bench/malloc_count.c loaded with LD_PRELOAD.
#
#   BUILD=release-build bench/allocations.sh [pages] [megabytes]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pages="${1:-300}"
megabytes="${2:-10}"
build="${BUILD:?BUILD names a release build holding dorvex and ooxml-roundtrip}"
fixture="${FIXTURE:-$root/tests/data/word/flow/libreoffice-flow.docx}"
dorvex="$build/src/converter/dorvex"
roundtrip="$build/tools/ooxml-roundtrip/ooxml-roundtrip"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cc -O2 -shared -fPIC "$root/bench/malloc_count.c" -o "$work/malloc_count.so"

# Prints the allocation calls of one run.
calls() {
    LD_PRELOAD="$work/malloc_count.so" "$@" 2> "$work/err" > /dev/null
    sed -n 's/^allocations: \([0-9]*\) calls.*/\1/p' "$work/err" | tail -n 1
}
per1000() { awk -v a="$1" -v n="$2" 'BEGIN { printf "%.0f", (n > 0 ? a * 1000 / n : 0) }'; }

/usr/bin/python3 "$root/bench/throughput_make.py" docx "$fixture" "$pages" "$work/in.docx" > /dev/null
paragraphs="$(unzip -p "$work/in.docx" word/document.xml | grep -o '<w:p[ >]' | wc -l)"
cat > "$work/to-text.xml" <<XML
<?xml version="1.0" encoding="utf-8"?>
<TaskQueueDataConvert><m_sFileFrom>$work/in.docx</m_sFileFrom><m_sFileTo>$work/out.txt</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>69</m_nFormatTo></TaskQueueDataConvert>
XML
text="$(calls "$dorvex" "$work/to-text.xml")"
trip="$(calls "$roundtrip" "$work/in.docx" "$work/out.docx")"
/usr/bin/python3 "$root/bench/throughput_make.py" text "$megabytes" "$work/in.txt"
lines="$(wc -l < "$work/in.txt")"
todocx="$(calls "$dorvex" "$work/in.txt" "$work/text.docx")"
printf '%-22s %12s %12s %14s\n' "" paragraphs allocations "per 1,000"
printf '%-22s %12s %12s %14s\n' "DOCX -> text" "$paragraphs" "$text" "$(per1000 "$text" "$paragraphs")"
printf '%-22s %12s %12s %14s\n' "model round trip" "$paragraphs" "$trip" "$(per1000 "$trip" "$paragraphs")"
printf '%-22s %12s %12s %14s\n' "text -> DOCX" "$lines" "$todocx" "$(per1000 "$todocx" "$lines")"
