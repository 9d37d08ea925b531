#!/usr/bin/env bash
# Usage: scripts/extract-icons.sh OUTPUT TABLE...
# Writes the game-icons that the sprite tables name, one a line: the name, then its SVG elements.
set -euo pipefail
output=$1
shift

archive=$("$(dirname "$0")/fetch-icons.sh")
# After a row's first word come its layers, each of which begins with the name of a shape.
shapes=$(awk '!/^[#@]/ { for (i = 2; i <= NF; i++) { sub(/[:@].*/, "", $i); print $i } }' "$@" | sort -u)
tar -xzOf "$archive" package/icons.json |
  jq --raw-output --arg shapes "$shapes" \
    '.icons as $icons | $shapes | split("\n")[] | select($icons[.]) | "\(.) \($icons[.].body)"' >"$output.new"
mv "$output.new" "$output"
