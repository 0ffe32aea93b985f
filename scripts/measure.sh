#!/usr/bin/env bash
# Prints the game's speed and size at 1280x720 on software GL, beside its budgets. Run it on an idle machine.
#
#     scripts/measure.sh [MINUTES]
#
# The tour plays whole rounds until MINUTES of game time are up. The default gives the three rounds that the memory
# figure needs and takes up to half an hour; 1 gives one round, and 0 leaves the tour out.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
source scripts/prepare.sh

minutes=${1:-85}
bin=build/release/bin
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export LIBGL_ALWAYS_SOFTWARE=1

# figure NAME VALUE [BUDGET]
figure() {
    awk -v name="$1" -v value="$2" -v budget="${3:-}" 'BEGIN {
        verdict = budget == "" ? "" : sprintf("  at most %-5s %s", budget, value + 0 <= budget + 0 ? "ok" : "OVER")
        printf "%-24s %9s%s\n", name, value, verdict
    }'
}

# Times the game itself from its launch to the line that it logs once the first picture is drawn.
first_picture_ms() {
    local start line
    start=$(date +%s%3N)
    exec 3< <(SDL_VIDEODRIVER=offscreen ALSOFT_DRIVERS=null exec "$bin/stonelay" --data-dir "$scratch/data" 2>&1)
    while read -r line <&3; do
        [[ $line == *"first picture"* ]] || continue
        echo $(($(date +%s%3N) - start))
        kill $!
        return
    done
    echo "The game ended before its first picture" >&2
    return 1
}

tour_figures() {
    "$bin/stonelay-play" tour --minutes "$minutes" --size 1280x720 --stats "$scratch/stats" >"$scratch/log" ||
        { tail -n 5 "$scratch/log" >&2 && return 1; }
    local -A budgets=([sim_ms_p99]=2 [frame_ms_p99]=16.7 [frame_ms_max]=50 [draw_calls_max]=60 [peak_rss_mb]=200)
    local name value memory
    while read -r name value; do
        figure "$name" "$value" "${budgets[$name]:-}"
    done < <(grep -o '"[a-z0-9_]*": [0-9.]\+' "$scratch/stats" | tr -d '":')
    grep -o '"[a-z0-9_]*_at": "[^"]*"' "$scratch/stats" | sed 's/"\([a-z0-9_]*\)": "\(.*\)"/\1: \2/'

    mapfile -t memory < <(sed -n 's/.* s  the end of round .* with \(.*\) MB.*/\1/p' "$scratch/log")
    for round in "${!memory[@]}"; do figure "rss_mb_after_round_$((round + 1))" "${memory[round]}"; done
    ((${#memory[@]} >= 3)) || return 0
    figure rss_growth_percent "$(awk "BEGIN { printf \"%.1f\", 100 * (${memory[2]} / ${memory[0]} - 1) }")" 5
}

install_packages "${GAME_PACKAGES[@]}"
for target in stonelay stonelay-play stonelay-bench; do build release "$target" >&2; done

"$bin/stonelay-bench"
figure content_mb "$(du -sm --apparent-size content | cut -f 1)" 20
launch_ms=$(first_picture_ms)
figure first_picture_ms "$launch_ms" 600
[[ $minutes == 0 ]] || tour_figures
