// Handlers of the set-up controls and of the "Niveau" and "Modes" menus:
// they record the player's choice and move the check marks, and keep the
// choice for the next start (shell/Choices.cpp).
#include <span>
#include <utility>

#include "core/Game.h"

namespace zz {

namespace {

// A menu item that picks one value of a setting: what it records, and the
// items of its group, whose check marks move together onto the chosen one.
struct MenuChoice {
    Ctl item;
    std::span<const Ctl> group;
    void (*record)(GameState&);
    Choice kept;
};

constexpr Ctl kLevels[] = {Ctl::mnuhard, Ctl::mnudubic, Ctl::mnuzarbi};
constexpr Ctl kInversionPeriods[] = {Ctl::mnufifteen, Ctl::mnufive, Ctl::mnuten};
constexpr Ctl kWallsPeriods[] = {Ctl::mnu10w, Ctl::mnu15w, Ctl::mnu5w};
constexpr Ctl kFirePeriods[] = {Ctl::mnuf5f, Ctl::mnuf10f, Ctl::mnuf15f};
constexpr Ctl kWallShifts[] = {Ctl::mnuchangealea, Ctl::mnuchangeregular};

// clang-format off
constexpr MenuChoice kMenuChoices[] = {
    {Ctl::mnudubic,         kLevels,           [](GameState& s) { s.PlanEveryTick = false; s.AlwaysTurn = false; }, Choice::Level},
    {Ctl::mnuhard,          kLevels,           [](GameState& s) { s.PlanEveryTick = true;  s.AlwaysTurn = false; }, Choice::Level},
    {Ctl::mnuzarbi,         kLevels,           [](GameState& s) { s.PlanEveryTick = true;  s.AlwaysTurn = true; }, Choice::Level},
    {Ctl::mnufive,          kInversionPeriods, [](GameState& s) { s.InversionPeriod = 5; }, Choice::InversionPeriod},
    {Ctl::mnuten,           kInversionPeriods, [](GameState& s) { s.InversionPeriod = 10; }, Choice::InversionPeriod},
    {Ctl::mnufifteen,       kInversionPeriods, [](GameState& s) { s.InversionPeriod = 15; }, Choice::InversionPeriod},
    {Ctl::mnu5w,            kWallsPeriods,     [](GameState& s) { s.WallsPeriod = 5; }, Choice::WallsPeriod},
    {Ctl::mnu10w,           kWallsPeriods,     [](GameState& s) { s.WallsPeriod = 10; }, Choice::WallsPeriod},
    {Ctl::mnu15w,           kWallsPeriods,     [](GameState& s) { s.WallsPeriod = 15; }, Choice::WallsPeriod},
    {Ctl::mnuf5f,           kFirePeriods,      [](GameState& s) { s.FirePeriod = 5; }, Choice::FirePeriod},
    {Ctl::mnuf10f,          kFirePeriods,      [](GameState& s) { s.FirePeriod = 10; }, Choice::FirePeriod},
    {Ctl::mnuf15f,          kFirePeriods,      [](GameState& s) { s.FirePeriod = 15; }, Choice::FirePeriod},
    {Ctl::mnuchangealea,    kWallShifts,       [](GameState& s) { s.WallsRandom = true; }, Choice::WallsShift},
    {Ctl::mnuchangeregular, kWallShifts,       [](GameState& s) { s.WallsRandom = false; }, Choice::WallsShift},
};
// clang-format on

// Records the choice of `item` and moves its group's check mark onto it.
void Choose(Game& g, Ctl item)
{
    for (const MenuChoice& m : kMenuChoices) {
        if (m.item != item) continue;
        m.record(g.s);
        for (Ctl c : m.group) g.ws.SetChecked(c, c == item);
        g.KeepChoice(m.kept);
        return;
    }
}

// A check box's value after the click: 1 sets the flag, 0 clears it, and
// anything else (greyed) leaves it.
void FollowBox(WindowServices& ws, Ctl box, bool& flag)
{
    const int v = ws.Value(box);
    if (v == 1)
        flag = true;
    else if (v == 0)
        flag = false;
}

void ToggleCounter(WindowServices& ws, Ctl label, Ctl item)
{
    ws.SetVisible(label, !ws.Visible(label));
    ws.SetChecked(item, !ws.Checked(item));
}
}  // namespace

// Each choice is kept as soon as it is made.
void Game::Check1_Click()
{
    FollowBox(ws, Ctl::Check1, s.InversionOn);
    KeepChoice(Choice::InversionOn);
}
void Game::Check2_Click()
{
    FollowBox(ws, Ctl::Check2, s.WallsOn);
    KeepChoice(Choice::WallsOn);
}
void Game::Check3_Click()
{
    FollowBox(ws, Ctl::Check3, s.FireOn);
    KeepChoice(Choice::FireOn);
}

void Game::Option1_Click()
{
    s.OnePlayer = true;
    KeepChoice(Choice::Players);
}
void Game::Option2_Click()
{
    s.OnePlayer = false;
    KeepChoice(Choice::Players);
}

void Game::mnudubic_Click() { Choose(*this, Ctl::mnudubic); }
void Game::mnuhard_Click() { Choose(*this, Ctl::mnuhard); }
void Game::mnuzarbi_Click() { Choose(*this, Ctl::mnuzarbi); }
void Game::mnufive_Click() { Choose(*this, Ctl::mnufive); }
void Game::mnuten_Click() { Choose(*this, Ctl::mnuten); }
void Game::mnufifteen_Click() { Choose(*this, Ctl::mnufifteen); }
void Game::mnu5w_Click() { Choose(*this, Ctl::mnu5w); }
void Game::mnu10w_Click() { Choose(*this, Ctl::mnu10w); }
void Game::mnu15w_Click() { Choose(*this, Ctl::mnu15w); }
void Game::mnuf5f_Click() { Choose(*this, Ctl::mnuf5f); }
void Game::mnuf10f_Click() { Choose(*this, Ctl::mnuf10f); }
void Game::mnuf15f_Click() { Choose(*this, Ctl::mnuf15f); }
void Game::mnuchangealea_Click() { Choose(*this, Ctl::mnuchangealea); }
void Game::mnuchangeregular_Click() { Choose(*this, Ctl::mnuchangeregular); }

void Game::mnusettime_Click()
{
    ToggleCounter(ws, Ctl::Label3, Ctl::mnusettime);
    KeepChoice(Choice::InversionCounter);
}
void Game::mnuwtime_Click()
{
    ToggleCounter(ws, Ctl::Label4, Ctl::mnuwtime);
    KeepChoice(Choice::WallsCounter);
}
void Game::mnuftime_Click()
{
    ToggleCounter(ws, Ctl::Label8, Ctl::mnuftime);
    KeepChoice(Choice::FireCounter);
}

void Game::Click(Ctl c)
{
    // clang-format off
    // The handlers that are not menu choices.
    static constexpr std::pair<Ctl, void (Game::*)()> kHandlers[] = {
        {Ctl::Check1,      &Game::Check1_Click},
        {Ctl::Check2,      &Game::Check2_Click},
        {Ctl::Check3,      &Game::Check3_Click},
        {Ctl::Option1,     &Game::Option1_Click},
        {Ctl::Option2,     &Game::Option2_Click},
        {Ctl::Command1,    &Game::Command1_Click},
        {Ctl::mnunewgame,  &Game::mnunewgame_Click},
        {Ctl::mnurules,    &Game::mnurules_Click},
        {Ctl::mnuquit,     &Game::mnuquit_Click},
        {Ctl::mnuterrain0, &Game::mnuterrain0_Click},
        {Ctl::mnuterrain1, &Game::mnuterrain1_Click},
        {Ctl::mnuterrain2, &Game::mnuterrain2_Click},
        {Ctl::mnuterrain3, &Game::mnuterrain3_Click},
        {Ctl::mnusettime,  &Game::mnusettime_Click},
        {Ctl::mnuwtime,    &Game::mnuwtime_Click},
        {Ctl::mnuftime,    &Game::mnuftime_Click},
        {Ctl::mnudefaults, &Game::mnudefaults_Click},
        {Ctl::HScroll1,    &Game::HScroll1_Change},
    };
    // clang-format on
    for (const MenuChoice& m : kMenuChoices)
        if (m.item == c) return Choose(*this, c);
    for (const auto& [ctl, handler] : kHandlers)
        if (ctl == c) return (this->*handler)();
}

}  // namespace zz
