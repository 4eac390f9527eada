/*
 * Gives the record its start values when the window loads: randomizing, the flame picture, four
 * lives, every timed mode off with a 10-second period, the empty terrain checked, one player, two
 * worms, the colours and the start table.
 */
#include "core/Game.h"

namespace zz {

void Game::Form_Load()
{
    ws.Randomize();
    s.FlamePicture = ws.LoadPicture(1);

    s.Lives = 4;
    s.PlanEveryTick = false;
    s.AlwaysTurn = false;
    s.PauseAsked = false;
    s.InversionOn = false;
    s.InversionPeriod = 10;
    // Off, like its check box: the mode does what Check2 shows.
    s.WallsOn = false;
    s.WallsPeriod = 10;
    s.WallsRandom = true;
    s.FireOn = false;
    s.FirePeriod = 10;

    ws.SetChecked(Ctl::mnuterrain0, true);
    s.Terrain = 0;
    s.OnePlayer = true;

    ws.SetBackColour(Surface::Form1, kWhite);

    for (int w = 1; w <= kMaxWorms; ++w) s.WormColor[w] = kWormColours[w];
    s.WormCount = 2;
    s.StartTable = kStartTable;
}

}  // namespace zz
