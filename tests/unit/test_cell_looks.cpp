// Each cell look as the game paints it, compared pixel by pixel with its
// 20 x 20 mask, on cells at the board's corners and in its middle.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "CellMasks.h"
#include "FakeServices.h"
#include "core/Game.h"

namespace zz {
namespace {

constexpr Colour kGrey = 0x808080;  // under the cell, so that a missed pixel shows

// One look under test: its mask, the worm whose colour the mask's 'C' pixels must have, and how to
// paint it with the cell's top-left pixel at (x, y).
struct LookCase {
    const char* name;
    const CellMask& mask;
    int worm;  // whose colour C is
    std::function<void(Game&, int x, int y)> paint;
};

// Turns a painted pixel back into the mask's letters so that a failure prints like a mask; black
// and white are tried before the worm's and flame's colours, and any colour none of them matches
// shows as '?'.
char Letter(Colour got, Colour worm, Colour flame)
{
    if (got == kBlack) return 'K';
    if (got == kWhite) return 'W';
    if (got == worm) return 'C';
    if (got == flame) return 'F';
    return got == kGrey ? '.' : '?';
}

TEST(CellLooks, EveryPixelOfTheCellIsItsMasksAndNoneAroundIt)
{
    const std::vector<LookCase> kLooks{
        {"Free, over a body", kFreeMask, 2,
         [](Game& g, int x, int y) {
             // Free painted over a worm's body must cover every pixel of that body.
             g.PaintBody(x, y, 2);
             g.PaintFree(x, y);
         }},
        {"Wall", kWallMask, 1, [](Game& g, int x, int y) { g.PaintWall(x, y); }},
        {"Head of worm 1", kHeadMask, 1, [](Game& g, int x, int y) { g.PaintHead(x, y, 1); }},
        {"Head of worm 6", kHeadMask, 6, [](Game& g, int x, int y) { g.PaintHead(x, y, 6); }},
        {"Body of worm 2", kBodyMask, 2, [](Game& g, int x, int y) { g.PaintBody(x, y, 2); }},
        {"Body over a head", kBodyMask, 8,
         [](Game& g, int x, int y) {
             g.PaintHead(x, y, 8);
             g.PaintBody(x, y, 8);
         }},
        {"Flame", kFlameMask, 1, [](Game& g, int x, int y) { g.PaintFlame(x, y); }},
    };
    // The four corner cells and two inner ones, so that the ring checked around a corner cell runs
    // off the picture.
    const std::pair<int, int> kCells[] = {{1, 1}, {30, 20}, {30, 1}, {1, 20}, {8, 5}, {15, 10}};

    for (const LookCase& look : kLooks) {
        for (auto [col, row] : kCells) {
            // A fresh fake and game for each look and cell, so nothing painted by an earlier case
            // is left on the picture.
            FakeServices fake;
            Game game{fake};
            game.Form_Load();
            fake.FillBox(Surface::Picture1, 0, 0, 600, 400, kGrey);
            const int x = XOf(col), y = YOf(row);
            look.paint(game, x, y);

            const Colour worm = static_cast<Colour>(game.s.WormColor[look.worm]);
            bool same = true;
            std::ostringstream seen;
            // A 22 x 22 square: the 20 x 20 cell and a ring one pixel wide around it, which must
            // stay grey.
            for (int v = -1; v <= 20; ++v) {
                for (int u = -1; u <= 20; ++u) {
                    const bool inside = u >= 0 && u < 20 && v >= 0 && v < 20;
                    const int px = x + u, py = y + v;
                    // Ring pixels beyond the 600 x 400 picture are printed as blanks and not
                    // compared.
                    if (px < 0 || py < 0 || px >= 600 || py >= 400) {
                        seen << ' ';
                        continue;
                    }
                    const Colour got = fake.PixelAt(Surface::Picture1, px, py);
                    Colour want = kGrey;
                    if (inside) {
                        const char m =
                            look.mask[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)];
                        // Any letter other than K, W or C takes the fake's flame pixel at that
                        // spot of the cell.
                        want = m == 'K'   ? kBlack
                               : m == 'W' ? kWhite
                               : m == 'C' ? worm
                                          : FakeFlamePixel(u, v);
                    }
                    same = same && got == want;
                    seen << Letter(got, worm, inside ? FakeFlamePixel(u, v) : kGrey);
                }
                seen << '\n';
            }
            // Every pixel is compared before this check, so a failure prints the whole square
            // rather than stopping at the first wrong pixel.
            EXPECT_TRUE(same) << look.name << " at cell " << col << "," << row
                              << " ('.' untouched around it):\n"
                              << seen.str();
        }
    }
}

}  // namespace
}  // namespace zz
