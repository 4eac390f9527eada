// The player's choices kept from one run to the next: players, level,
// terrain, speed, and the three modes with their periods, shift and
// counters. Each is kept when it is made; a start makes the kept ones again
// through the same handlers as a click; "Réglages de départ" brings back
// the start state and keeps nothing. A game under way is never kept.
#include <charconv>
#include <optional>

#include "core/Game.h"

namespace zz {

namespace {

// One kept choice: its name in the settings, its start value, what it
// takes (for the word on a value it cannot use), the value as it stands,
// and how a value is made again (false: not one it takes).
struct ChoiceSpec {
    Choice id;
    const char* name;
    const char* start;
    const char* takes;
    std::string (*now)(const Game&);
    bool (*make)(Game&, const std::string&);
};

std::optional<int> Whole(const std::string& text)
{
    int v = 0;
    const char* end = text.data() + text.size();
    const auto [at, ec] = std::from_chars(text.data(), end, v);
    if (text.empty() || ec != std::errc() || at != end) return std::nullopt;
    return v;
}

std::optional<bool> Flag(const std::string& text)
{
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

const char* FlagText(bool on) { return on ? "true" : "false"; }

// A check box ticked or not, as a click leaves it.
bool MakeBox(Game& g, Ctl box, void (Game::*click)(), const std::string& text)
{
    const auto on = Flag(text);
    if (!on) return false;
    g.ws.SetValue(box, *on ? 1 : 0);
    (g.*click)();
    return true;
}

// One of a menu's items, as choosing it does.
template <std::size_t N>
bool MakeItem(Game& g, const std::string& text,
              const std::pair<const char*, void (Game::*)()> (&items)[N])
{
    for (const auto& [value, click] : items)
        if (text == value) {
            (g.*click)();
            return true;
        }
    return false;
}

// A counter shown or hidden, its item's mark with it.
bool MakeCounter(Game& g, Ctl label, void (Game::*click)(), const std::string& text)
{
    const auto on = Flag(text);
    if (!on) return false;
    if (g.ws.Visible(label) != *on) (g.*click)();
    return true;
}

std::string Period(std::int16_t seconds) { return std::to_string(seconds); }

constexpr std::pair<const char*, void (Game::*)()> kLevels[] = {{"easy", &Game::mnudubic_Click},
                                                                {"hard", &Game::mnuhard_Click},
                                                                {"weird", &Game::mnuzarbi_Click}};
constexpr std::pair<const char*, void (Game::*)()> kTerrains[] = {{"0", &Game::mnuterrain0_Click},
                                                                  {"1", &Game::mnuterrain1_Click},
                                                                  {"2", &Game::mnuterrain2_Click},
                                                                  {"3", &Game::mnuterrain3_Click}};
constexpr std::pair<const char*, void (Game::*)()> kInversionPeriods[] = {
    {"5", &Game::mnufive_Click}, {"10", &Game::mnuten_Click}, {"15", &Game::mnufifteen_Click}};
constexpr std::pair<const char*, void (Game::*)()> kWallsPeriods[] = {
    {"5", &Game::mnu5w_Click}, {"10", &Game::mnu10w_Click}, {"15", &Game::mnu15w_Click}};
constexpr std::pair<const char*, void (Game::*)()> kFirePeriods[] = {
    {"5", &Game::mnuf5f_Click}, {"10", &Game::mnuf10f_Click}, {"15", &Game::mnuf15f_Click}};
constexpr std::pair<const char*, void (Game::*)()> kShifts[] = {
    {"random", &Game::mnuchangealea_Click}, {"regular", &Game::mnuchangeregular_Click}};

constexpr const char* kPeriods = "5, 10 or 15";
constexpr const char* kFlags = "true or false";

// clang-format off
const ChoiceSpec kChoices[] = {
    {Choice::Players, "players", "1", "1 or 2",
     [](const Game& g) { return std::string(g.s.OnePlayer ? "1" : "2"); },
     [](Game& g, const std::string& t) {
         if (t != "1" && t != "2") return false;
         const bool one = t == "1";
         g.ws.SetValue(one ? Ctl::Option1 : Ctl::Option2, 1);
         g.ws.SetValue(one ? Ctl::Option2 : Ctl::Option1, 0);
         one ? g.Option1_Click() : g.Option2_Click();
         return true;
     }},
    {Choice::Level, "level", "easy", "easy, hard or weird",
     [](const Game& g) {
         return std::string(!g.s.PlanEveryTick ? "easy" : g.s.AlwaysTurn ? "weird" : "hard");
     },
     [](Game& g, const std::string& t) { return MakeItem(g, t, kLevels); }},
    {Choice::Terrain, "terrain", "0", "0, 1, 2 or 3",
     [](const Game& g) { return std::to_string(g.s.Terrain); },
     [](Game& g, const std::string& t) { return MakeItem(g, t, kTerrains); }},
    {Choice::Speed, "speed", "10000", "a whole number from 500 to 30000",
     [](const Game& g) { return std::to_string(g.ws.Value(Ctl::HScroll1)); },
     [](Game& g, const std::string& t) {
         const auto v = Whole(t);
         if (!v || *v < kScrollMin || *v > kScrollMax) return false;
         g.ws.SetValue(Ctl::HScroll1, *v);
         return true;
     }},
    {Choice::InversionOn, "inversion/on", "false", kFlags,
     [](const Game& g) { return std::string(FlagText(g.s.InversionOn)); },
     [](Game& g, const std::string& t) { return MakeBox(g, Ctl::Check1, &Game::Check1_Click, t); }},
    {Choice::InversionPeriod, "inversion/every", "10", kPeriods,
     [](const Game& g) { return Period(g.s.InversionPeriod); },
     [](Game& g, const std::string& t) { return MakeItem(g, t, kInversionPeriods); }},
    {Choice::InversionCounter, "inversion/counter", "false", kFlags,
     [](const Game& g) { return std::string(FlagText(g.ws.Visible(Ctl::Label3))); },
     [](Game& g, const std::string& t) { return MakeCounter(g, Ctl::Label3, &Game::mnusettime_Click, t); }},
    {Choice::WallsOn, "walls/on", "false", kFlags,
     [](const Game& g) { return std::string(FlagText(g.s.WallsOn)); },
     [](Game& g, const std::string& t) { return MakeBox(g, Ctl::Check2, &Game::Check2_Click, t); }},
    {Choice::WallsPeriod, "walls/every", "10", kPeriods,
     [](const Game& g) { return Period(g.s.WallsPeriod); },
     [](Game& g, const std::string& t) { return MakeItem(g, t, kWallsPeriods); }},
    {Choice::WallsShift, "walls/shift", "random", "random or regular",
     [](const Game& g) { return std::string(g.s.WallsRandom ? "random" : "regular"); },
     [](Game& g, const std::string& t) { return MakeItem(g, t, kShifts); }},
    {Choice::WallsCounter, "walls/counter", "false", kFlags,
     [](const Game& g) { return std::string(FlagText(g.ws.Visible(Ctl::Label4))); },
     [](Game& g, const std::string& t) { return MakeCounter(g, Ctl::Label4, &Game::mnuwtime_Click, t); }},
    {Choice::FireOn, "fire/on", "false", kFlags,
     [](const Game& g) { return std::string(FlagText(g.s.FireOn)); },
     [](Game& g, const std::string& t) { return MakeBox(g, Ctl::Check3, &Game::Check3_Click, t); }},
    {Choice::FirePeriod, "fire/every", "10", kPeriods,
     [](const Game& g) { return Period(g.s.FirePeriod); },
     [](Game& g, const std::string& t) { return MakeItem(g, t, kFirePeriods); }},
    {Choice::FireCounter, "fire/counter", "true", kFlags,
     [](const Game& g) { return std::string(FlagText(g.ws.Visible(Ctl::Label8))); },
     [](Game& g, const std::string& t) { return MakeCounter(g, Ctl::Label8, &Game::mnuftime_Click, t); }},
};
// clang-format on

// Made again by their handlers, which keep nothing meanwhile.
struct Applying {
    explicit Applying(bool& f) : flag(f) { flag = true; }
    ~Applying() { flag = false; }
    Applying(const Applying&) = delete;
    Applying& operator=(const Applying&) = delete;
    bool& flag;
};

}  // namespace

void Game::LoadChoices()
{
    const std::map<std::string, std::string> kept = ws.KeptChoices();
    Applying applying(applyingChoices_);
    for (const ChoiceSpec& c : kChoices) {
        const auto it = kept.find(c.name);
        if (it == kept.end()) continue;  // never chosen: as the game starts
        if (!c.make(*this, it->second)) ws.RefuseChoice(c.name, it->second, c.takes);
    }
}

void Game::KeepChoice(Choice id)
{
    if (applyingChoices_) return;
    for (const ChoiceSpec& c : kChoices)
        if (c.id == id) ws.KeepChoice(c.name, c.now(*this));
}

void Game::mnudefaults_Click()
{
    {
        Applying applying(applyingChoices_);
        for (const ChoiceSpec& c : kChoices) c.make(*this, c.start);
    }
    ws.ForgetChoices();
}

void Game::HScroll1_Change() { KeepChoice(Choice::Speed); }

}  // namespace zz
