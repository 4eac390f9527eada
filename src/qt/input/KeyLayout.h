// Which keys of the keyboard are the game's keys in the layout active now,
// and what the layout calls them. The eight ways are places (KeyPlaces.h)
// whatever the layout types there; Escape is the key that types it. A
// place is named by the letter the active layout types there; a layout
// without Latin letters (Cyrillic, Greek...) names it as the setting's
// Latin layout does, or as a US keyboard does. Pure: the X11 keymap feeds
// it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "qt/input/KeyPlaces.h"

namespace zz {

using Keysym = std::uint32_t;

// The keysyms of one key: for each group of the setting, its plain and
// shifted symbols, and what a group beyond the key's own groups means.
struct KeySymbols {
    enum class OutOfRange { Wrap, Clamp, Redirect };
    std::vector<std::array<Keysym, 2>> groups;
    OutOfRange outOfRange = OutOfRange::Wrap;
    int redirectGroup = 0;

    // The plain symbol in `group` (0 for none).
    Keysym Plain(int group) const;
};

// A keyboard's mapping, indexed by key code.
struct KeyboardLayout {
    static constexpr int kKeyCodes = 256;
    std::array<KeySymbols, kKeyCodes> keys;
};

// For each game key of `vkCodes`, in order, the key codes that count as it
// when `group` is the active group: its place for the eight ways, the keys
// typing Escape in that group for the pause (else in another group, else
// at its usual place), never one that already is a way.
std::vector<std::vector<int>> ResolveGameKeys(const KeyboardLayout& layout, int group,
                                              std::span<const int> vkCodes,
                                              const KeyPlaces& places);

// The key code of a game key at its default place (X key codes), or 0 when
// it is not a game key.
int DefaultPlace(int vkCode);

// What to call the key at `keycode` in `group`: the plain symbol there; a
// letter of another script gives way to the letter the setting's first
// Latin group types there, else the US letter at that place. 0 when the
// layout has nothing there.
Keysym NameSymbol(const KeyboardLayout& layout, int group, int keycode);

// A game key's name for the log: "Left", "Escape", "Q"...
const char* GameKeyName(int vkCode);

// The keysym a game key types, for the keys that go by what they type
// (Escape, and an arrow given no place), or 0.
Keysym GameKeysym(int vkCode);

}  // namespace zz
