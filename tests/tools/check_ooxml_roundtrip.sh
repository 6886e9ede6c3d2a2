#!/usr/bin/env bash
# Runs ooxml-roundtrip (the package loaded through the part container and
# written back through it) on DOCX fixtures: each result must come out, every
# XML part in it must be well-formed (xmllint says nothing, on standard error
# either), and a second pass over the result must give the same parts byte
# for byte.
# Usage: check_ooxml_roundtrip.sh ROUNDTRIP_BINARY FILE.docx...
set -euo pipefail
tool="$1"
shift
if ! command -v xmllint > /dev/null || ! command -v unzip > /dev/null; then
    echo "SKIP: xmllint or unzip is not installed"
    exit 77
fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

failures=0
index=0
for source in "$@"; do
    case="$(basename "$source" .docx)"
    index=$((index + 1))
    dir="$work/$index"
    mkdir -p "$dir/first" "$dir/second"
    problem=""
    if ! "$tool" "$source" "$dir/first.docx" || ! "$tool" "$dir/first.docx" "$dir/second.docx"; then
        problem=" roundtrip-failed"
    else
        unzip -qo "$dir/first.docx" -d "$dir/first"
        unzip -qo "$dir/second.docx" -d "$dir/second"
        parts=()
        while IFS= read -r -d '' part; do
            parts+=("$part")
        done < <(find "$dir/first" -type f \( -name '*.xml' -o -name '*.rels' \) -print0)
        if [ ${#parts[@]} -eq 0 ]; then
            problem+=" no-parts"
        elif ! xmllint --noout "${parts[@]}" 2> "$dir/xmllint.err" || [ -s "$dir/xmllint.err" ]; then
            problem+=" malformed"
            cat "$dir/xmllint.err"
        fi
        diff -r "$dir/first" "$dir/second" || problem+=" second-pass-differs"
    fi
    if [ -n "$problem" ]; then
        echo "FAIL $case:$problem"
        failures=$((failures + 1))
    else
        echo "ok   $case"
    fi
done
exit $((failures > 0))
