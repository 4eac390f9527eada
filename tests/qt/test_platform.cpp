// The platform layer's choices, as pure functions: which keys are Q, Z, D
// and S in a keyboard layout (the X11 keymap feeds it the server's mapping;
// tests/xvfb/test_layouts.sh presses the keys for real), which Qt platform
// the game asks for in a desktop's environment, and which catalogue a
// player's languages get.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "qt/AppSetup.h"
#include "qt/Language.h"
#include "qt/input/KeyLayout.h"
#include "qt/input/KeyState.h"

using namespace zz;

namespace {

// --- keyboard layouts

// One layout group, by the letters of its three letter rows, from the key
// at the US Q, A and Z places on. '*' stands for a letter of another script
// (Cyrillic, Greek); every other character is its own keysym.
struct Group {
    const char* top;
    const char* middle;
    const char* bottom;
};
constexpr Group kUs{"qwertyuiop", "asdfghjkl;'", "zxcvbnm,./"};
constexpr Group kFr{"azertyuiop", "qsdfghjklm", "wxcvbn,;:!"};
constexpr Group kDe{"qwertzuiop", "asdfghjkl", "yxcvbnm"};
constexpr Group kDvorak{"',.pyfgcrl", "aoeuidhtns", ";qjkxbmwvz"};
constexpr Group kCyrillic{"**********", "***********", "*********"};
constexpr Group kNoQ{"zwertyuiop", "asdfghjkl", "*xcvbnm"};  // no Q, Z at the US Q place

KeyboardLayout Layout(std::initializer_list<Group> groups)
{
    KeyboardLayout layout;
    Keysym other = 0x6c0;  // Cyrillic keysyms, one per key
    for (const Group& g : groups) {
        const struct {
            const char* letters;
            int first;  // key code of the row's first letter key
        } rows[] = {{g.top, 24}, {g.middle, 38}, {g.bottom, 52}};
        for (const auto& row : rows)
            for (int i = 0; row.letters[i] != '\0'; ++i) {
                const char c = row.letters[i];
                const Keysym sym = c == '*' ? other++ : static_cast<Keysym>(c);
                layout.keys[static_cast<std::size_t>(row.first + i)].groups.push_back({sym, 0});
            }
        // Escape and the arrows, where every layout has them.
        for (const auto& [code, sym] :
             {std::pair{9, 0xff1bu}, std::pair{113, 0xff51u}, std::pair{111, 0xff52u},
              std::pair{114, 0xff53u}, std::pair{116, 0xff54u}})
            layout.keys[static_cast<std::size_t>(code)].groups.push_back({sym, 0});
    }
    return layout;
}

TEST(KeyLayout, QZDSAreTheKeysThatTypeThemInTheActiveGroup)
{
    using Codes = std::vector<int>;
    struct Case {
        const char* name;
        KeyboardLayout layout;
        int group;
        Codes q, z, d, s;
    };
    const Case kCases[] = {
        {"us", Layout({kUs}), 0, {24}, {52}, {40}, {39}},
        {"fr: AZERTY", Layout({kFr}), 0, {38}, {25}, {40}, {39}},
        {"de: QWERTZ", Layout({kDe}), 0, {24}, {29}, {40}, {39}},
        {"dvorak", Layout({kDvorak}), 0, {53}, {61}, {43}, {47}},
        {"us,fr with French active", Layout({kUs, kFr}), 1, {38}, {25}, {40}, {39}},
        {"us,fr with US active", Layout({kUs, kFr}), 0, {24}, {52}, {40}, {39}},
        {"a group past the keys' own wraps round", Layout({kUs, kFr}), 2, {24}, {52}, {40}, {39}},
        // No Latin letters in the active group: the setting's Latin layout.
        {"us,ru with Russian active", Layout({kUs, kCyrillic}), 1, {24}, {52}, {40}, {39}},
        {"fr,ru with Russian active", Layout({kFr, kCyrillic}), 1, {38}, {25}, {40}, {39}},
        {"ru,de with Russian active", Layout({kCyrillic, kDe}), 0, {24}, {29}, {40}, {39}},
        // None at all: the US places.
        {"ru alone", Layout({kCyrillic}), 0, {24}, {52}, {40}, {39}},
        {"a keyboard with no symbols", KeyboardLayout{}, 0, {24}, {52}, {40}, {39}},
        // A key is never two game keys: Z holds the US Q place, Q has none.
        {"a layout without Q", Layout({kNoQ}), 0, {}, {24}, {40}, {39}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto keys = ResolveGameKeys(c.layout, c.group, kGameKeys);
        ASSERT_EQ(keys.size(), kGameKeys.size());
        const auto of = [&](int vkCode) {
            for (std::size_t i = 0; i < kGameKeys.size(); ++i)
                if (kGameKeys[i] == vkCode) return keys[i];
            return Codes{-1};
        };
        EXPECT_EQ(of(vk::Q), c.q);
        EXPECT_EQ(of(vk::Z), c.z);
        EXPECT_EQ(of(vk::D), c.d);
        EXPECT_EQ(of(vk::S), c.s);
        // Escape and the arrows stay where they are.
        EXPECT_EQ(of(vk::Escape), Codes{9});
        EXPECT_EQ(of(vk::Left), Codes{113});
        EXPECT_EQ(of(vk::Up), Codes{111});
        EXPECT_EQ(of(vk::Right), Codes{114});
        EXPECT_EQ(of(vk::Down), Codes{116});
    }
}

TEST(KeyLayout, AKeyTypingALetterInEitherCaseOrTwiceCounts)
{
    KeyboardLayout layout = Layout({kUs});
    layout.keys[24].groups[0] = {'Q', 0};   // a keymap that lists only the capital
    layout.keys[94].groups = {{'z', 'Z'}};  // a second Z (the ISO key by the left Shift)
    const auto keys = ResolveGameKeys(layout, 0, std::vector<int>{vk::Q, vk::Z});
    EXPECT_EQ(keys[0], std::vector<int>{24});
    EXPECT_EQ(keys[1], (std::vector<int>{52, 94}));
}

TEST(KeyLayout, OutOfRangeGroupsFollowTheKeysOwnRule)
{
    KeySymbols key;
    key.groups = {{'a', 0}, {'b', 0}};
    const struct {
        KeySymbols::OutOfRange rule;
        int redirect, group;
        Keysym plain;
    } kCases[] = {
        {KeySymbols::OutOfRange::Wrap, 0, 3, 'b'},
        {KeySymbols::OutOfRange::Clamp, 0, 3, 'b'},
        {KeySymbols::OutOfRange::Clamp, 0, 2, 'b'},
        {KeySymbols::OutOfRange::Redirect, 0, 3, 'a'},
        {KeySymbols::OutOfRange::Redirect, 5, 3, 'a'},  // a redirect past the groups: the first
        {KeySymbols::OutOfRange::Wrap, 0, 1, 'b'},      // in range: the group itself
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.group);
        key.outOfRange = c.rule;
        key.redirectGroup = c.redirect;
        EXPECT_EQ(key.Plain(c.group), c.plain);
    }
    EXPECT_EQ(KeySymbols{}.Plain(0), 0u);
}

// --- the Qt platform

TEST(PlatformChoice, AnXDisplayWinsUnlessTheUserChose)
{
    struct Case {
        DisplayEnvironment env;  // QT_QPA_PLATFORM, WAYLAND_DISPLAY, DISPLAY, XDG_SESSION_TYPE
        const char* platform;
    };
    const Case kCases[] = {
        // Wayland desktops: with XWayland, X11 for the live keymap.
        {{"", "wayland-0", ":0", "wayland"}, "xcb;wayland"},
        {{"", "wayland-0", ":1", ""}, "xcb;wayland"},
        {{"", "wayland-0", "", "wayland"}, "wayland"},
        {{"", "wayland-0", "", ""}, "wayland"},
        {{"", "", "", "wayland"}, "wayland"},
        // X11 desktops, and a session that calls itself Wayland with only X.
        {{"", "", ":0", "x11"}, "xcb"},
        {{"", "", ":0", ""}, "xcb"},
        {{"", "", ":0", "wayland"}, "xcb"},
        // No display at all: Qt's own choice (and its own error).
        {{"", "", "", ""}, ""},
        {{"", "", "", "x11"}, ""},
        {{"", "", "", "tty"}, ""},
        // The user's choice stands.
        {{"wayland", "wayland-0", ":0", "wayland"}, ""},
        {{"xcb", "wayland-0", "", "wayland"}, ""},
        {{"offscreen", "", "", ""}, ""},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE("QT_QPA_PLATFORM=" + c.env.qtPlatform +
                     " WAYLAND_DISPLAY=" + c.env.waylandDisplay + " DISPLAY=" + c.env.display +
                     " XDG_SESSION_TYPE=" + c.env.sessionType);
        EXPECT_EQ(ChooseQtPlatform(c.env), c.platform);
    }
}

// --- the language

// One catalogue a language serves every country of it; a second variant,
// named with its country, serves that country alone. A language whose
// catalogue is missing (or does not load: InstallLanguage then asks again
// without it) gives way to the next language the player reads.
TEST(LanguageChoice, OneVariantServesEveryCountryUntilASecondComes)
{
    struct Case {
        QStringList uiLanguages;
        QStringList catalogues;
        const char* language;
    };
    const QStringList today{"de", "en", "es", "it", "pt_BR"};
    const Case kCases[] = {
        {{"es-MX"}, today, "es"},
        {{"es-ES"}, today, "es"},
        {{"pt-PT"}, today, "pt_BR"},
        {{"pt"}, today, "pt_BR"},
        {{"es-MX"}, {"es", "es_MX"}, "es_MX"},
        {{"es-AR"}, {"es", "es_MX"}, "es"},
        {{"pt-PT"}, {"pt_BR", "pt_PT"}, "pt_PT"},
        {{"pt-BR"}, {"pt_BR", "pt_PT"}, "pt_BR"},
        {{"de-DE", "it-IT", "en-US"}, {"en", "es", "it"}, "it"},
        {{"de-DE", "ja-JP"}, {"en", "es"}, "fr"},
        {{"ja-JP", "fr-CA", "de-DE"}, today, "fr"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(
            ("languages " + c.uiLanguages.join(' ') + ", catalogues " + c.catalogues.join(' '))
                .toStdString());
        EXPECT_EQ(ChooseLanguage(c.uiLanguages, c.catalogues).toStdString(), c.language);
    }
}

}  // namespace
