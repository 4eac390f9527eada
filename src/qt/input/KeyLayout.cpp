/*
 * Works out, from a snapshot of the keymap, which key codes count as each game key, and what to
 * call a key. Plain gives a key's unshifted symbol in a group and maps a group past the key's own
 * by the key's rule; the other lookups here build on it. ResolveGameKeys fills the ways from their
 * places first, then finds the keys that go by what they type: the active group, then the other
 * groups, then the usual place. It never takes a code that is already in a list. NameSymbol keeps
 * the plain symbol unless it is a non-Latin letter, which gives way to another group's Latin
 * letter or the US letter there.
 */
#include "qt/input/KeyLayout.h"

#include <algorithm>

#include "platform/WindowServices.h"

namespace zz {

namespace {
// The few X keysyms the game needs (their values are fixed by the protocol).
constexpr Keysym kEscape = 0xff1b;
constexpr Keysym kLeft = 0xff51;
constexpr Keysym kUp = 0xff52;
constexpr Keysym kRight = 0xff53;
constexpr Keysym kDown = 0xff54;

// Only a lower-case `wanted` also matches its capital: wanting 'q' accepts 'Q', but wanting 'Q'
// does not accept 'q'.
bool Types(Keysym sym, Keysym wanted)
{
    if (sym == wanted) return true;
    // A letter counts in either case: a few keymaps list only the capital.
    return wanted >= 'a' && wanted <= 'z' && sym == wanted - 'a' + 'A';
}

// Scans every list built so far, the one being filled included, so a code goes to one game key at
// most, and places set in the first pass win over what is typed.
bool Taken(const std::vector<std::vector<int>>& keys, int code)
{
    return std::any_of(keys.begin(), keys.end(), [code](const std::vector<int>& k) {
        return std::find(k.begin(), k.end(), code) != k.end();
    });
}

// Keys can list different numbers of groups, so the setting's group count is the largest of them
// (0 for an empty layout).
int GroupCount(const KeyboardLayout& layout)
{
    std::size_t n = 0;
    for (const KeySymbols& key : layout.keys) n = std::max(n, key.groups.size());
    return static_cast<int>(n);
}

// Codes come out in ascending order, so the lowest matching code comes first in a game key's list.
std::vector<int> KeysTyping(const KeyboardLayout& layout, int group, Keysym wanted)
{
    std::vector<int> codes;
    for (int code = 0; code < KeyboardLayout::kKeyCodes; ++code)
        if (Types(layout.keys[static_cast<std::size_t>(code)].Plain(group), wanted))
            codes.push_back(code);
    return codes;
}
}  // namespace

Keysym KeySymbols::Plain(int group) const
{
    const int n = static_cast<int>(groups.size());
    // No groups, or a negative group, gives 0, the same as a key with nothing there.
    if (n == 0 || group < 0) return 0;
    if (group >= n) {
        switch (outOfRange) {
            // With two groups, group 3 wraps to 1.
            case OutOfRange::Wrap:
                group %= n;
                break;
            case OutOfRange::Clamp:
                group = n - 1;
                break;
            case OutOfRange::Redirect:
                // A redirect past the key's own groups falls back to group 0.
                group = redirectGroup < n ? redirectGroup : 0;
                break;
        }
    }
    // Index 0 of a group is the plain symbol and index 1 the shifted one.
    return groups[static_cast<std::size_t>(group)][0];
}

// Only Escape and the arrows type a keysym here; the letter ways get 0, so they count only by
// their place.
Keysym GameKeysym(int vkCode)
{
    switch (vkCode) {
        case vk::Escape:
            return kEscape;
        case vk::Left:
            return kLeft;
        case vk::Up:
            return kUp;
        case vk::Right:
            return kRight;
        case vk::Down:
            return kDown;
        default:
            return 0;
    }
}

const char* GameKeyName(int vkCode)
{
    switch (vkCode) {
        case vk::Escape:
            return "Escape";
        case vk::Left:
            return "Left";
        case vk::Up:
            return "Up";
        case vk::Right:
            return "Right";
        case vk::Down:
            return "Down";
        case vk::D:
            return "D";
        case vk::Q:
            return "Q";
        case vk::S:
            return "S";
        case vk::Z:
            return "Z";
        default:
            return "?";
    }
}

// OfGameKey gives 0 for Escape, so its usual place is supplied here; every other key takes the
// default place, or 0 when it is not a game key.
int DefaultPlace(int vkCode)
{
    if (vkCode == vk::Escape) return place::Escape;
    return KeyPlaces::Defaults().OfGameKey(vkCode);
}

std::vector<std::vector<int>> ResolveGameKeys(const KeyboardLayout& layout, int group,
                                              std::span<const int> vkCodes, const KeyPlaces& places)
{
    std::vector<std::vector<int>> keys(vkCodes.size());
    // The ways first: a place is the player's whatever it types. One no
    // keyboard has (a setting written by hand past the checks) is none.
    for (std::size_t i = 0; i < vkCodes.size(); ++i)
        if (const int code = places.OfGameKey(vkCodes[i]);
            code > 0 && code < KeyboardLayout::kKeyCodes)
            keys[i] = {code};
    // Then the keys that go by what they type, never a place in use.
    const int groups = GroupCount(layout);
    for (std::size_t i = 0; i < vkCodes.size(); ++i) {
        const Keysym sym = GameKeysym(vkCodes[i]);
        // This skips entries already given a place, and letter keys (keysym 0), which then stay
        // empty.
        if (!keys[i].empty() || sym == 0) continue;
        for (int code : KeysTyping(layout, group, sym))
            if (!Taken(keys, code)) keys[i].push_back(code);
        // Other groups are tried in order only while nothing was found; the first group that gives
        // a free code ends the search.
        for (int g = 0; g < groups && keys[i].empty(); ++g) {
            if (g == group) continue;
            for (int code : KeysTyping(layout, g, sym))
                if (!Taken(keys, code)) keys[i].push_back(code);
        }
        const int usual = DefaultPlace(vkCodes[i]);
        // Escape that no group types anywhere falls back to its usual place, unless a way already
        // holds that place.
        if (keys[i].empty() && !Taken(keys, usual)) keys[i].push_back(usual);
    }
    return keys;
}

namespace {
bool IsNonLatinLetter(Keysym sym)
{
    // Katakana, Arabic, Cyrillic, Greek, ... Hebrew, Thai, Korean: the legacy
    // keysym pages; past Latin's blocks in the Unicode keysyms.
    if (sym >= 0x4a1 && sym <= 0xeff) return true;
    return sym >= 0x1000370 && sym <= 0x110ffff;
}

bool IsLatinLetter(Keysym sym)
{
    if ((sym >= 'a' && sym <= 'z') || (sym >= 'A' && sym <= 'Z')) return true;
    if (sym >= 0xc0 && sym <= 0xff && sym != 0xd7 && sym != 0xf7) return true;  // Latin-1
    if (sym >= 0x1a1 && sym <= 0x3fe) return true;                              // Latin-2 to 4
    return sym >= 0x1000100 && sym <= 0x100024f;                                // Latin Extended
}
}  // namespace

Keysym NameSymbol(const KeyboardLayout& layout, int group, int keycode)
{
    // A key code outside 1..255 has no name.
    if (keycode <= 0 || keycode >= KeyboardLayout::kKeyCodes) return 0;
    const KeySymbols& key = layout.keys[static_cast<std::size_t>(keycode)];
    const Keysym here = key.Plain(group);
    // Latin letters, digits, punctuation and 0 are returned as the active group has them.
    if (!IsNonLatinLetter(here)) return here;
    const int groups = GroupCount(layout);
    // The first other group, in group order, that types a Latin letter on this key names it.
    for (int g = 0; g < groups; ++g) {
        const Keysym there = key.Plain(g);
        if (g != group && IsLatinLetter(there)) return there;
    }
    if (const char us = UsLetterAt(keycode)) return static_cast<Keysym>(us);
    // With no Latin letter found, the key keeps its own script's symbol.
    return here;
}

}  // namespace zz
