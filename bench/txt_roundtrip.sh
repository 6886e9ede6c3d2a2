#!/usr/bin/env bash
# Plain text to DOCX and back through the dorvex binary, at two sizes, with
# the time and peak memory of each step (GNU time, Debian package "time").
# Both should grow in proportion to the input: compare the two rows.
#
#   bench/txt_roundtrip.sh [megabytes]     (default 50; the small run is a fifth)
#
# DORVEX names the binary; without it a release build is made in build/bench.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
size_mb="${1:-50}"
if [[ -z "${DORVEX:-}" ]]; then
    cmake -S "$root" -B "$root/build/bench" -DCMAKE_BUILD_TYPE=Release > /dev/null
    cmake --build "$root/build/bench" -j"$(nproc)" --target dorvex > /dev/null
    DORVEX="$root/build/bench/src/converter/dorvex"
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Lines of mixed scripts and tabs, about 60 bytes each, up to the size.
make_text() {
    local bytes=$(($1 * 1024 * 1024))
    /usr/bin/python3 - "$bytes" "$2" <<'EOF'
import sys
target, path = int(sys.argv[1]), sys.argv[2]
words = ["plain", "Grüße", "Привет", "日本語", "tab\there", "<&>", "numbers 12345"]
with open(path, "w", encoding="utf-8", newline="\r\n") as out:
    out.write("\ufeff")
    written, i = 0, 0
    while written < target:
        line = " ".join(words[(i + k) % len(words)] for k in range(6)) + f" {i}\n"
        out.write(line)
        written += len(line.encode("utf-8")) + 1
        i += 1
EOF
}

measure() { # label, command...
    local label="$1"
    shift
    /usr/bin/time -v "$@" 2> "$work/time" > /dev/null
    local elapsed rss
    elapsed="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$work/time")"
    rss="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$work/time")"
    printf '%-28s %10s %12s KB\n' "$label" "$elapsed" "$rss"
}

run() { # megabytes
    local mb="$1"
    make_text "$mb" "$work/in-$mb.txt"
    cat > "$work/back-$mb.xml" <<EOF
<?xml version="1.0" encoding="utf-8"?>
<TaskQueueDataConvert><m_sFileFrom>$work/out-$mb.docx</m_sFileFrom><m_sFileTo>$work/back-$mb.txt</m_sFileTo><m_nFormatFrom>65</m_nFormatFrom><m_nFormatTo>69</m_nFormatTo></TaskQueueDataConvert>
EOF
    measure "text -> DOCX, $mb MB" "$DORVEX" "$work/in-$mb.txt" "$work/out-$mb.docx"
    measure "DOCX -> text, $mb MB" "$DORVEX" "$work/back-$mb.xml"
    if cmp -s "$work/in-$mb.txt" "$work/back-$mb.txt"; then
        echo "round trip of $mb MB: identical"
    else
        echo "round trip of $mb MB: DIFFERENT" >&2
        exit 1
    fi
    rm -f "$work/in-$mb.txt" "$work/out-$mb.docx" "$work/back-$mb.txt"
}

printf '%-28s %10s %15s\n' "step" "time" "peak memory"
run $((size_mb / 5 > 0 ? size_mb / 5 : 1))
run "$size_mb"
