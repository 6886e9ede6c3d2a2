#!/usr/bin/env bash
# Shows that a layout check fails on a planted violation: copies the planted
# tree tests/data/layout-checks/<check>/ to a temporary folder (dropping the
# .in suffixes that keep its files out of the real checks), runs the check
# there and expects exit status 1 with exactly the lines of expected.txt.
# Usage: check_layout_checks.sh includes|format
set -euo pipefail
check="$1"
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
planted="$root/tests/data/layout-checks/$check"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

cp -R "$planted" "$work/tree"
while IFS= read -r -d '' file; do
    mv "$file" "${file%.in}"
done < <(find "$work/tree" -type f -name '*.in' -print0)

case "$check" in
includes)
    command=(/usr/bin/python3 "$root/tools/check-includes.py" "$work/tree/layout.txt" "$work/tree")
    ;;
format)
    if ! command -v clang-format > /dev/null; then
        echo "SKIP: clang-format is not installed"
        exit 77
    fi
    # The repository's style, found by clang-format beside the files.
    cp "$root/.clang-format" "$work/tree/.clang-format"
    command=("$root/tools/check-format.sh" "$work/tree")
    ;;
*)
    echo "unknown check: $check" >&2
    exit 2
    ;;
esac

status=0
"${command[@]}" > "$work/output" 2>&1 || status=$?
cat "$work/output"
if [[ $status -ne 1 ]]; then
    echo "FAIL: $check check exited with $status on the planted tree, expected 1"
    exit 1
fi
if ! diff -u "$planted/expected.txt" "$work/output"; then
    echo "FAIL: $check check did not report exactly the planted violations"
    exit 1
fi
echo "OK: $check check fails on every planted violation"
