#!/usr/bin/env bash
# The keys dialog ("Partie" > "Touches…") on a real display, worked with the
# keyboard alone as a player does: a way bound, a key bound elsewhere
# swapped, keys that cannot steer refused with a word (a modifier alone,
# Return; Escape only stops the listening), OK; the chosen key steers the
# green worm in the next round; the choice is still there after a restart,
# and the defaults come back. The dialog's own words and what it bound are
# read from the game's log (zigzard.platform), the keys from the screen.
# Usage: test_keys_dialog.sh <path-to-zigzard2> <build-dir>
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
export QT_LOGGING_RULES=zigzard.platform=true
command -v setxkbmap >/dev/null || zz_fail "setxkbmap is not installed"
# The keys are kept across the test's starts: one settings place for them.
ZZ_SETTINGS=$ZZ_TMP/config
settings=$ZZ_SETTINGS/zigzard2/zigzard2.ini

# Waits (10 s at most) until the game's log holds a line with <text>.
said() {
    local until=$((SECONDS + 10))
    until grep -qF -- "$1" "$(zz_game_log)"; do
        [ "$SECONDS" -le "$until" ] || zz_fail "the game never said: $1"
        sleep 0.05
    done
}
# The dialog's keys: "Touches" is the only window of that name.
open_keys() {
    zz_menu alt+p t
    ZZ_KEYS_DIALOG=$(zz_wait_window Touches 10)
}
to_dialog() { zz_keys_to "$ZZ_KEYS_DIALOG" "$@"; }

zz_start_display
setxkbmap -layout us -option ''
zz_start_game
said 'keys: the captions read "Le vert a les touches A,S,D et W" and "Le bleu a les fleches"'

# The focus starts on blue's "Haut"; Tab goes row by row, blue then green.
open_keys
to_dialog Tab Return
said 'keys dialog: green/up listens for its key'
zz_key_code down:24 # the key above A (Q on this layout), held a while
sleep 0.3
zz_key_code up:24
said 'keys dialog: green/up is key 24 (Q)'
# Blue's "Haut" onto the same key: they swap.
to_dialog shift+Tab Return
said 'keys dialog: blue/up listens for its key'
zz_key_code down:24 up:24
said 'keys dialog: blue/up is key 24 (Q), swapped with green/up'
said 'keys dialog: says "Q dirigeait déjà le vert vers le haut : les deux touches sont échangées."'
# Refused, still listening: Shift alone, Return. Escape ends the listening,
# not the dialog.
to_dialog Return
to_dialog Shift_L
said 'keys dialog: says "Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) ne peut pas servir seule.'
to_dialog Return
said 'keys dialog: says "Entrée et Échap ne peuvent pas diriger un serpent.'
to_dialog Escape
said 'keys dialog: says "Clique sur une direction'
[ "$(zz_named Touches)" = "$ZZ_KEYS_DIALOG" ] || zz_fail "Escape while listening closed the dialog"
# OK: nine Tabs from blue's "Haut" (seven ways, "Par défaut", OK).
to_dialog Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
zz_wait_gone Touches
said 'keys: the worms'"'"' keys by place: blue/up=24 blue/left=113 blue/down=116 blue/right=114 green/up=111 '
said 'keys: the captions read "Le vert a les touches A,S,D et ↑" and "Le bleu a les touches ←,↓,→ et Q"'
if ! grep -qx 'green\\up=111' "$settings" || ! grep -qx 'blue\\up=24' "$settings"; then
    zz_fail "the settings do not keep the chosen keys: $(cat "$settings" 2>/dev/null)"
fi

# The next round: the Up arrow turns the green worm up (it starts in the
# bottom-right corner heading left), as W did.
zz_click "${ZZ_OPTION2[@]}"
zz_slower 5
turned=
for round in 1 2 3 4 5; do
    zz_play
    if zz_expect_turn 2 Up 0 -1 2 "green by the Up arrow, its chosen key"; then
        turned=$round
        break
    fi
    zz_log "round $round ended before the green worm turned: $(zz_boxes)"
    if [ -n "$(zz_boxes)" ]; then zz_answer_all; else zz_abandon_round; fi
done
[ -n "$turned" ] || zz_fail "five rounds ended before the green worm could be steered"
zz_abandon_round
zz_quit_yes

# A restart keeps the choice; "Par défaut" then OK gives the defaults back.
zz_start_game
said 'keys: the worms'"'"' keys by place: blue/up=24 blue/left=113 blue/down=116 blue/right=114 green/up=111 '
open_keys
to_dialog Tab Tab Tab Tab Tab Tab Tab Tab Return # "Par défaut"
to_dialog Tab Return                               # OK
zz_wait_gone Touches
said 'keys: the worms'"'"' keys by place: blue/up=111 blue/left=113 blue/down=116 blue/right=114 green/up=25 green/left=38 green/down=39 green/right=40'
said 'keys: the captions read "Le vert a les touches A,S,D et W" and "Le bleu a les fleches"'
# The [keys] group holds nothing (the test's other choices are kept beside).
! sed -n '/^\[keys\]/,/^\[/p' "$settings" 2>/dev/null | grep -q '=' ||
    zz_fail "the defaults are still kept as chosen keys: $(cat "$settings")"
zz_quit_yes
echo "PASS"
