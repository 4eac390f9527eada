#!/usr/bin/env bash
# Takes the README's screenshot of a round: the game under its own Xvfb
# (tests/xvfb/lib.sh), terrain "Croix", a one-player round played for a
# few seconds by the test autopilot, then a PNG of the main window.
# Usage: bash tools/screenshot.sh [build-dir] [out.png]
#   (defaults: build, resources/screenshots/round.png; builds the game first)
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(cd "${1:-$top/build}" && pwd)
out=${2:-$top/resources/screenshots/round.png}
cmake --build "$build" --target zigzard2 >/dev/null
# shellcheck source=../tests/xvfb/lib.sh
source "$top/tests/xvfb/lib.sh" "$build/zigzard2" "$build"

zz_start_display
zz_start_game
zz_menu alt+t Down Down Down Return  # "Croix": 82 wall cells
zz_slower 5                          # 0.2 s a tick: longer worms, calmer play

# A look that shows the walls, both worms' heads, a few body cells and no
# cell caught half drawn.
good_look() {
    zz_look shot
    [ "$(zz_count "$ZZ_GRID" '#')" = 82 ] && [ "$(zz_count "$ZZ_GRID" '?')" = 0 ] &&
        [ -n "$(zz_head 1)" ] && [ -n "$(zz_head 2)" ] &&
        [ "$(zz_count "$ZZ_GRID" ab)" -ge 20 ]
}

for attempt in 1 2 3 4 5; do
    zz_play
    if zz_fly 7; then
        for _ in 1 2 3 4 5; do
            if good_look; then
                mkdir -p "$(dirname "$out")"
                convert "$ZZ_TMP/shot.ppm" -strip -define png:exclude-chunks=date,time "png:$out"
                zz_log "round on Croix:"
                cat "$ZZ_GRID"
                echo "wrote $out ($(identify -format '%wx%h' "$out"))"
                exit 0
            fi
            sleep 0.1
        done
    fi
    zz_log "attempt $attempt: no good look of the round"
    zz_answer_all
    [ -z "$(zz_boxes)" ] && zz_running && zz_abandon_round
done
zz_fail "no round could be caught with both worms on the board"
