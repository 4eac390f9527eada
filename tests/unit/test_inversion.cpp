// Inversion: worm 1 and its partner exchange bodies and movement state.
#include "ModesFixture.h"

namespace zz {
namespace {

class InversionTest : public ModesTest {};

TEST_F(InversionTest, PartnerIsTheLowestLivingOtherWorm)
{
    struct Case {
        const char* what;
        int wormCount;
        std::vector<int> dead;
        int partner;
    };
    const Case cases[] = {
        {"2 and 3 alive", 3, {}, 2},
        {"2 dead", 3, {2}, 3},
        {"2 to 4 dead", 6, {2, 3, 4}, 5},
        {"only the last one left", 8, {2, 3, 4, 5, 6, 7}, 8},
        {"nobody left: nothing is exchanged", 3, {2, 3}, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        OpenBoard();
        game.s.WormCount = static_cast<std::int16_t>(k.wormCount);
        PlaceWorm(1, Run(1, 1, kRight, 4));  // length 4; the others length 2
        for (int w = 2; w <= kMaxWorms; ++w) {
            PlaceWorm(w, Run(w * 3, 5, kDown, 2), kDown);
            game.s.Alive[w] = w <= k.wormCount;
        }
        for (int w : k.dead) {
            game.s.Alive[w] = false;
            game.s.WormLen[w] = 0;
        }
        const auto lengths = game.s.WormLen;
        game.SwapWorms();
        for (int w = 2; w <= kMaxWorms; ++w)
            EXPECT_EQ(game.s.WormLen[w], w == k.partner ? 4 : lengths[w]) << "worm " << w;
        EXPECT_EQ(game.s.WormLen[1], k.partner ? 2 : 4);
    }
}

// Worm 1 of length 12 against a partner of length 3: every field that moves
// a body changes owner, the board stays as it was, and both worms show in
// their own colours on their new bodies.
TEST_F(InversionTest, BodiesAndMovementStateChangeOwners)
{
    game.s.WormCount = 3;
    const CellList long1 = [] {
        CellList cells = Run(10, 5, kLeft, 8);  // head (10, 5) back to (3, 5)
        for (auto c : Run(3, 6, kDown, 4)) cells.push_back(c);
        return cells;
    }();
    const CellList short2 = Run(20, 15, kUp, 3);
    PlaceWorm(1, long1, kRight);
    PlaceWorm(2, short2, kDown);
    PlaceWorm(3, Run(25, 2, kRight, 2), kLeft);
    ASSERT_EQ(game.s.WormLen[1], 12);

    GameState& s = game.s;
    s.WantDir[1] = kUp, s.WormDir[1] = kRight, s.PrevDir[1] = kDown, s.AheadFree[1] = true;
    s.WantDir[2] = kLeft, s.WormDir[2] = kDown, s.PrevDir[2] = kLeft, s.AheadFree[2] = false;
    s.PressDown[1] = true, s.PressUp[1] = false, s.PressLeft[1] = true, s.PressRight[1] = false;
    s.PressDown[2] = false, s.PressUp[2] = true, s.PressLeft[2] = false, s.PressRight[2] = true;
    s.ComputerDir[2] = kUp;
    s.Rechosen[1] = true;
    s.FireHolder = 1;
    const GameState before = s;
    fake.touched.clear();

    game.SwapWorms();

    EXPECT_EQ(s.WormLen[1], 3);
    EXPECT_EQ(s.WormLen[2], 12);
    for (int i = 1; i <= 12; ++i) {
        EXPECT_EQ(s.X(i, 2), before.X(i, 1)) << "segment " << i;
        EXPECT_EQ(s.Y(i, 2), before.Y(i, 1)) << "segment " << i;
        EXPECT_EQ(s.X(i, 1), before.X(i, 2)) << "segment " << i;
        EXPECT_EQ(s.Y(i, 1), before.Y(i, 2)) << "segment " << i;
    }
    EXPECT_EQ(s.WantDir[1], kLeft);
    EXPECT_EQ(s.WormDir[1], kDown);
    EXPECT_EQ(s.PrevDir[1], kLeft);
    EXPECT_FALSE(s.AheadFree[1]);
    EXPECT_EQ(s.WantDir[2], kUp);
    EXPECT_EQ(s.WormDir[2], kRight);
    EXPECT_EQ(s.PrevDir[2], kDown);
    EXPECT_TRUE(s.AheadFree[2]);
    // The key flags travel with the bodies.
    EXPECT_EQ((std::array<bool, 4>{s.PressDown[1], s.PressUp[1], s.PressLeft[1], s.PressRight[1]}),
              (std::array<bool, 4>{false, true, false, true}));
    EXPECT_EQ((std::array<bool, 4>{s.PressDown[2], s.PressUp[2], s.PressLeft[2], s.PressRight[2]}),
              (std::array<bool, 4>{true, false, true, false}));

    // What stays by number, and the board.
    EXPECT_EQ(s.Board, before.Board);
    EXPECT_EQ(s.Alive, before.Alive);
    EXPECT_EQ(s.ComputerDir, before.ComputerDir);
    EXPECT_EQ(s.Rechosen, before.Rechosen);
    EXPECT_EQ(s.FireHolder, 1);
    EXPECT_EQ(s.WormColor, before.WormColor);
    EXPECT_EQ(s.WormLen[3], 2);
    EXPECT_EQ(s.X(1, 3), before.X(1, 3));

    // Worm 1's colour on the long body, worm 2's on the short one; nothing
    // else painted.
    auto expectWorm = [&](const CellList& cells, int w) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            auto [c, r] = cells[i];
            EXPECT_EQ(fake.LookAt(c, r), i == 0 ? Look::Head : Look::Body) << c << "," << r;
            EXPECT_EQ(fake.CentreColour(c, r), kWormColours[w]) << c << "," << r;
        }
    };
    expectWorm(short2, 1);
    expectWorm(long1, 2);
    EXPECT_EQ(fake.touched.size(), 15u);
}

}  // namespace
}  // namespace zz
