#!/usr/bin/env bash
# Downloads the game-icons package into build/downloads unless it is there already, and prints the archive's path.
set -euo pipefail
cd "$(dirname "$0")/.."

version=1.2.4
sha256=f5758efb34d91c4f50b941f355f16ee73938625e5996fabc25171288404460a4
archive=$PWD/build/downloads/iconify-json-game-icons-$version.tgz

is_intact() {
  [[ -f $archive ]] && sha256sum --check --status <<<"$sha256  $archive"
}

if ! is_intact; then
  echo "Fetching the icons" >&2
  mkdir -p build/downloads
  npm pack --loglevel error --pack-destination build/downloads "@iconify-json/game-icons@$version" >/dev/null
  is_intact || { echo "$archive does not have the expected checksum" >&2; exit 1; }
fi
echo "$archive"
