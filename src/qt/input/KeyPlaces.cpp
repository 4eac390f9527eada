/*
 * Keeps the eight way keys as X key codes, indexed by Slot (player × 4 + way). Defaults and
 * kGameKeysBySlot list the slots in the same order, which is how OfGameKey ties a virtual key to
 * its slot. ReadPlaces starts from the defaults, takes each valid setting, then resets clashing
 * pairs. Bind keeps every place unique by swapping. The letter lookups read the three rows below.
 */
#include "qt/input/KeyPlaces.h"

#include <algorithm>
#include <charconv>

#include "platform/WindowServices.h"

namespace zz {

namespace {
// The three letter rows from their first key code on.
struct Row {
    int first;
    const char* us;
    const char* azerty;
};
// The AZERTY and US strings differ in length, so each layout's own length bounds the row: key 25
// is 'w' on US and 'z' on AZERTY, and key 47 is 'm' on AZERTY and none on US.
constexpr Row kRows[] = {
    {24, "qwertyuiop", "azertyuiop"},
    {38, "asdfghjkl", "qsdfghjklm"},
    {52, "zxcvbnm", "wxcvbn"},
};

char LetterAt(int keycode, bool azerty)
{
    for (const Row& row : kRows) {
        const std::string_view letters = azerty ? row.azerty : row.us;
        if (keycode >= row.first && keycode < row.first + static_cast<int>(letters.size()))
            return letters[static_cast<std::size_t>(keycode - row.first)];
    }
    return 0;
}

// Same order as Slot: blue's four arrows, then green's four letters, so slot 4 (green up) is
// vk::Z.
constexpr std::array<int, 8> kGameKeysBySlot{vk::Up, vk::Left, vk::Down, vk::Right,
                                             vk::Z,  vk::Q,    vk::S,    vk::D};
}  // namespace

KeyPlaces KeyPlaces::Defaults()
{
    return {{place::Up, place::Left, place::Down, place::Right, place::AzertyZ, place::AzertyQ,
             place::AzertyS, place::AzertyD}};
}

int KeyPlaces::OfGameKey(int vkCode) const
{
    for (std::size_t i = 0; i < kGameKeysBySlot.size(); ++i)
        if (kGameKeysBySlot[i] == vkCode) return code[i];
    return 0;
}

std::optional<std::pair<Player, Way>> KeyPlaces::Bind(Player p, Way w, int keycode)
{
    // Example: blue up at 111 and green up at 25; Bind(Blue, Up, 25) gives green up 111 and
    // returns (Green, Up). Binding a slot to its own code swaps nothing.
    const std::size_t slot = Slot(p, w);
    std::optional<std::pair<Player, Way>> swapped;
    for (Player q : kPlayers)
        for (Way v : kWays) {
            const std::size_t other = Slot(q, v);
            if (other != slot && code[other] == keycode) {
                code[other] = code[slot];
                swapped = std::pair{q, v};
            }
        }
    code[slot] = keycode;
    return swapped;
}

std::string SettingName(Player p, Way w)
{
    // Indexed in Way's order.
    static constexpr const char* kWayNames[] = {"up", "left", "down", "right"};
    return std::string(p == Player::Blue ? "blue/" : "green/") +
           kWayNames[static_cast<std::size_t>(w)];
}

KeyPlaces ReadPlaces(const std::array<std::optional<std::string>, 8>& text,
                     std::vector<std::string>& problems)
{
    const KeyPlaces defaults = KeyPlaces::Defaults();
    KeyPlaces out = defaults;
    for (Player p : kPlayers)
        for (Way w : kWays) {
            const auto& value = text[KeyPlaces::Slot(p, w)];
            if (!value) continue;
            int code = 0;
            const char* end = value->data() + value->size();
            const auto [ptr, ec] = std::from_chars(value->data(), end, code);
            // The whole text must be the number: from_chars takes no leading space or '+', and
            // "25x" stops short of `end`.
            if (ec != std::errc{} || ptr != end || code < 8 || code > 255) {
                problems.push_back(SettingName(p, w) + "=" + *value + " is no key");
                continue;
            }
            out.Set(p, w, code);
        }
    // A place bound twice: both ways take their defaults, until no place is
    // (the defaults never clash with each other, so this ends).
    for (bool clash = true; clash;) {
        clash = false;
        for (std::size_t i = 0; i < out.code.size(); ++i)
            for (std::size_t j = i + 1; j < out.code.size(); ++j)
                if (out.code[i] == out.code[j] &&
                    (out.code[i] != defaults.code[i] || out.code[j] != defaults.code[j])) {
                    problems.push_back("key " + std::to_string(out.code[i]) + " bound twice");
                    out.code[i] = defaults.code[i];
                    out.code[j] = defaults.code[j];
                    clash = true;
                }
    }
    return out;
}

char UsLetterAt(int keycode) { return LetterAt(keycode, false); }
char AzertyLetterAt(int keycode) { return LetterAt(keycode, true); }

int AzertyPlaceOf(char letter)
{
    // Upper case folds to lower, so 'Z' gives 25.
    if (letter >= 'A' && letter <= 'Z') letter = static_cast<char>(letter - 'A' + 'a');
    for (int code = 8; code < 256; ++code)
        if (letter != 0 && AzertyLetterAt(code) == letter) return code;
    return 0;
}

}  // namespace zz
