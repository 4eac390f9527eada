// The platform layer's choices, as pure functions: which keys are the
// game's in a keyboard layout and what the layout calls them (the X11
// keymap feeds it the server's mapping; tests/xvfb/test_layouts.sh presses
// the keys for real), the chosen keys as the settings keep them, which Qt
// platform the game asks for in a desktop's environment, and which
// catalogue a player's languages get.
#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <vector>

#include "qt/AppSetup.h"
#include "qt/Language.h"
#include "qt/input/KeyLayout.h"
#include "qt/input/KeyPlaces.h"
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

// The codes each game key reads, by its virtual-key code.
std::vector<int> CodesOf(const std::vector<std::vector<int>>& keys, int vkCode)
{
    for (std::size_t i = 0; i < kGameKeys.size(); ++i)
        if (kGameKeys[i] == vkCode) return keys[i];
    return {-1};
}

TEST(KeyLayout, TheWaysArePlacesWhateverTheLayoutTypesThere)
{
    const struct {
        const char* name;
        KeyboardLayout layout;
        int group;
    } kCases[] = {
        {"us", Layout({kUs}), 0},
        {"fr: AZERTY", Layout({kFr}), 0},
        {"de: QWERTZ", Layout({kDe}), 0},
        {"dvorak", Layout({kDvorak}), 0},
        {"us,fr with French active", Layout({kUs, kFr}), 1},
        {"us,ru with Russian active", Layout({kUs, kCyrillic}), 1},
        {"ru alone", Layout({kCyrillic}), 0},
        {"a keyboard with no symbols", KeyboardLayout{}, 0},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto keys = ResolveGameKeys(c.layout, c.group, kGameKeys, KeyPlaces::Defaults());
        ASSERT_EQ(keys.size(), kGameKeys.size());
        // Green: the cross where AZERTY has Z, Q, S and D.
        EXPECT_EQ(CodesOf(keys, vk::Z), std::vector<int>{25});
        EXPECT_EQ(CodesOf(keys, vk::Q), std::vector<int>{38});
        EXPECT_EQ(CodesOf(keys, vk::S), std::vector<int>{39});
        EXPECT_EQ(CodesOf(keys, vk::D), std::vector<int>{40});
        EXPECT_EQ(CodesOf(keys, vk::Escape), std::vector<int>{9});
        EXPECT_EQ(CodesOf(keys, vk::Left), std::vector<int>{113});
        EXPECT_EQ(CodesOf(keys, vk::Up), std::vector<int>{111});
        EXPECT_EQ(CodesOf(keys, vk::Right), std::vector<int>{114});
        EXPECT_EQ(CodesOf(keys, vk::Down), std::vector<int>{116});
    }
}

TEST(KeyLayout, EscapeIsWhatTypesItSaveAPlaceInUse)
{
    KeyboardLayout layout = Layout({kUs});
    layout.keys[66].groups = {{0xff1b, 0}};  // Caps Lock made a second Escape
    KeyPlaces places = KeyPlaces::Defaults();
    EXPECT_EQ(CodesOf(ResolveGameKeys(layout, 0, kGameKeys, places), vk::Escape),
              (std::vector<int>{9, 66}));
    places.Set(Player::Green, Way::Up, 66);  // a player's chosen key there
    const auto keys = ResolveGameKeys(layout, 0, kGameKeys, places);
    EXPECT_EQ(CodesOf(keys, vk::Escape), std::vector<int>{9});
    EXPECT_EQ(CodesOf(keys, vk::Z), std::vector<int>{66});
    // A layout with no Escape at all: its usual place.
    EXPECT_EQ(CodesOf(ResolveGameKeys(KeyboardLayout{}, 0, kGameKeys, places), vk::Escape),
              std::vector<int>{9});
    // A place no keyboard has (a setting written by hand) is none: the X
    // keyboard indexes its codes by them.
    places.Set(Player::Blue, Way::Left, 300);
    places.Set(Player::Green, Way::Up, -4);
    for (const auto& codes : ResolveGameKeys(layout, 0, kGameKeys, places))
        for (int code : codes) EXPECT_TRUE(code > 0 && code < KeyboardLayout::kKeyCodes) << code;
}

