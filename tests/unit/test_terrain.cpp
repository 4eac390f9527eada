// The four terrains: their exact walls, the border ring, the start cells, the
// frame on Form1 and the "Terrain" menu.
#include <gtest/gtest.h>

#include <array>
#include <iostream>
#include <string_view>

#include "FakeServices.h"
#include "Layouts.h"
#include "core/Game.h"

namespace zz {
namespace {

using Map = std::array<std::string_view, kRows>;  // row 1 first, '#' = wall

// clang-format off
constexpr Map kEmpty{
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
    "..............................", "..............................",
};
// Four rows of seven walls, at columns 3 to 27 in steps of four on rows 4, 8, 12 and 16, which
// makes the 28 given in kTerrains.
constexpr Map kChecker{
    "..............................",
    "..............................",
    "..............................",
    "..#...#...#...#...#...#...#...",
    "..............................",
    "..............................",
    "..............................",
    "..#...#...#...#...#...#...#...",
    "..............................",
    "..............................",
    "..............................",
    "..#...#...#...#...#...#...#...",
    "..............................",
    "..............................",
    "..............................",
    "..#...#...#...#...#...#...#...",
    "..............................",
    "..............................",
    "..............................",
    "..............................",
};
// Rows 2 and 19 hold 20 walls each and the side posts at columns 2 and 29 add 16, which makes the
// 56 given in kTerrains.
constexpr Map kSquare{
    "..............................",
    ".###..####..######..####..###.",
    ".#..........................#.",
    "..............................",
    "..............................",
    ".#..........................#.",
    ".#..........................#.",
    "..............................",
    "..............................",
    ".#..........................#.",
    ".#..........................#.",
    "..............................",
    "..............................",
    ".#..........................#.",
    ".#..........................#.",
    "..............................",
    "..............................",
    ".#..........................#.",
    ".###..####..######..####..###.",
    "..............................",
};
// The two 22-wall bars on rows 8 and 13, the corner brackets and the central uprights add up to
// 82; the side posts sit on row 3 above but on rows 17 and 18 below.
constexpr Map kCross{
    "..............................",
    ".###......................###.",
    ".#..........#....#..........#.",
    "............#....#............",
    "............#....#............",
    "............#....#............",
    "............#....#............",
    "..###########....###########..",
    "..............................",
    "..............................",
    "..............................",
    "..............................",
    "..###########....###########..",
    "............#....#............",
    "............#....#............",
    "............#....#............",
    ".#..........#....#..........#.",
    ".#..........#....#..........#.",
    ".###......................###.",
    "..............................",
};
// clang-format on

bool WallIn(const Map& m, int col, int row) { return m[row - 1][col - 1] == '#'; }

// One row per terrain ties the menu handler to its check-mark control, the exact map the build
// must produce and that map's wall count.
struct TerrainCase {
    const char* name;
    // A member pointer, so one loop can call each handler through (game.*tc.click)().
    void (Game::*click)();
    Ctl item;
    const Map* map;
    int walls;
};

// The order is the terrain number: the loop expects clicking kTerrains[t] to set s.Terrain to t.
const TerrainCase kTerrains[] = {
    {"Sans murs", &Game::mnuterrain0_Click, Ctl::mnuterrain0, &kEmpty, 0},
    {"Damier", &Game::mnuterrain1_Click, Ctl::mnuterrain1, &kChecker, 28},
    {"Carré", &Game::mnuterrain2_Click, Ctl::mnuterrain2, &kSquare, 56},
    {"Croix", &Game::mnuterrain3_Click, Ctl::mnuterrain3, &kCross, 82},
};

class TerrainTest : public ::testing::Test {
protected:
    // Every test starts from a loaded form, so Form1 and the menu exist before any terrain is
    // built.
    TerrainTest() { game.Form_Load(); }
    // A failing test shows the board: the record's beside the painted one.
    void TearDown() override
    {
        // The report is printed only when an expectation failed, so passing runs stay quiet.
        if (HasFailure()) std::cout << BoardReport(game.s, fake);
    }

