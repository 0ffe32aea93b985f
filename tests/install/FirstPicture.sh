#!/usr/bin/env bash
# Starts an installed game with a fresh data folder and no display, lets it run until it has drawn its first picture,
# and ends it as the desktop ends it. Fails when the game stops before that, when it logs an error, or when it takes
# its data from anywhere but the given folder.
#
#     FirstPicture.sh PROGRAM DATA_FOLDER
set -uo pipefail

readonly kPatience=60  # seconds, for a machine busy with all the other tests
readonly kFirstPicture="The first picture is drawn"

# A build with AddressSanitizer checks for leaks at exit, and takes what the desktop's drivers hold for leaks once
# their libraries are unloaded. The tests and scenarios check the game's own leaks; this start checks where it looks.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"

program=$1
expected_data=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

: >"$scratch/log"
SDL_VIDEODRIVER=offscreen "$program" --data-dir "$scratch/data" --size 320x240 >"$scratch/log" 2>&1 &
game=$!
for ((tenth = 0; tenth < kPatience * 10; ++tenth)); do
    grep -q "$kFirstPicture" "$scratch/log" && break
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -TERM "$game" 2>/dev/null
wait "$game"
status=$?

fail() {
    cat "$scratch/log" >&2
    echo "$program: $1" >&2
    exit 1
}
grep -q "$kFirstPicture" "$scratch/log" || fail "drew no picture"
((status == 0)) || fail "ended with status $status"
! grep -q '^\[error\]' "$scratch/log" || fail "logged an error"
# The sample server's files lie beside the content, and the game names their address as it starts.
grep -q "file://$expected_data/server/" "$scratch/log" || fail "did not take its data from $expected_data"
echo "$program drew its first picture with the data of $expected_data"
