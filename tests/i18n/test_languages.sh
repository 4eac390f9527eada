#!/usr/bin/env bash
# The language the game speaks under each locale, and every text in it: the
# probe (language_probe.cpp) prints what a player reads, which must be one
# of the texts_<language>.txt files (texts_fr.txt is today's French, byte
# for byte), with no caption cut or empty and no access key twice in a
# menu, at 100 % and 200 %, and nothing said on stderr, whatever the locale
# variables hold. The main window's font, which steps down until every
# caption fits, is never smaller in a language than in French, on the same
# desktop font at the same scale.
# Usage: test_languages.sh <path-to-zz_language_probe>
set -euo pipefail
probe=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
failed=0
base=(env -u LANG -u LANGUAGE -u LC_ALL -u LC_MESSAGES QT_QPA_PLATFORM=offscreen
    XDG_RUNTIME_DIR="$work/runtime" XDG_CONFIG_HOME="$work/config")

# The probe's "FONT <desktop font>: <size> ..." lines in French, at 100 %
# and 200 %: what every other language is held to.
for scale in 1 2; do
    "${base[@]}" LANG=fr_FR.UTF-8 QT_SCALE_FACTOR=$scale "$probe" 2>/dev/null |
        grep '^FONT ' >"$work/fonts_fr_$scale" || true
done

# One run a line: LANG | LANGUAGE | LC_ALL | LC_MESSAGES | scale | language
# wanted; "-" leaves a variable unset. The machine need not have the
# locales: Qt reads the names from the environment. Every language with a
# texts file is asked for by its LANG at 100 % and 200 %; the rest are the
# choices between languages and what a desktop may hold by mistake.
runs() {
    local file lang
    for file in "$here"/texts_*.txt; do
        lang=$(basename "$file" .txt)
        lang=${lang#texts_}
        echo "$lang.UTF-8|-|-|-|1|$lang"
        echo "$lang.UTF-8|-|-|-|2|$lang"
    done
    cat <<'EOF_RUNS'
en_US.UTF-8|-|-|-|1|en
de_DE.UTF-8|-|-|-|1|de
de_AT@euro|-|-|-|1|de
pt_BR.UTF-8|-|-|-|1|pt_BR
pt_PT.UTF-8|-|-|-|1|pt_BR
C.UTF-8|-|-|-|1|fr
C|-|-|-|1|fr
POSIX|-|-|-|1|fr
ja_JP.UTF-8|-|-|-|1|en
en_GB|-|-|-|1|en
en_US.UTF-8|fr|-|-|1|fr
en_US.UTF-8|fr_CA:en|-|-|1|fr
de_DE.UTF-8|de:en|-|-|1|de
en_US.UTF-8|ja:de|-|-|1|de
en_US.UTF-8|ja:pt_BR:de|-|-|1|pt_BR
ja_JP.UTF-8|ja|-|-|1|en
fr_FR.UTF-8|-|en_US.UTF-8|-|1|en
fr_FR.UTF-8|-|-|it_IT.UTF-8|1|it
en_US.UTF-8|-|-|C|1|fr
-|-|-|-|1|fr
|-|-|-|1|fr
xx_YY.UTF-8|-|-|-|1|fr
@@garbage!!|-|-|-|1|fr
en_US.UTF-8|:|-|-|1|en
en_US.UTF-8||-|-|1|en
en_US.UTF-8|ja::es|-|-|1|es
en_US.UTF-8|_BR:-:.|-|-|1|fr
EOF_RUNS
}

while IFS='|' read -r -u 3 lang language lc_all lc_messages scale want; do
    [ -n "$lang$want" ] || continue
    run=("${base[@]}" QT_SCALE_FACTOR="$scale")
    [ "$lang" = - ] || run+=("LANG=$lang")
    [ "$language" = - ] || run+=("LANGUAGE=$language")
    [ "$lc_all" = - ] || run+=("LC_ALL=$lc_all")
    [ "$lc_messages" = - ] || run+=("LC_MESSAGES=$lc_messages")
    what="LANG=$lang LANGUAGE=$language LC_ALL=$lc_all LC_MESSAGES=$lc_messages at $scale"
    status=0
    "${run[@]}" "$probe" >"$work/out" 2>"$work/err" || status=$?
    problems=()
    [ "$status" = 0 ] || problems+=("the probe ended with status $status")
    # What the offscreen platform says of itself, Qt's own note on a locale
    # that is not UTF-8 and Fontconfig's on a LANG it cannot read are not
    # the game's.
    grep -v -e '^This plugin does not support' -e '^Detected locale "C"' \
        -e '^Fontconfig warning: ignoring .*: not a valid language tag' "$work/err" >"$work/said" &&
        problems+=("it said on stderr: $(cat "$work/said")")
    grep -E '^(CUT|KEY) ' "$work/out" >"$work/bad" && problems+=("$(cat "$work/bad")")
    grep -vE '^(CUT|KEY|FONT) ' "$work/out" >"$work/texts" || true
    # The font on each desktop font, beside French's (a size, then what
    # keeps it from the next step up).
    awk -F': ' 'NR == FNR { french[$1] = $2 + 0; said[$1] = $0; next }
        /^FONT / { if (!($1 in french)) print $0 ", a line French does not have"
                   else if ($2 + 0 < french[$1])
                       print $0 ", smaller than in French: " said[$1] }' \
        "$work/fonts_fr_$scale" "$work/out" >"$work/small"
    [ -s "$work/small" ] && problems+=("the window's font:"$'\n'"$(cat "$work/small")")
    # An empty caption is never right, whatever the file says.
    grep -nE '^[^:]+: *$' "$work/texts" >"$work/empty" &&
        problems+=("empty texts: $(cat "$work/empty")")
    # Every text in the language wanted: a text left in French (or English)
    # where the file has it in its own language shows in this diff.
    diff -u "$here/texts_$want.txt" "$work/texts" >"$work/diff" ||
        problems+=("not the texts of texts_$want.txt (- wanted, + shown):"$'\n'"$(cat "$work/diff")")
    if [ "${#problems[@]}" -gt 0 ]; then
        failed=1
        echo "FAIL: $what:"
        printf '%s\n' "${problems[@]}"
    else
        echo "ok: $what: $want"
    fi
done 3< <(runs)
exit "$failed"
