#!/usr/bin/env bash
# Throughput of dorvex beside its floor, in one run: DOCX to text and the
# model round trip (tools/ooxml-roundtrip) on documents of 30, 300 and 3,000
# pages, and text to DOCX on 1, 10 and 50 MB of text. The floor
# (bench/floor.cpp) inflates and parses every part with the same libraries,
# and for the round trip deflates them again; "x floor" is dorvex's time over
# the floor's. Peak memory (GNU time, Debian package "time") is also given
# over the unpacked size of the package or over the text's size; for text,
# also net of what a one-line text costs.
#
#   bench/throughput.sh [pages...] [--text megabytes...]
#
# BUILD names a release build folder holding dorvex and ooxml-roundtrip;
# without it one is made in build/bench. CPUS (e.g. "2,3") pins every run to
# those cores with taskset. FIXTURE is the document whose body is repeated
# (default tests/data/word/flow/libreoffice-flow.docx). KEEP names a folder
# that receives every output, to compare two builds with cmp. REPEAT (default
# 3) runs each command that many times and keeps its fastest time, so that a
# busy neighbour slowing one run does not skew a ratio.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pages=()
texts=()
target=pages
for arg in "$@"; do
    if [[ "$arg" == --text ]]; then
        target=texts
    elif [[ $target == pages ]]; then
        pages+=("$arg")
    else
        texts+=("$arg")
    fi
done
[[ $# -gt 0 ]] || { pages=(30 300 3000); texts=(1 10 50); }
fixture="${FIXTURE:-$root/tests/data/word/flow/libreoffice-flow.docx}"
build="${BUILD:-$root/build/bench}"
if [[ -z "${BUILD:-}" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$build" -j"${DORVEX_JOBS:-2}" --target dorvex ooxml-roundtrip > /dev/null
fi
dorvex="$build/src/converter/dorvex"
roundtrip="$build/tools/ooxml-roundtrip/ooxml-roundtrip"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046
c++ -O2 -std=c++17 $(pkg-config --cflags minizip libxml-2.0) "$root/bench/floor.cpp" -o "$work/floor" \
    $(pkg-config --libs minizip libxml-2.0 zlib)
pin=()
[[ -z "${CPUS:-}" ]] || pin=(taskset -c "$CPUS")

# Runs a command REPEAT times; sets seconds (the fastest run) and kb (the
# highest peak resident memory).
measure() {
    local run s k
    seconds="" kb=0
    for ((run = 0; run < ${REPEAT:-3}; run++)); do
        "${pin[@]}" /usr/bin/time -f '%e %M' -o "$work/time" "$@" > /dev/null
        read -r s k < "$work/time"
        if [[ -z "$seconds" ]] || awk -v a="$s" -v b="$seconds" 'BEGIN { exit !(a < b) }'; then
            seconds=$s
        fi
        if ((k > kb)); then kb=$k; fi
    done
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }
keep() { [[ -z "${KEEP:-}" ]] || cp "$1" "$KEEP/$2"; }

if [[ ${#pages[@]} -gt 0 ]]; then
    printf '%6s %9s | %-30s | %-30s\n' "" "unpacked" "DOCX -> text" "model round trip"
    printf '%6s %9s | %7s %8s %6s %6s | %7s %8s %6s %6s\n' pages MB s floor-s "x" mem/u s floor-s "x" mem/u
    for p in "${pages[@]}"; do
        unpacked="$(/usr/bin/python3 "$root/bench/throughput_make.py" docx "$fixture" "$p" "$work/in.docx")"
        # The target's extension alone names no direction from DOCX: a
        # parameters file does.
        cat > "$work/to-text.xml" <<EOF
<?xml version="1.0" encoding="utf-8"?>
<TaskQueueDataConvert><m_sFileFrom>$work/in.docx</m_sFileFrom><m_sFileTo>$work/out.txt</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>69</m_nFormatTo></TaskQueueDataConvert>
EOF
        measure "$dorvex" "$work/to-text.xml"
        text_s=$seconds text_kb=$kb
        measure "$work/floor" "$work/in.docx"
        floor_s=$seconds
        measure "$roundtrip" "$work/in.docx" "$work/out.docx"
        trip_s=$seconds trip_kb=$kb
        measure "$work/floor" "$work/in.docx" "$work/floor.docx"
        floor_trip_s=$seconds
        keep "$work/out.txt" "docx-$p.txt"
        keep "$work/out.docx" "docx-$p.docx"
        printf '%6s %9.1f | %7s %8s %6s %6s | %7s %8s %6s %6s\n' "$p" \
            "$(awk -v b="$unpacked" 'BEGIN { print b / 1048576 }')" \
            "$text_s" "$floor_s" "$(ratio "$text_s" "$floor_s")" "$(ratio $((text_kb * 1024)) "$unpacked")" \
            "$trip_s" "$floor_trip_s" "$(ratio "$trip_s" "$floor_trip_s")" \
            "$(ratio $((trip_kb * 1024)) "$unpacked")"
        rm -f "$work"/in.docx "$work"/out.* "$work"/floor.docx
    done
fi

if [[ ${#texts[@]} -gt 0 ]]; then
    # What a run costs whatever its input (starting the process, the package
    # around the text): one line of text. "net" takes it away.
    printf 'one line\n' > "$work/in.txt"
    measure "$dorvex" "$work/in.txt" "$work/out.docx"
    fixed_s=$seconds fixed_kb=$kb
    rm -f "$work"/in.txt "$work"/out.docx
    printf '\n%6s | %-40s\n' "" "text -> DOCX (one line: $fixed_s s, $fixed_kb KB)"
    printf '%6s | %7s %8s %12s %6s | %8s %6s\n' MB s "MB/s" "peak KB" mem/in "net MB/s" mem/in
    for mb in "${texts[@]}"; do
        /usr/bin/python3 "$root/bench/throughput_make.py" text "$mb" "$work/in.txt"
        bytes="$(stat -c %s "$work/in.txt")"
        measure "$dorvex" "$work/in.txt" "$work/out.docx"
        keep "$work/out.docx" "text-$mb.docx"
        printf '%6s | %7s %8s %12s %6s | %8s %6s\n' "$mb" "$seconds" \
            "$(awk -v b="$bytes" -v s="$seconds" 'BEGIN { printf "%.1f", (s > 0 ? b / 1048576 / s : 0) }')" \
            "$kb" "$(ratio $((kb * 1024)) "$bytes")" \
            "$(awk -v b="$bytes" -v s="$seconds" -v f="$fixed_s" 'BEGIN { printf "%.1f", (s > f ? b / 1048576 / (s - f) : 0) }')" \
            "$(ratio $(((kb > fixed_kb ? kb - fixed_kb : 0) * 1024)) "$bytes")"
        rm -f "$work"/in.txt "$work"/out.docx
    done
fi
