# shellcheck shell=bash
# Checks shared by the install and package tests: the menu entry, the
# AppStream metainfo and the manual page, wherever they were installed.
set -euo pipefail

fail() { echo "FAIL: $*" >&2; exit 1; }

# need TOOL PACKAGE...: fails with one line when a tool is missing.
need() {
    local tool
    for tool in "$@"; do
        command -v "${tool%%:*}" >/dev/null ||
            fail "${tool%%:*} is not installed (Debian package ${tool#*:}; bash scripts/deps.sh installs it)"
    done
}

# The languages of the game's catalogues besides French ("de", "pt_BR"...):
# each must be in the menu entry and the metainfo too.
catalogue_languages() {
    local ts
    for ts in "$(dirname "${BASH_SOURCE[0]}")"/../../translations/zigzard2_*.ts; do
        ts=${ts##*/zigzard2_}
        echo "${ts%.ts}"
    done
}

# check_desktop FILE EXEC: valid for desktop-file-validate, in the games
# menu, starting EXEC, in English where untranslated (as the metainfo is),
# and in French and every other catalogue's language.
check_desktop() {
    local desktop=$1 exec=$2 line lang key
    [ -f "$desktop" ] || fail "no $desktop"
    desktop-file-validate "$desktop" || fail "desktop-file-validate rejects $desktop"
    for line in 'Type=Application' 'Name=Zigzard 2' "Exec=$exec" 'Icon=zigzard2' \
        'Terminal=false' 'Categories=Game;ArcadeGame;'; do
        grep -qxF "$line" "$desktop" || fail "$desktop lacks '$line'"
    done
    grep -q '^Comment=.*snakes' "$desktop" || fail "no English comment of snakes in $desktop"
    grep -q '^Comment\[fr\]=.*serpents' "$desktop" || fail "no French comment in $desktop"
    for lang in fr $(catalogue_languages | grep -vx en); do
        for key in Name GenericName Comment Keywords; do
            grep -qE "^$key\[$lang\]=.+" "$desktop" || fail "no ${key}[$lang] in $desktop"
        done
    done
}

# check_keywords DESKTOP METAINFO: the menu entry's keywords hold every
# keyword the metainfo has, language by language, so that a search finds the
# game in the menu as in the software centre.
check_keywords() {
    python3 - "$1" "$2" <<'PY' || fail "the keywords of $1 and $2 differ (above)"
import re, sys, xml.etree.ElementTree as ET
desktop, metainfo = sys.argv[1:]
entry = {}
for line in open(desktop, encoding='utf-8'):
    m = re.match(r'Keywords(?:\[(\w+)\])?=(.*)', line.strip())
    if m:
        entry[m.group(1) or ''] = {k.casefold() for k in m.group(2).split(';') if k}
lang = '{http://www.w3.org/XML/1998/namespace}lang'
missing = []
for k in ET.parse(metainfo).getroot().findall('keywords/keyword'):
    where = k.get(lang, '')
    if k.text.casefold() not in entry.get(where, set()):
        missing.append(f'{k.text!r} ({where or "untranslated"})')
for m in missing:
    print(f'{desktop}: no keyword {m}, which the metainfo has', file=sys.stderr)
sys.exit(1 if missing else 0)
PY
}

# check_metainfo FILE ID VERSION: valid for appstreamcli, named after the
# menu entry's id, in French and every catalogue's language, with what a
# software centre shows.
check_metainfo() {
    local metainfo=$1 id=$2 version=$3 out languages
    [ -f "$metainfo" ] || fail "no $metainfo"
    out=$(appstreamcli validate --no-net "$metainfo" 2>&1) ||
        fail "appstreamcli validate --no-net rejects $metainfo:"$'\n'"$out"
    echo "$out"
    mapfile -t languages < <(catalogue_languages)
    python3 - "$metainfo" "$id" "$version" "${languages[@]}" <<'PY' ||
import sys, xml.etree.ElementTree as ET
path, cid, version, *languages = sys.argv[1:]
every = {'fr', *languages}
root = ET.parse(path).getroot()
lang = '{http://www.w3.org/XML/1998/namespace}lang'
def texts(tag):
    return {e.get(lang, 'en'): ''.join(e.itertext()).strip() for e in root.findall(tag)}
want = [
    ('id', root.findtext('id') == cid),
    ('desktop launchable', root.findtext("launchable[@type='desktop-id']") == cid + '.desktop'),
    ('metadata licence CC0-1.0', root.findtext('metadata_license') == 'CC0-1.0'),
    ('project licence GPL-3.0-or-later', root.findtext('project_license') == 'GPL-3.0-or-later'),
    (f'names in {sorted(every)}', set(texts('name')) >= every),
    (f'summaries in {sorted(every)}', set(texts('summary')) >= every),
    (f'descriptions in {sorted(every)}', set(texts('description/p')) >= every),
    (f'lists of features in {sorted(every)}', set(texts('description/ul')) >= every),
    ('categories Game and ArcadeGame',
     {c.text for c in root.findall('categories/category')} >= {'Game', 'ArcadeGame'}),
    ('an OARS content rating', root.find("content_rating[@type='oars-1.1']") is not None),
    ('a release ' + version, root.find(f"releases/release[@version='{version}']") is not None),
    (f'release notes in {sorted(every)}',
     set(texts(f"releases/release[@version='{version}']/description/p")) >= every),
    (f'keywords in {sorted(every)}', set(texts('keywords/keyword')) >= every),
    ('the binary zigzard2', root.findtext('provides/binary') == 'zigzard2'),
]
missing = [what for what, ok in want if not ok]
for what in missing:
    print(f'{path}: no {what}', file=sys.stderr)
sys.exit(1 if missing else 0)
PY
        fail "$metainfo lacks what is listed above"
}

# check_manpage FILE fr|en: man renders it without a warning; it names the
# game, its keys and its modes, in that language.
check_manpage() {
    local page=$1 lang=$2 text warnings phrase phrases
    [ -f "$page" ] || fail "no $page"
    warnings=$(mktemp)
    text=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>"$warnings") ||
        fail "man cannot render $page: $(cat "$warnings")"
    if [ -s "$warnings" ]; then
        cat "$warnings" >&2
        rm -f "$warnings"
        fail "man --warnings warns about $page (above)"
    fi
    rm -f "$warnings"
    text=$(tr -s ' ' <<<"$text")  # a justified line spreads its words apart
    phrases=('ZIGZARD2(6)' 'W, A, S, D' 'LANGUAGE=fr zigzard2')
    case $lang in
        fr) phrases+=('NOM' 'zigzard2 - jeu d' 'TOUCHES' 'Flèches' 'Échap' '1 joueur' '2 joueurs'
            'Inversion' 'Murs' 'Feu' 'Sans murs, Damier, Carré' 'LANGUE') ;;
        en) phrases+=('NAME' 'zigzard2 - arcade game' 'KEYS' 'Arrow keys' 'Escape' '1 player'
            '2 players' 'Swap' 'Moving walls' 'Fire' 'No walls, Checkerboard, Square' 'Difficulty'
            'LANGUAGE') ;;
    esac
    for phrase in "${phrases[@]}"; do
        grep -qF -- "$phrase" <<<"$text" || fail "$page does not say '$phrase'"
    done
}
