// The four terrains, the frame round the board, and the "Terrain" menu.
#include "core/Game.h"

namespace zz {

namespace {

// What every builder does first: clean surfaces, the frame on Form1, and a
// board whose playing cells are free inside a ring that never is.
void PrepareBoard(Game& g)
{
    g.ws.Clear(Surface::Form1);
    g.ws.Clear(Surface::Picture1);
    g.ws.FillBox(Surface::Form1, 10, 10, 650, 450, kBlack);
    g.ws.FillBox(Surface::Form1, 29, 29, 631, 431, kWhite);
    for (int c = 0; c <= kCols + 1; ++c)
        for (int r = 0; r <= kRows + 1; ++r) g.s.Board[c][r] = false;
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) g.s.Board[c][r] = true;
}

void WallRow(GameState& s, int row, int fromCol, int toCol)
{
    for (int c = fromCol; c <= toCol; ++c) s.Board[c][row] = false;
}

void WallColumn(GameState& s, int col, int fromRow, int toRow)
{
    for (int r = fromRow; r <= toRow; ++r) s.Board[col][r] = false;
}

// Walls set in Board are painted in one sweep, column by column.
void PaintWalls(Game& g)
{
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r)
            if (!g.s.Board[c][r]) g.PaintWall(XOf(c), YOf(r));
}

void ChooseTerrain(Game& g, std::uint8_t t)
{
    constexpr Ctl items[] = {Ctl::mnuterrain0, Ctl::mnuterrain1, Ctl::mnuterrain2,
                             Ctl::mnuterrain3};
    for (std::uint8_t i = 0; i < 4; ++i) g.ws.SetChecked(items[i], i == t);
    g.s.Terrain = t;
    g.BuildTerrain(g.s.Terrain);
    g.KeepChoice(Choice::Terrain);
}

}  // namespace

void Game::BuildTerrain(std::uint8_t t)
{
    switch (t) {
        case 1:
            BuildTerrainChecker();
            break;
        case 2:
            BuildTerrainSquare();
            break;
        case 3:
            BuildTerrainCross();
            break;
        default:
            BuildTerrainEmpty();
            break;
    }
    // Fire and moving walls work on this copy, so that it always tells
    // where the walls are now.
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) s.TerrainFree[c][r] = s.Board[c][r];
}

void Game::BuildTerrainEmpty() { PrepareBoard(*this); }

void Game::BuildTerrainChecker()
{
    PrepareBoard(*this);
    for (int c = 3; c <= 27; c += 4)
        for (int r = 4; r <= 16; r += 4) {
            s.Board[c][r] = false;
            PaintWall(XOf(c), YOf(r));
        }
}

void Game::BuildTerrainSquare()
{
    PrepareBoard(*this);
    // A dashed ring one cell inside the edge.
    for (int row : {2, 19}) {
        WallRow(s, row, 2, 4);
        WallRow(s, row, 7, 10);
        WallRow(s, row, 13, 18);
        WallRow(s, row, 21, 24);
        WallRow(s, row, 27, 29);
    }
    for (int col : {2, 29})
        for (int r = 2; r <= 18; r += 4) WallColumn(s, col, r, r + 1);
    PaintWalls(*this);
}

void Game::BuildTerrainCross()
{
    PrepareBoard(*this);
    // Corner brackets: the upper ones reach one row down, the lower ones two
    // rows up.
    WallRow(s, 2, 2, 4);
    s.Board[2][3] = false;
    WallRow(s, 2, 27, 29);
    s.Board[29][3] = false;
    WallRow(s, 19, 2, 4);
    WallColumn(s, 2, 17, 18);
    WallRow(s, 19, 27, 29);
    WallColumn(s, 29, 17, 18);
    // Two bars each way, then the middle square opened again: the outline
    // of a plus sign, open at the ends of its arms.
    WallColumn(s, 13, 3, 18);
    WallColumn(s, 18, 3, 18);
    WallRow(s, 8, 3, 28);
    WallRow(s, 13, 3, 28);
    for (int r = 9; r <= 12; ++r) s.Board[13][r] = s.Board[18][r] = true;
    for (int c = 14; c <= 17; ++c) s.Board[c][8] = s.Board[c][13] = true;
    PaintWalls(*this);
}

void Game::mnuterrain0_Click() { ChooseTerrain(*this, 0); }
void Game::mnuterrain1_Click() { ChooseTerrain(*this, 1); }
void Game::mnuterrain2_Click() { ChooseTerrain(*this, 2); }
void Game::mnuterrain3_Click() { ChooseTerrain(*this, 3); }

}  // namespace zz
