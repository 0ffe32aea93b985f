#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: try --help.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")
(
    cd "$root"
    source scripts/prepare.sh
    install_packages "${GAME_PACKAGES[@]}"
    build release stonelay
)
exec "$root/build/release/bin/stonelay" "$@"
