#!/usr/bin/env bash
# One visit in each language of a texts file (tests/i18n/texts_*.txt, asked
# for by LANG=<language>.UTF-8), with real X input: the presentation shows
# the picture of its language, a click opens Form1, the rules window comes
# up under its own title, a round is played out to its outcome box, and the
# leaving dialog is answered by its own "yes" access key ("&Oui", "&Yes",
# "&Ja"...), the farewell box follows and the program ends with status 0.
# Every window is found by its title in the language of the run, as the
# texts file gives it.
# Usage: test_language_journey.sh <path-to-zigzard2> <build-dir>
# Set ZZ_SHOTS_DIR to keep the screenshots (<language>-<window>.png),
# ZZ_SCALE=2 (with ZZ_SCREEN=2200x1600x24) to run it at 200 %, and
# ZZ_LANGUAGES="de it" to visit only those.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh" "$@"
resources=$ZZ_HERE/../../resources
texts_dir=$ZZ_HERE/../i18n

shot() { import -window "$1" "$2" 2>/dev/null; }
same_as() { [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" = 0 ]; }
keep() { zz_keep_window "$1" "$run-$2"; }
# text FILE WHERE: the text the language probe shows at WHERE.
text() { sed -n "s/^$2: //p" "$1"; }
# The Alt key that opens a menu or presses a button: "&Game" -> alt+g.
alt_key() { local after=${1#*&}; printf 'alt+%s' "$(tr '[:upper:]' '[:lower:]' <<<"${after:0:1}")"; }

zz_start_display
languages=${ZZ_LANGUAGES:-$(for f in "$texts_dir"/texts_*.txt; do f=${f##*/texts_}; echo "${f%.txt}"; done)}
for run in $languages; do
    texts=$texts_dir/texts_$run.txt
    ZZ_LANG=$run.UTF-8
    ZZ_LANGUAGE=
    presentation=$(text "$texts" 'presentation title')
    picture=title_$run.png
    [ "$run" = fr ] && picture=title.png
    menu=$(alt_key "$(text "$texts" mnupartie)")
    rules=$(text "$texts" 'rules title')
    outcomes=$(text "$texts" 'outcome titles')
    leaving=$(text "$texts" 'box 1 title')
    yes=$(alt_key "$(text "$texts" 'box 1 yes')")
    for wanted in "$presentation" "$rules" "$outcomes" "$leaving" "$menu" "$yes"; do
        case $wanted in '' | alt+) zz_fail "$run: $texts lacks a title or key the visit looks for" ;; esac
    done
    zz_log "--- $run: LANG=$ZZ_LANG"
    [ "$ZZ_SCALE" = 1 ] || picture=${picture%.png}@${ZZ_SCALE}x.png
    zz_launch
    pres=$(zz_wait_window "$presentation" 30)
    until=$((SECONDS + 10))
    until shot "$pres" "$ZZ_TMP/pres.png" && same_as "$ZZ_TMP/pres.png" "$resources/images/$picture"; do
        [ "$(zz_names)" = "$presentation" ] || zz_fail "$run: at start: $(zz_names | tr '\n' '|')"
        [ "$SECONDS" -le "$until" ] || zz_fail "$run: the presentation does not show $picture"
        sleep 0.1
    done
    keep "$pres" presentation

    xdotool mousemove --window "$pres" $((250 * ZZ_SCALE)) $((150 * ZZ_SCALE)) click 1
    ZZ_FORM1=$(zz_wait_window 'Zigzard 2' 30)
    zz_wait_gone "$presentation"
    zz_form1_top
    sleep 0.3
    keep "$ZZ_FORM1" form1

    # The game menu's second item: the rules.
    zz_menu "$menu" Down Return
    rules_id=$(zz_wait_window "$rules" 10)
    sleep 0.3
    keep "$rules_id" rules
    zz_close_request "$rules_id"
    zz_wait_gone "$rules"

    # A round left to itself ends with the outcome box: that box is what is
    # checked here, not the round.
    zz_click "${ZZ_JOUER[@]}"
    until [ -n "$(zz_boxes)" ]; do
        zz_running || zz_fail "$run: the game ended during the round"
        sleep 0.2
    done
    title=$(zz_boxes | sed -n 1p)
    grep -qxF -- "$title" <<<"${outcomes// | /$'\n'}" ||
        zz_fail "$run: the outcome box is '$title', not one of: $outcomes"
    box=$(zz_wait_window "$title")
    keep "$box" outcome
    zz_answer_all

    # Leaving: the dialog's Yes by its access key, then the farewell.
    zz_close_request "$ZZ_FORM1"
    box=$(zz_wait_window "$leaving")
    keep "$box" leaving
    zz_keys_to "$box" "$yes"
    zz_wait_gone "$leaving"
    zz_answer 'Zigzard'
    for _ in $(seq 100); do zz_running || break; sleep 0.05; done
    zz_running && zz_fail "$run: still running after $yes"
    status=0
    zz_wait_game || status=$?
    [ "$status" = 0 ] || zz_fail "$run: ended with status $status after $yes"
done
zz_log "every visit done: ${languages//$'\n'/ }"
