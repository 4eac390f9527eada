// Which key on the keyboard steers each worm's four ways: a place, named by
// its X key code (the evdev code plus 8, as X and Wayland number keys),
// never by the letter a layout types there. The green worm's keys are the
// places where AZERTY has Z, Q, S and D, which are W, A, S and D on QWERTY
// and QWERTZ: the same cross under the left hand on every layout. Players
// may move any of the eight; Escape stays the pause, by what it types.
// Pure: the settings and the X keymap feed it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zz {

enum class Player { Blue, Green };
// In the order the keys dialog lists them.
enum class Way { Up, Left, Down, Right };
inline constexpr std::array<Player, 2> kPlayers{Player::Blue, Player::Green};
inline constexpr std::array<Way, 4> kWays{Way::Up, Way::Left, Way::Down, Way::Right};

// X key codes of a few places.
namespace place {
inline constexpr int Escape = 9;
inline constexpr int Return = 36;
inline constexpr int KeypadEnter = 104;
inline constexpr int Up = 111;
inline constexpr int Left = 113;
inline constexpr int Right = 114;
inline constexpr int Down = 116;
// AZERTY's Z, Q, S and D; QWERTY's W, A, S and D.
inline constexpr int AzertyZ = 25;
inline constexpr int AzertyQ = 38;
inline constexpr int AzertyS = 39;
inline constexpr int AzertyD = 40;
}  // namespace place

struct KeyPlaces {
    // Indexed by Slot(player, way).
    std::array<int, 8> code{};

    static KeyPlaces Defaults();
    static std::size_t Slot(Player p, Way w)
    {
        return static_cast<std::size_t>(p) * 4 + static_cast<std::size_t>(w);
    }
    int At(Player p, Way w) const { return code[Slot(p, w)]; }
    void Set(Player p, Way w, int keycode) { code[Slot(p, w)] = keycode; }
    // The place of a game key (virtual-key code), or 0 for Escape and any
    // key that goes by what it types.
    int OfGameKey(int vkCode) const;
    // Binds `keycode` to (p, w). A place bound elsewhere moves there in
    // exchange, so that no place is ever bound twice; returns the other
    // binding that was swapped, if any.
    std::optional<std::pair<Player, Way>> Bind(Player p, Way w, int keycode);
    bool operator==(const KeyPlaces&) const = default;
};

// The settings' names: "blue/up", "green/left"...
std::string SettingName(Player p, Way w);

// The keys as the settings keep them, read: every entry of `text` (from
// SettingName to the value as written, or nothing when it is missing)
// that is a key code from 8 to 255 counts; anything else, or a place
// given twice, gives way to the defaults for those ways. `problems` says,
// for the one line on stderr, what could not be used.
KeyPlaces ReadPlaces(const std::array<std::optional<std::string>, 8>& text,
                     std::vector<std::string>& problems);

// The letter a US keyboard and an AZERTY keyboard type at a place (lower
// case), or 0 where either has no letter there.
char UsLetterAt(int keycode);
char AzertyLetterAt(int keycode);
// The place of a letter on AZERTY (any case), or 0: a key event that tells
// no place (no X server, a test's synthetic event) is taken as typed there.
int AzertyPlaceOf(char letter);

}  // namespace zz
