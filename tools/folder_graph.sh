#!/usr/bin/env bash
# Prints which folder of the program includes which, with how many include
# lines, and fails when the folders include each other in a circle. A folder
# is a file's directory (stage/character apart from stage/); tests, benchmarks
# and tools are left out.
set -euo pipefail
cd "$(dirname "$0")/.."

edges=$(git ls-files '*.cpp' '*.h' | grep -v -E '^(tests|bench|tools)/|^[^/]+$' | while read -r file; do
    from=$(dirname "$file")
    sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file" | while read -r included; do
        to=$(dirname "$included")
        [ "$to" != "." ] && [ "$to" != "$from" ] && echo "$from $to"
    done
done | sort | uniq -c)

echo "$edges" | awk '{printf "%-18s -> %-18s %3d\n", $2, $3, $1}'

# tsort names the folders of a circle on standard error.
if ! circle=$(echo "$edges" | awk '{print $2, $3}' | tsort 2>&1 >/dev/null) || [ -n "$circle" ]; then
    echo "The folders include each other in a circle:" >&2
    echo "$circle" | sed -n 's/^tsort: //p' >&2
    exit 1
fi
echo "No circle between the folders."
