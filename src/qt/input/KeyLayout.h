// Which keys of the keyboard are the game's keys in the layout active now:
// Q, Z, D and S are the keys that type those letters, wherever the layout
// puts them (AZERTY, QWERTZ, the second layout of a two-layout setting).
// A layout without Latin letters (Cyrillic, Greek...) takes them from the
// setting's Latin layout, or from their places on a US keyboard, as the
// desktop the game comes from does. Pure: the X11 keymap feeds it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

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
// when `group` is the active group. A game key the active group does not
// type is found in the setting's other groups, the first that types it,
// else at its US place; a key that already is another game key is never
// taken twice, so keys the game does not use stay out of it.
std::vector<std::vector<int>> ResolveGameKeys(const KeyboardLayout& layout, int group,
                                              std::span<const int> vkCodes);

// The key code of a game key at its place on a US keyboard (evdev key
// codes, as X and Wayland number them), or 0 when it is not a game key.
int UsKeycode(int vkCode);

// A game key's name for the log: "Left", "Escape", "Q"...
const char* GameKeyName(int vkCode);

// The keysym a game key types (its lower case for a letter), or 0.
Keysym GameKeysym(int vkCode);

}  // namespace zz
