#!/usr/bin/env bash
# Builds and starts the demo or, with --config FILE, the client against the servers that FILE names.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

program=talvane-demo
for argument in "$@"; do
  [[ $argument == --config || $argument == --config=* ]] && program=talvane
done

"$root/scripts/build.sh" release "$program" >&2
exec "$root/build/release/$program" "$@"
