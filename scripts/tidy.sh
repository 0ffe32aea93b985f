#!/usr/bin/env bash
# Runs clang-tidy's bug-prone checks (see .clang-tidy) over the game, the engine and their tests.
#
#     scripts/tidy.sh [FILE_REGEX]
#
# The build uses GCC's precompiled headers and a few GCC-only warning flags, which clang cannot read, so the checks
# run on a copy of the release build's compile commands without them. Clang 16 is the oldest that reads all of the
# code: earlier ones know neither aggregates built with parentheses nor this standard library's ranges. A finding, or a
# file that does not compile, makes the script fail.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/prepare.sh

install_packages clang-tidy-16
build release >&2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
sed -E -e 's/ -include [^ ]*cmake_pch\.hxx//g' -e 's/ -Winvalid-pch| -Wno-restrict| -Wno-stringop-overflow//g' \
    build/release/compile_commands.json >"$scratch/compile_commands.json"
run-clang-tidy-16 -quiet -p "$scratch" -j "$(nproc)" "${1:-$PWD/(src|tests)/}"
