#!/usr/bin/env bash
# Starts the game with --fullscreen on an X display of its own that has no window manager, as a kiosk or a child's
# own machine may have, for screens of a wide and of an upright shape. Fails unless its window covers the whole
# screen and its first picture is drawn for the window as it really is. Skipped where Xvfb or xwininfo is missing.
# The X server takes the first free display, or the one that STONELAY_TEST_DISPLAY names.
#
#     Fullscreen.sh PROGRAM
set -uo pipefail

readonly kSkipped=77
readonly kPatience=60  # seconds, for a machine busy with all the other tests
readonly kFirstPicture="The first picture is drawn"
readonly kScreens=(2600x1100 800x1280)

for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit $kSkipped; }
done
# The drivers that a game which draws loads keep blocks to its end, which a leak check would count as the game's.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0"
export SDL_AUDIODRIVER=dummy

program=$1
scratch=$(mktemp -d)
server=
game=
cleanup() {
    [ -n "$game" ] && kill -KILL "$game" 2>/dev/null
    [ -n "$server" ] && kill -TERM "$server" 2>/dev/null && wait "$server" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    [ -f "$scratch/log" ] && cat "$scratch/log" >&2
    echo "$program: $1" >&2
    exit 1
}

# Waits up to kPatience seconds for the command to succeed.
await() {
    for ((tenth = 0; tenth < kPatience * 10; ++tenth)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# start_server WxH: sets `display` to the new server's.
start_server() {
    : >"$scratch/display"
    if [ -n "${STONELAY_TEST_DISPLAY:-}" ]; then
        Xvfb "$STONELAY_TEST_DISPLAY" -screen 0 "$1x24" -nolisten tcp -displayfd 3 3>"$scratch/display" 2>/dev/null &
    else
        Xvfb -screen 0 "$1x24" -nolisten tcp -displayfd 3 3>"$scratch/display" 2>/dev/null &
    fi
    server=$!
    await grep -q . "$scratch/display" || fail "no X server started"
    display=:$(head -n 1 "$scratch/display")
}

stop_server() {
    kill -TERM "$server" 2>/dev/null
    wait "$server" 2>/dev/null
    server=
}

# The size and place of the game's window as the X server has it: "WxH+X+Y".
window_geometry() {
    xwininfo -display "$display" -name Stonelay 2>/dev/null | awk '
        /Absolute upper-left X:/ { x = $NF } /Absolute upper-left Y:/ { y = $NF }
        /Width:/ { w = $NF } /Height:/ { h = $NF }
        END { if (w) printf "%sx%s+%s+%s\n", w, h, x, y }'
}

for screen in "${kScreens[@]}"; do
    start_server "$screen"
    : >"$scratch/log"
    DISPLAY=$display "$program" --fullscreen --size 640x480 --data-dir "$scratch/data-$screen" >"$scratch/log" 2>&1 &
    game=$!
    await grep -q "$kFirstPicture" "$scratch/log" || fail "drew no picture on a screen of $screen"
    geometry=$(window_geometry)
    drawn=$(grep -o "$kFirstPicture, for a window of [0-9]*x[0-9]*" "$scratch/log" | grep -o '[0-9]*x[0-9]*$')
    kill -TERM "$game"
    wait "$game"
    status=$?
    game=

    [ "$geometry" = "$screen+0+0" ] || fail "its window on a screen of $screen is ${geometry:-not there}"
    [ "$drawn" = "$screen" ] || fail "its window is $screen, but its first picture is drawn for ${drawn:-no size}"
    ((status == 0)) || fail "ended with status $status"
    echo "On a screen of $screen without a window manager, the game's window is $geometry"
    stop_server
done
