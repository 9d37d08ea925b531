#!/usr/bin/env bash
# Installs what is missing of scripts/packages.txt and of the packages named as arguments, and fetches the icons.
set -euo pipefail
cd "$(dirname "$0")/.."

as_root() {
  if [[ $EUID -eq 0 ]]; then "$@"; else sudo "$@"; fi
}

install_packages() {
  local package missing=()
  for package in "$@"; do
    [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] || missing+=("$package")
  done
  if ((${#missing[@]})); then
    echo "Installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

mapfile -t packages < <(grep -vE '^(#|$)' scripts/packages.txt)
install_packages "${packages[@]}" "$@"

command -v npm >/dev/null || install_packages npm
scripts/fetch-icons.sh >/dev/null
