// Moving walls: every wall of the board tries to move, either to a random
// free cell or one cell down and to the right.
#include "core/Game.h"

namespace zz {

namespace {
// Candidates drawn for one wall at one visit of the scan.
constexpr int kWallDraws = 4;
}  // namespace

void Game::ShiftWalls()
{
    // TerrainFree is read while it changes: a wall moved to a cell the scan
    // has still to reach is found there again and moves on.
    for (int x = 1; x <= kCols; ++x) {
        for (int y = 1; y <= kRows; ++y) {
            if (s.TerrainFree[x][y]) continue;

            int tx = 0;
            int ty = 0;
            bool found = false;
            if (s.WallsRandom) {
                for (int draw = 0; draw < kWallDraws && !found; ++draw) {
                    tx = static_cast<int>(ws.Rnd() * kCols) + 1;
                    ty = static_cast<int>(ws.Rnd() * kRows) + 1;
                    found = s.Board[tx][ty];
                }
            } else {
                tx = x % kCols + 1;
                ty = y % kRows + 1;
                found = s.Board[tx][ty];
            }
            if (!found) continue;

            s.TerrainFree[x][y] = true;
            s.TerrainFree[tx][ty] = false;
            s.Board[x][y] = true;
            s.Board[tx][ty] = false;
            PaintFree(XOf(x), YOf(y));
            PaintWall(XOf(tx), YOf(ty));
        }
    }
}

}  // namespace zz
