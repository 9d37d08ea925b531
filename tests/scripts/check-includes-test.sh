#!/usr/bin/env bash
set -euo pipefail
check=$(dirname "$(readlink -f "$0")")/../../scripts/check-includes.sh
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

# expect VERDICT FILE INCLUDE
expect() {
  rm -rf "${tree:?}"/*
  mkdir -p "$tree/$(dirname "$2")"
  echo "#include $3" >"$tree/$2"
  local verdict=refused
  "$check" "$tree" >/dev/null && verdict=allowed
  [[ $verdict == "$1" ]] || { echo "$3 in $2 was $verdict"; exit 1; }
}

expect allowed ui/Window.h '"model/Station.h"'
expect allowed client/MailManager.cpp '"ui/Window.h"'
expect refused client/MailManager.h '"ui/Window.h"'
expect refused model/Station.cpp '"ui/Window.h"'
expect refused app/MainScene.cpp '"sandbox/Sandbox.h"'
expect refused net/Connection.h '<asio.hpp>'
expect refused engine/render/Surface.h '<EGL/egl.h>'
