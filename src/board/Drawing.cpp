/*
 * Paints board cells on Picture1, each at its top-left pixel corner, as free, wall, head, body or
 * flame, draws whole worms, and clears one cell. ClearCell frees a wall cell in TerrainFree alone;
 * on a free cell it cuts the first living worm found there, from that segment to its tail.
 */
#include <cmath>

#include "core/Game.h"

namespace zz {

namespace {
Colour ColourOf(double value) { return static_cast<Colour>(std::lround(value)); }
}  // namespace

void Game::PaintFree(int x, int y)
{
    ws.FillBox(Surface::Picture1, x, y, x + kCell, y + kCell, kWhite);
}

void Game::PaintWall(int x, int y)
{
    ws.FillBox(Surface::Picture1, x, y, x + kCell, y + kCell, kBlack);
}

void Game::PaintHead(int x, int y, int w)
{
    ws.FillBox(Surface::Picture1, x, y, x + kCell, y + kCell, kBlack);
    // A black cell with the worm's colour in a 10-pixel square, inset by 5.
    ws.FillBox(Surface::Picture1, x + 5, y + 5, x + 15, y + 15, ColourOf(s.WormColor[w]));
}

void Game::PaintBody(int x, int y, int w)
{
    ws.FillBox(Surface::Picture1, x, y, x + kCell, y + kCell, ColourOf(s.WormColor[w]));
    ws.BoxOutline(Surface::Picture1, x, y, x + kCell, y + kCell, kBlack);
}

void Game::PaintFlame(int x, int y) { ws.DrawPicture(Surface::Picture1, s.FlamePicture, x, y); }

void Game::DrawWorm(int w)
{
    PaintHead(s.X(1, w), s.Y(1, w), w);
    const int len = s.WormLen[w];
    for (int i = 2; i <= len; ++i) PaintBody(s.X(i, w), s.Y(i, w), w);
}

void Game::ClearCell(int cx, int cy)
{
    // A wall is freed in TerrainFree only; Board and the picture stay as they are.
    if (!s.TerrainFree[cx][cy]) {
        s.TerrainFree[cx][cy] = true;
        return;
    }
    const int x = XOf(cx);
    const int y = YOf(cy);
    for (int i = 1; i <= s.WormCount; ++i) {
        if (!s.Alive[i]) continue;
        for (int g = 1; g <= s.WormLen[i]; ++g) {
            if (s.X(g, i) != x || s.Y(g, i) != y) continue;
            for (int j = g; j <= s.WormLen[i]; ++j) {
                PaintFree(s.X(j, i), s.Y(j, i));
                s.Board[ColOf(s.X(j, i))][RowOf(s.Y(j, i))] = true;
            }
            // Hit at segment 4 of 7: segments 4-7 are freed and the length becomes 3; a hit at the
            // head leaves length 0 and the worm dead.
            s.WormLen[i] = static_cast<std::int16_t>(g - 1);
            if (s.WormLen[i] == 0) s.Alive[i] = false;
            return;
        }
    }
}

}  // namespace zz
