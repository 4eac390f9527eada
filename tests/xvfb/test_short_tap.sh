#!/usr/bin/env bash
# Return tapped on the presentation window as a key-remapping tool or
# `xdotool key` sends it, press and release together: the main window
# comes, though the release went to the window that closed at the press,
# and the next Return, on "Jouer", starts a round.
# Usage: test_short_tap.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"

zz_start_display
tap_return() {
    xdotool windowfocus --sync "$1"
    xdotool key Return
}
ZZ_GO_ON=tap_return zz_start_game
zz_look start
zz_keys Return
zz_new_round "$ZZ_TMP/start.grid" ||
    zz_fail "Return on 'Jouer' after a short tap on the presentation window started no round"
zz_log "Return on 'Jouer' started a round after a short tap on the presentation window"
