// The texts the player reads are the game's own French. ZZ_TR marks one so
// that Qt's lupdate collects it into the catalogues (it is told that ZZ_TR
// is QT_TR_NOOP); the window layer looks the text up in the player's
// language where it reaches the screen. Marked texts stand at namespace
// scope, so that every one of them falls in the catalogues' context "zz".
#pragma once

#include <array>
#include <string>
#include <string_view>

#define ZZ_TR(text) text

namespace zz {

inline constexpr char kTextContext[] = "zz";

// lupdate takes a marked text in a declaration whose type is spelt std::...
// for one of namespace std: the marked texts use these names instead.
using TextView = std::string_view;
template <typename T, std::size_t N>
using TextTable = std::array<T, N>;

// The texts the game completes with a number: "%1" stands for it.
inline constexpr TextView kLivesLeftOne = ZZ_TR("il te reste %1 vie");
inline constexpr TextView kLivesLeftMany = ZZ_TR("il te reste %1 vies");
inline constexpr TextView kNextLevel = ZZ_TR("Appuie sur Jouer pour passer au niveau %1 !");
inline constexpr TextTable<TextView, 3> kNumberedTexts{kLivesLeftOne, kLivesLeftMany, kNextLevel};

inline std::string WithNumber(std::string_view text, long long number)
{
    std::string out(text);
    if (const auto at = out.find("%1"); at != std::string::npos)
        out.replace(at, 2, std::to_string(number));
    return out;
}

}  // namespace zz
