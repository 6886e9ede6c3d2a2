#!/usr/bin/env bash
# Fails when a C or C++ file under src/, tests/, tools/, fuzz/ or bench/ (not
# the fixtures in tests/data/ or the fuzz corpus) differs from what
# clang-format makes of it with the repository's .clang-format.
# Usage: tools/check-format.sh [ROOT]   (ROOT: the source tree, by default
# the one holding this script). Prints one line per file to reformat; exits
# 1 when there is any, 2 when clang-format is missing.
set -euo pipefail
root="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
if ! command -v clang-format > /dev/null; then
    echo "check-format: clang-format is not installed (tools/setup.sh installs it)" >&2
    exit 2
fi
cd "$root"
folders=()
for folder in src tests tools fuzz bench; do
    if [[ -d "$folder" ]]; then folders+=("$folder"); fi
done
if [[ ${#folders[@]} -eq 0 ]]; then exit 0; fi

# One clang-format per file, four at a time; the names of those that differ.
mapfile -t bad < <(find "${folders[@]}" \( -path tests/data -o -path fuzz/corpus \) -prune -o -type f \
    \( -name '*.h' -o -name '*.hpp' -o -name '*.c' -o -name '*.cc' -o -name '*.cpp' \) -print0 |
    xargs -0 -r -n 1 -P 4 sh -c 'clang-format --dry-run -Werror "$1" > /dev/null 2>&1 || echo "$1"' check |
    sort)
for file in "${bad[@]}"; do
    echo "$file: not formatted (clang-format -i $file)"
done
if [[ ${#bad[@]} -gt 0 ]]; then
    echo "check-format: ${#bad[@]} file(s) differ from .clang-format"
    exit 1
fi
