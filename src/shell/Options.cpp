// Handlers of the set-up controls and of the "Niveau" and "Modes" menus:
// they record the player's choice and move the check marks, nothing more.
#include "core/Game.h"

namespace zz {

namespace {
// Moves the check mark of a group of menu items onto `chosen`.
void CheckOnly(WindowServices& ws, std::initializer_list<Ctl> group, Ctl chosen)
{
    for (Ctl c : group) ws.SetChecked(c, c == chosen);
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

void Game::Check1_Click() { FollowBox(ws, Ctl::Check1, s.InversionOn); }
void Game::Check2_Click() { FollowBox(ws, Ctl::Check2, s.WallsOn); }
void Game::Check3_Click() { FollowBox(ws, Ctl::Check3, s.FireOn); }

void Game::Option1_Click() { s.OnePlayer = true; }
void Game::Option2_Click() { s.OnePlayer = false; }

void Game::mnudubic_Click()
{
    s.PlanEveryTick = false;
    s.AlwaysTurn = false;
    CheckOnly(ws, {Ctl::mnuhard, Ctl::mnudubic, Ctl::mnuzarbi}, Ctl::mnudubic);
}
void Game::mnuhard_Click()
{
    s.PlanEveryTick = true;
    s.AlwaysTurn = false;
    CheckOnly(ws, {Ctl::mnuhard, Ctl::mnudubic, Ctl::mnuzarbi}, Ctl::mnuhard);
}
void Game::mnuzarbi_Click()
{
    s.PlanEveryTick = true;
    s.AlwaysTurn = true;
    CheckOnly(ws, {Ctl::mnuhard, Ctl::mnudubic, Ctl::mnuzarbi}, Ctl::mnuzarbi);
}

void Game::mnufive_Click()
{
    s.InversionPeriod = 5;
    CheckOnly(ws, {Ctl::mnufifteen, Ctl::mnufive, Ctl::mnuten}, Ctl::mnufive);
}
void Game::mnuten_Click()
{
    s.InversionPeriod = 10;
    CheckOnly(ws, {Ctl::mnufifteen, Ctl::mnufive, Ctl::mnuten}, Ctl::mnuten);
}
void Game::mnufifteen_Click()
{
    s.InversionPeriod = 15;
    CheckOnly(ws, {Ctl::mnufifteen, Ctl::mnufive, Ctl::mnuten}, Ctl::mnufifteen);
}

void Game::mnu5w_Click()
{
    s.WallsPeriod = 5;
    CheckOnly(ws, {Ctl::mnu10w, Ctl::mnu15w, Ctl::mnu5w}, Ctl::mnu5w);
}
void Game::mnu10w_Click()
{
    s.WallsPeriod = 10;
    CheckOnly(ws, {Ctl::mnu10w, Ctl::mnu15w, Ctl::mnu5w}, Ctl::mnu10w);
}
void Game::mnu15w_Click()
{
    s.WallsPeriod = 15;
    CheckOnly(ws, {Ctl::mnu10w, Ctl::mnu15w, Ctl::mnu5w}, Ctl::mnu15w);
}

void Game::mnuf5f_Click()
{
    CheckOnly(ws, {Ctl::mnuf5f, Ctl::mnuf10f, Ctl::mnuf15f}, Ctl::mnuf5f);
    s.FirePeriod = 5;
}
void Game::mnuf10f_Click()
{
    CheckOnly(ws, {Ctl::mnuf5f, Ctl::mnuf10f, Ctl::mnuf15f}, Ctl::mnuf10f);
    s.FirePeriod = 10;
}
void Game::mnuf15f_Click()
{
    CheckOnly(ws, {Ctl::mnuf5f, Ctl::mnuf10f, Ctl::mnuf15f}, Ctl::mnuf15f);
    s.FirePeriod = 15;
}

void Game::mnuchangealea_Click()
{
    CheckOnly(ws, {Ctl::mnuchangealea, Ctl::mnuchangeregular}, Ctl::mnuchangealea);
    s.WallsRandom = true;
}
void Game::mnuchangeregular_Click()
{
    CheckOnly(ws, {Ctl::mnuchangealea, Ctl::mnuchangeregular}, Ctl::mnuchangeregular);
    s.WallsRandom = false;
}

void Game::mnusettime_Click() { ToggleCounter(ws, Ctl::Label3, Ctl::mnusettime); }
void Game::mnuwtime_Click() { ToggleCounter(ws, Ctl::Label4, Ctl::mnuwtime); }
void Game::mnuftime_Click() { ToggleCounter(ws, Ctl::Label8, Ctl::mnuftime); }

void Game::Click(Ctl c)
{
    switch (c) {
        case Ctl::Check1:
            Check1_Click();
            break;
        case Ctl::Check2:
            Check2_Click();
            break;
        case Ctl::Check3:
            Check3_Click();
            break;
        case Ctl::Option1:
            Option1_Click();
            break;
        case Ctl::Option2:
            Option2_Click();
            break;
        case Ctl::Command1:
            Command1_Click();
            break;
        case Ctl::mnunewgame:
            mnunewgame_Click();
            break;
        case Ctl::mnurules:
            mnurules_Click();
            break;
        case Ctl::mnuquit:
            mnuquit_Click();
            break;
        case Ctl::mnuterrain0:
            mnuterrain0_Click();
            break;
        case Ctl::mnuterrain1:
            mnuterrain1_Click();
            break;
        case Ctl::mnuterrain2:
            mnuterrain2_Click();
            break;
        case Ctl::mnuterrain3:
            mnuterrain3_Click();
            break;
        case Ctl::mnudubic:
            mnudubic_Click();
            break;
        case Ctl::mnuhard:
            mnuhard_Click();
            break;
        case Ctl::mnuzarbi:
            mnuzarbi_Click();
            break;
        case Ctl::mnufive:
            mnufive_Click();
            break;
        case Ctl::mnuten:
            mnuten_Click();
            break;
        case Ctl::mnufifteen:
            mnufifteen_Click();
            break;
        case Ctl::mnusettime:
            mnusettime_Click();
            break;
        case Ctl::mnu5w:
            mnu5w_Click();
            break;
        case Ctl::mnu10w:
            mnu10w_Click();
            break;
        case Ctl::mnu15w:
            mnu15w_Click();
            break;
        case Ctl::mnuwtime:
            mnuwtime_Click();
            break;
        case Ctl::mnuchangealea:
            mnuchangealea_Click();
            break;
        case Ctl::mnuchangeregular:
            mnuchangeregular_Click();
            break;
        case Ctl::mnuf5f:
            mnuf5f_Click();
            break;
        case Ctl::mnuf10f:
            mnuf10f_Click();
            break;
        case Ctl::mnuf15f:
            mnuf15f_Click();
            break;
        case Ctl::mnuftime:
            mnuftime_Click();
            break;
        default:
            break;
    }
}

}  // namespace zz
