#!/usr/bin/env bash
# Lays out every C++ file of the project by .clang-format, or with --check only says which files
# are not laid out so (status 1). make format runs the first, make test the second.
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -t files < <(find app bench content engine fuzz game platform scenes tests \
    \( -name '*.cpp' -o -name '*.h' \) -type f 2>/dev/null | sort)

if [ "${1:-}" = "--check" ]; then
    if report=$(clang-format --dry-run --Werror "${files[@]}" 2>&1); then
        exit 0
    fi
    echo "format.sh: these files are not laid out as .clang-format says:" >&2
    printf '%s\n' "$report" | grep -o '^[^:]*\.\(cpp\|h\):' | tr -d ':' | sort -u | sed 's/^/    /' >&2
    echo "format.sh: run 'make format' to lay them out" >&2
    exit 1
fi
clang-format -i "${files[@]}"