    FakeServices fake;
    // Declared after fake, so the services are constructed before the Game that is given them.
    Game game{fake};
};

// Choosing a terrain in the menu builds it at once: board, snapshot,
// picture, frame and check marks.
TEST_F(TerrainTest, MenuBuildsEachTerrainExactly)
{
    // All four terrains are built one after another on the same game, so each build must also wipe
    // the walls of the one before.
    for (std::uint8_t t = 0; t < 4; ++t) {
        const TerrainCase& tc = kTerrains[t];
        SCOPED_TRACE(tc.name);
        // Leftovers of a round that must not survive the build.
        for (int c = 0; c <= kCols + 1; ++c)
            for (int r = 0; r <= kRows + 1; ++r) game.s.Board[c][r] = (c + r) % 3 == 0;
        // Cell (5,5) is free in every map, so the build must set it free again.
        game.s.TerrainFree[5][5] = false;
        // A head painted at cell (9,10), which is free in every map, must be painted over as free.
        game.PaintHead(XOf(9), YOf(10), 1);
        // With Form1 blanked, any frame pixel found later can only have been drawn by this build.
        fake.Clear(Surface::Form1);

        (game.*tc.click)();

        EXPECT_EQ(game.s.Terrain, t);
        for (const TerrainCase& other : kTerrains)
            EXPECT_EQ(fake.Checked(other.item), &other == &tc) << other.name;

        // Counting the '#' in the map checks the map literal itself against tc.walls, so a typo in
        // a map cannot make the board comparison pass.
        int walls = 0;
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) {
                const bool wall = WallIn(*tc.map, c, r);
                walls += wall;
                // Board is true for a free cell and false for a wall.
                EXPECT_EQ(game.s.Board[c][r], !wall) << "Board " << c << "," << r;
                EXPECT_EQ(game.s.TerrainFree[c][r], !wall) << "TerrainFree " << c << "," << r;
                EXPECT_EQ(fake.LookAt(c, r), wall ? Look::Wall : Look::Free)
                    << "picture " << c << "," << r;
            }
        EXPECT_EQ(walls, tc.walls);

        // The ring outside the 30 by 20 cells must be taken after the build, even where the
        // leftovers above set it true, such as (0,0).
        for (int c = 0; c <= kCols + 1; ++c) {
            EXPECT_FALSE(game.s.Board[c][0]) << c;
            EXPECT_FALSE(game.s.Board[c][kRows + 1]) << c;
        }
        for (int r = 0; r <= kRows + 1; ++r) {
            EXPECT_FALSE(game.s.Board[0][r]) << r;
            EXPECT_FALSE(game.s.Board[kCols + 1][r]) << r;
        }

        // The frame: a black band round the board, a white line inside it.
        struct Px {
            int x, y;
            Colour c;
        };
        // The black band runs from 10 to 28 on the left and top and from 631 to 649 on the right
        // and bottom; pixels 9 and 650 outside it and 29 and 630 inside it are white, (330,500)
        // below it stays white, and the four midpoints land inside the band.
        const Px frame[] = {{9, 9, kWhite},     {10, 10, kBlack},   {649, 449, kBlack},
                            {650, 450, kWhite}, {28, 28, kBlack},   {29, 29, kWhite},
                            {630, 430, kWhite}, {631, 431, kBlack}, {330, 20, kBlack},
                            {330, 440, kBlack}, {20, 230, kBlack},  {640, 230, kBlack},
                            {330, 500, kWhite}};
        for (const Px& p : frame)
            EXPECT_EQ(fake.PixelAt(Surface::Form1, p.x, p.y), p.c) << p.x << "," << p.y;
    }
}

TEST_F(TerrainTest, CrossIsNotSymmetricTopToBottom)
{
    // The terrain is built directly, without the menu.
    game.BuildTerrain(3);
    // Upper brackets reach row 3, lower ones rows 17 and 18.
    EXPECT_FALSE(game.s.Board[2][3]);
    EXPECT_TRUE(game.s.Board[2][4]);
    EXPECT_TRUE(game.s.Board[2][5]);
    EXPECT_FALSE(game.s.Board[2][17]);
    EXPECT_FALSE(game.s.Board[29][18]);
    EXPECT_TRUE(game.s.Board[29][4]);
}

// Every start cell in kStarts must be free on every terrain, or a worm would begin inside a wall.
TEST_F(TerrainTest, NoTerrainWallsAStartCell)
{
    for (std::uint8_t t = 0; t < 4; ++t) {
        game.BuildTerrain(t);
        for (const Start& start : kStarts) {
            auto [c, r] = start.cell;
            EXPECT_TRUE(game.s.Board[c][r]) << int(t) << ": " << c << "," << r;
        }
    }
}

// Choosing the checked terrain again rebuilds it: walls burnt or moved in a
// round are back in their places.
TEST_F(TerrainTest, RechoosingRestoresBuiltWalls)
{
    // Damier has a wall at (3,4) and a free cell at (1,1).
    game.mnuterrain1_Click();
    // The board, the wall map and the picture are all changed, as a burnt wall changes them.
    game.s.Board[3][4] = true;  // burnt
    game.s.TerrainFree[3][4] = true;
    game.PaintFree(XOf(3), YOf(4));
    game.s.Board[1][1] = false;  // moved here
    game.s.TerrainFree[1][1] = false;
    game.PaintWall(XOf(1), YOf(1));

    // Clicking the terrain that is already checked must rebuild it, not ignore the click.
    game.mnuterrain1_Click();

    EXPECT_FALSE(game.s.Board[3][4]);
    EXPECT_FALSE(game.s.TerrainFree[3][4]);
    EXPECT_EQ(fake.LookAt(3, 4), Look::Wall);
    EXPECT_TRUE(game.s.Board[1][1]);
    EXPECT_TRUE(game.s.TerrainFree[1][1]);
    EXPECT_EQ(fake.LookAt(1, 1), Look::Free);
    // The check mark stays on the same item after the rebuild.
    EXPECT_TRUE(fake.Checked(Ctl::mnuterrain1));
}

}  // namespace
}  // namespace zz