TEST(KeyLayout, APlaceIsNamedByTheLetterTheLayoutTypesThereInLatin)
{
    const struct {
        const char* name;
        KeyboardLayout layout;
        int group;
        std::string up, left, down, right;  // the green worm's, as named
    } kCases[] = {
        {"us", Layout({kUs}), 0, "w", "a", "s", "d"},
        {"fr", Layout({kFr}), 0, "z", "q", "s", "d"},
        {"de", Layout({kDe}), 0, "w", "a", "s", "d"},
        {"dvorak", Layout({kDvorak}), 0, ",", "a", "o", "e"},
        {"us,fr with French active", Layout({kUs, kFr}), 1, "z", "q", "s", "d"},
        {"us,fr with US active", Layout({kUs, kFr}), 0, "w", "a", "s", "d"},
        // No Latin letters in the active group: the setting's Latin layout ...
        {"fr,ru with Russian active", Layout({kFr, kCyrillic}), 1, "z", "q", "s", "d"},
        {"ru,de with Russian active", Layout({kCyrillic, kDe}), 0, "w", "a", "s", "d"},
        // ... else a US keyboard's letters.
        {"ru alone", Layout({kCyrillic}), 0, "w", "a", "s", "d"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto name = [&](int code) {
            return std::string(1, static_cast<char>(NameSymbol(c.layout, c.group, code)));
        };
        EXPECT_EQ(name(25), c.up);
        EXPECT_EQ(name(38), c.left);
        EXPECT_EQ(name(39), c.down);
        EXPECT_EQ(name(40), c.right);
    }
    EXPECT_EQ(NameSymbol(KeyboardLayout{}, 0, 25), 0u) << "nothing there, nothing to name";
    EXPECT_EQ(NameSymbol(Layout({kUs}), 0, 113), 0xff51u) << "the arrow is its own name";
}

TEST(KeyPlaces, ABindingTakenElsewhereIsSwappedNeverHeldTwice)
{
    KeyPlaces places = KeyPlaces::Defaults();
    // Green's up onto blue's Up arrow: blue's up takes green's old place.
    const auto swapped = places.Bind(Player::Green, Way::Up, 111);
    ASSERT_TRUE(swapped.has_value());
    EXPECT_EQ(swapped->first, Player::Blue);
    EXPECT_EQ(swapped->second, Way::Up);
    EXPECT_EQ(places.At(Player::Green, Way::Up), 111);
    EXPECT_EQ(places.At(Player::Blue, Way::Up), 25);
    // A free place: nothing swapped.
    EXPECT_FALSE(places.Bind(Player::Blue, Way::Left, 80).has_value());
    EXPECT_EQ(places.At(Player::Blue, Way::Left), 80);
    // Bound to its own place again: nothing moves.
    EXPECT_FALSE(places.Bind(Player::Blue, Way::Left, 80).has_value());
}

TEST(KeyPlaces, SettingsAreReadForWhatTheyCanGiveAndTheRestIsDefault)
{
    using Text = std::array<std::optional<std::string>, 8>;
    const KeyPlaces d = KeyPlaces::Defaults();
    const auto slot = [](Player p, Way w) { return KeyPlaces::Slot(p, w); };
    const auto with = [&](std::initializer_list<std::pair<std::size_t, const char*>> entries) {
        Text t;
        for (auto [i, v] : entries) t[i] = v;
        return t;
    };
    KeyPlaces chosen = d;
    chosen.Set(Player::Green, Way::Up, 80);
    KeyPlaces swapped = d;
    swapped.Set(Player::Green, Way::Up, 111);
    swapped.Set(Player::Blue, Way::Up, 25);
    const struct {
        const char* name;
        Text text;
        KeyPlaces want;
        std::size_t problems;
    } kCases[] = {
        {"nothing kept", Text{}, d, 0},
        {"one chosen key", with({{slot(Player::Green, Way::Up), "80"}}), chosen, 0},
        {"a swap kept whole",
         with({{slot(Player::Green, Way::Up), "111"}, {slot(Player::Blue, Way::Up), "25"}}),
         swapped, 0},
        {"empty", with({{slot(Player::Green, Way::Up), ""}}), d, 1},
        {"nonsense", with({{slot(Player::Green, Way::Up), "W"}}), d, 1},
        {"a number then more", with({{slot(Player::Green, Way::Up), "80x"}}), d, 1},
        {"below the key codes", with({{slot(Player::Green, Way::Up), "7"}}), d, 1},
        {"past the key codes", with({{slot(Player::Green, Way::Up), "256"}}), d, 1},
        {"negative", with({{slot(Player::Green, Way::Up), "-25"}}), d, 1},
        {"huge", with({{slot(Player::Green, Way::Up), "99999999999999999999"}}), d, 1},
        {"one key bound twice",
         with({{slot(Player::Green, Way::Up), "80"}, {slot(Player::Blue, Way::Down), "80"}}), d, 1},
        {"a chosen key on another's default", with({{slot(Player::Green, Way::Up), "111"}}), d, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> problems;
        EXPECT_EQ(ReadPlaces(c.text, problems), c.want);
        EXPECT_EQ(problems.size(), c.problems);
    }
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
// without it) gives way to the next language the player reads, and English
// comes after the last.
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
        {{"ja-JP", "fr-CA", "de-DE"}, today, "fr"},
        // A desktop whose languages have no catalogue reads English, as the
        // menu entry's untranslated texts are; French without English.
        {{"de-DE", "ja-JP"}, {"en", "es"}, "en"},
        {{"nl-NL"}, today, "en"},
        {{"ja-JP"}, {"de", "es"}, "fr"},
        {{"C"}, today, "fr"},
        {{}, today, "fr"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(
            ("languages " + c.uiLanguages.join(' ') + ", catalogues " + c.catalogues.join(' '))
                .toStdString());
        EXPECT_EQ(ChooseLanguage(c.uiLanguages, c.catalogues).toStdString(), c.language);
    }
}

}  // namespace
