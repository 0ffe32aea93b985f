#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests and scenarios. They need no display, sound device or network.
# With --sanitize they run under AddressSanitizer and UBSan. Further options go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source scripts/prepare.sh

preset=release
if [ "${1:-}" = --sanitize ]; then
    preset=sanitize
    shift
fi
install_packages "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build $preset
ctest --preset $preset --parallel "$(nproc)" "$@"
