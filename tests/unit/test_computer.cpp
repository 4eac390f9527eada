// Computer steering: the room counts of the three candidates against a plain
// recursive fill, and the choice between them.
#include <array>
#include <random>
#include <string>

#include "ModesFixture.h"

namespace zz {
namespace {

// ---------------------------------------------------------------------------
// Reference: the room measure written as the plain recursive fill, straight
// from the rules, on a board of its own.

struct RefSteering {
    // The board under test; the reference only reads it, through Copy.
    const GameState& s;
    // Scratch copy of the board, indexed [column][row] from 1, true meaning free. Each fill marks
    // the cells it counts as taken, so after Choose it holds the board as the last fill left it,
    // and the test compares that with the game's WorkBoard.
    std::array<std::array<bool, kRows + 1>, kCols + 1> work{};
    // Cells counted per candidate: slot 0 is straight on, slot 1 the first side, slot 2 the second
    // side.
    std::array<int, 3> room{};

    // Restores every playing cell of work from the board, so each candidate's fill starts from the
    // same board and a region that two candidates reach is counted for both.
    void Copy()
    {
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) work[c][r] = s.Board[c][r];
    }

    // Counts into room[cand] the free cells reachable from the cell one step from (col, row) in
    // dir: 0 adds a column, 1 takes a row away, 2 takes a column away, 3 adds a row. Each cell is
    // marked taken before its neighbours are tried, so none is counted twice. The step back is
    // never tried; for every cell but the first it leads to a cell already taken.
    void Measure(int col, int row, int dir, int cand)
    {
        // (c, r) becomes the cell entered; a step off the playing area counts nothing.
        int c = col, r = row;
        switch (dir) {
            case 0:
                if (col >= kCols) return;
                ++c;
                break;
            case 1:
                if (row <= 1) return;
                --r;
                break;
            case 2:
                if (col <= 1) return;
                --c;
                break;
            case 3:
                if (row >= kRows) return;
                ++r;
                break;
            // Any other direction, such as -1 or 4, counts nothing and leaves work unchanged.
            default:
                return;
        }
        // A taken cell, or one this fill has already counted, ends this branch.
        if (!work[c][r]) return;
        work[c][r] = false;
        ++room[cand];
        // Go on straight first, then the two sides, never back. Each guard repeats the bound test
        // at the top of the call, so a call is made only where a next cell exists.
        switch (dir) {
            case 0:
                if (c < kCols) Measure(c, r, 0, cand);
                if (r > 1) Measure(c, r, 1, cand);
                if (r < kRows) Measure(c, r, 3, cand);
                break;
            case 1:
                if (r > 1) Measure(c, r, 1, cand);
                if (c > 1) Measure(c, r, 2, cand);
                if (c < kCols) Measure(c, r, 0, cand);
                break;
            case 2:
                if (c > 1) Measure(c, r, 2, cand);
                if (r > 1) Measure(c, r, 1, cand);
                if (r < kRows) Measure(c, r, 3, cand);
                break;
            case 3:
                if (r < kRows) Measure(c, r, 3, cand);
                if (c > 1) Measure(c, r, 2, cand);
                if (c < kCols) Measure(c, r, 0, cand);
                break;
        }
    }

    // Returns the direction the rule picks for worm w and fills room on the way. Example: heading
    // 0 with counts 4/5/5, straight on loses to the sides, the sides tie, and the first side, 1,
    // wins.
    int Choose(int w)
    {
        Copy();
        const int straight = s.WormDir[w];
        // Directions 0 and 2 move along a row, so the sides are 1 then 3; for 1 and 3 the sides
        // are 0 then 2.
        const bool across = straight == 0 || straight == 2;
        const int first = across ? 1 : 0;
        const int second = across ? 3 : 2;
        // The head's pixel position turned into its cell.
        const int hc = ColOf(s.X(1, w));
        const int hr = RowOf(s.Y(1, w));
        // Reset on each call, so an unweighed straight on keeps a count of 0.
        room = {0, 0, 0};
        // Straight on is measured only when the worm's stored flag says the cell ahead is free and
        // turning is not forced. The flag is used as stored, even when it is stale.
        const bool weigh = s.AheadFree[w] && !s.AlwaysTurn;
        if (weigh) {
            Measure(hc, hr, straight, 0);
            // Fresh board for the next candidate.
            Copy();
        }
        Measure(hc, hr, first, 1);
        // Fresh board for the second side.
        Copy();
        // No Copy after the last fill: work keeps what this fill left, which the game's scratch
        // board must match.
        Measure(hc, hr, second, 2);
        // Ties go to straight on, so 5/5/3 and 5/3/5 both keep the heading.
        if (weigh && room[0] >= room[1] && room[0] >= room[2]) return straight;
        // A tie between the sides goes to the first side. With straight on unweighed, 9/2/3 still
        // picks the second side, because its 9 is never counted.
        return room[1] >= room[2] ? first : second;
    }
};

// Formats the counts as straight/first/second for failure messages.
std::string RoomText(const std::array<std::int16_t, 3>& r)
{
    return std::to_string(r[0]) + "/" + std::to_string(r[1]) + "/" + std::to_string(r[2]);
}

class ComputerTest : public ModesTest {
protected:
    // A random board: walls at the given density, then worms 2..8 as random
    // walks from random free cells, with random directions and flags.
    void RandomBoard(std::mt19937& rng, double density)
    {
        // Starts from the fixture's open board, then walls each cell with chance density.
        OpenBoard();
        std::uniform_real_distribution<double> u(0, 1);
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r)
                if (u(rng) < density) game.s.Board[c][r] = false;
        game.s.WormCount = 8;
        for (int w = 2; w <= kMaxWorms; ++w) {
            int c = 0, r = 0;
            // Up to 100 draws for a free cell; if none is found, the last cell drawn is used even
            // though it is taken.
            for (int tries = 0; tries < 100; ++tries) {
                c = std::uniform_int_distribution<int>(1, kCols)(rng);
                r = std::uniform_int_distribution<int>(1, kRows)(rng);
                if (game.s.Board[c][r]) break;
            }
            // Head first: segment 1 is the start cell and each later segment is one random step
            // on. The walk stops at the first step into a taken cell, one of its own segments
            // included, so len can end below want.
            const int want = std::uniform_int_distribution<int>(1, 40)(rng);
            int len = 0;
            for (int g = 1; g <= want; ++g) {
                game.s.Board[c][r] = false;
                game.s.X(g, w) = static_cast<std::int16_t>(XOf(c));
                game.s.Y(g, w) = static_cast<std::int16_t>(YOf(r));
                len = g;
                const Step d = StepOf(std::uniform_int_distribution<int>(0, 3)(rng));
                if (!game.s.Board[c + d.dc][r + d.dr]) break;
                c += d.dc;
                r += d.dr;
            }
            game.s.WormLen[w] = static_cast<std::int16_t>(len);
            game.s.Alive[w] = true;
            // A random heading, which may point into the worm's own neck or a wall.
            game.s.WormDir[w] =
                static_cast<std::int16_t>(std::uniform_int_distribution<int>(0, 3)(rng));
            // Mostly the true test of the cell ahead, sometimes a stale flag.
            game.s.AheadFree[w] = u(rng) < 0.8 ? game.IsAheadFree(w) : u(rng) < 0.5;
        }
        // Now and then a head's cell left free, which play never does: the
        // counts must still be the recursive fill's.
        for (int w = 2; w <= kMaxWorms; ++w)
            if (u(rng) < 0.1) game.s.Board[ColOf(game.s.X(1, w))][RowOf(game.s.Y(1, w))] = true;
        // Forced turning on about three boards in ten, so straight on is sometimes skipped even
        // with a free cell ahead.
        game.s.AlwaysTurn = u(rng) < 0.3;
    }
};

// Every count, every answer and the scratch board left behind agree with the
// recursive fill, over boards from open to crowded.
TEST_F(ComputerTest, CountsMatchTheRecursiveFillOnRandomBoards)
{
    // Seeds cycle through these by seed modulo 7, so each density gets about 57 of the 400 boards.
    const double densities[] = {0.0, 0.05, 0.15, 0.3, 0.45, 0.6, 0.8};
    for (unsigned seed = 1; seed <= 400; ++seed) {
        std::mt19937 rng(seed);
        const double density = densities[seed % std::size(densities)];
        RandomBoard(rng, density);
        const GameState& s = game.s;
        for (int w = 2; w <= kMaxWorms; ++w) {
            // A fresh reference per worm, reading the same live state that the game then reads.
            RefSteering ref{s};
            const int want = ref.Choose(w);
            // The reference has already run on its own copy, so its answer does not depend on the
            // game's scratch board.
            const int got = game.ChooseDirection(w);
            // Counts narrowed to int16 to compare with the game's Room array.
            const std::array<std::int16_t, 3> wantRoom{static_cast<std::int16_t>(ref.room[0]),
                                                       static_cast<std::int16_t>(ref.room[1]),
                                                       static_cast<std::int16_t>(ref.room[2])};
            ASSERT_EQ(s.Room, wantRoom) << "seed " << seed << " worm " << w << " got "
                                        << RoomText(s.Room) << " want " << RoomText(wantRoom);
            ASSERT_EQ(got, want) << "seed " << seed << " worm " << w;
            // The scratch board must match cell by cell, that is, the board as the second side's
            // fill left it.
            for (int c = 1; c <= kCols; ++c)
                for (int r = 1; r <= kRows; ++r)
                    ASSERT_EQ(s.WorkBoard[c][r], ref.work[c][r])
                        << "seed " << seed << " worm " << w << " cell " << c << "," << r;
        }

        // The measure on its own, from any cell and any direction, also a
        // direction that is none.
        std::uniform_int_distribution<int> col(1, kCols), row(1, kRows), dir(-1, 4);
        for (int i = 0; i < 20; ++i) {
            const int c = col(rng), r = row(rng), d = dir(rng);
            RefSteering ref{s};
            // Measure alone does not copy, so both the reference and the game's WorkBoard are
            // loaded from the board first.
            ref.Copy();
            ref.Measure(c, r, d, 1);
            for (int cc = 1; cc <= kCols; ++cc)
                for (int rr = 1; rr <= kRows; ++rr) game.s.WorkBoard[cc][rr] = s.Board[cc][rr];
            // Sevens in every slot show that MeasureRoom adds to Room[cand] instead of resetting
            // it, and leaves the other two slots alone.
            game.s.Room = {7, 7, 7};
            game.MeasureRoom(c, r, d, 1);
            // For direction -1 or 4 the reference counts 0, so Room[1] must stay 7.
            ASSERT_EQ(s.Room[1], 7 + ref.room[1])
                << "seed " << seed << " from " << c << "," << r << " dir " << d;
            ASSERT_EQ(s.Room[0], 7);
            ASSERT_EQ(s.Room[2], 7);
            ASSERT_EQ(s.WorkBoard, ref.work) << "seed " << seed;
        }
    }
}

// The head sits at (15, 10) in a walled board; each candidate leads into a
// corridor of its own, n cells long (0: its first cell is taken).
TEST_F(ComputerTest, ChoosesTheMostRoomWithTiesToStraightOnThenTheFirstSide)
{
    struct Case {
        const char* what;
        std::int16_t dir;
        bool aheadFree, alwaysTurn;
        std::array<int, 3> len;  // straight, first side, second side
        std::int16_t want;
    };
    // Example: heading right with lengths 4/3/5, straight on and the first side both lose to the
    // second side, down.
    const Case cases[] = {
        {"right: straight ties first side", kRight, true, false, {5, 5, 3}, kRight},
        {"right: straight ties second side", kRight, true, false, {5, 3, 5}, kRight},
        {"right: all three tie", kRight, true, false, {4, 4, 4}, kRight},
        {"right: sides tie above straight", kRight, true, false, {4, 5, 5}, kUp},
        {"right: second side largest", kRight, true, false, {4, 3, 5}, kDown},
        {"right: first side one more", kRight, true, false, {5, 6, 2}, kUp},
        {"right: blocked ahead, sides tie", kRight, false, false, {0, 5, 5}, kUp},
        {"right: ahead flag false, straight not weighed", kRight, false, false, {9, 2, 3}, kDown},
        {"left: straight ties both", kLeft, true, false, {3, 3, 3}, kLeft},
        {"left: sides tie", kLeft, false, false, {0, 2, 2}, kUp},
        {"left: second side", kLeft, true, false, {1, 2, 3}, kDown},
        {"down: straight ties first side", kDown, true, false, {6, 6, 1}, kDown},
        {"down: sides tie above straight", kDown, true, false, {2, 4, 4}, kRight},
        {"down: second side", kDown, true, false, {2, 3, 4}, kLeft},
        {"up: straight ties second side", kUp, true, false, {3, 1, 3}, kUp},
        {"up: sides tie", kUp, false, false, {0, 6, 6}, kRight},
        {"up: second side", kUp, true, false, {5, 1, 6}, kLeft},
        {"all blocked, across", kRight, false, false, {0, 0, 0}, kUp},
        {"all blocked, up and down", kDown, false, false, {0, 0, 0}, kRight},
        {"odd: never straight, sides tie", kRight, true, true, {9, 5, 5}, kUp},
        {"odd: never straight, second side", kRight, true, true, {9, 2, 5}, kDown},
        {"odd: never straight, vertical", kUp, true, true, {9, 0, 0}, kRight},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Every cell is taken, so only the carved corridors add room.
        for (int c = 1; c <= kCols; ++c)
            for (int r = 1; r <= kRows; ++r) game.s.Board[c][r] = false;
        const bool across = k.dir == kRight || k.dir == kLeft;
        // The candidates in the order the rule uses: straight on, then up or right, then down or
        // left.
        const std::array<std::int16_t, 3> cand{k.dir, across ? kUp : kRight,
                                               across ? kDown : kLeft};
        for (int i = 0; i < 3; ++i) {
            const Step d = StepOf(cand[i]);
            // Carves len cells outward from the cell next to the head along the candidate's
            // direction. With len 0 that first cell stays taken and the count is 0.
            for (auto [c, r] : Run(15 + d.dc, 10 + d.dr, cand[i], k.len[i]))
                game.s.Board[c][r] = true;
        }
        game.s.X(1, 2) = static_cast<std::int16_t>(XOf(15));
        game.s.Y(1, 2) = static_cast<std::int16_t>(YOf(10));
        // A worm of one segment, so no neck cell blocks or adds to any corridor.
        game.s.WormLen[2] = 1;
        game.s.Alive[2] = true;
        game.s.WormDir[2] = k.dir;
        game.s.AheadFree[2] = k.aheadFree;
        game.s.AlwaysTurn = k.alwaysTurn;

        EXPECT_EQ(game.ChooseDirection(2), k.want);
        // Straight on is counted only when weighed; otherwise its slot must stay 0 even beside a
        // long corridor, as in 9/2/3.
        const bool weighed = k.aheadFree && !k.alwaysTurn;
        const std::array<std::int16_t, 3> room{static_cast<std::int16_t>(weighed ? k.len[0] : 0),
                                               static_cast<std::int16_t>(k.len[1]),
                                               static_cast<std::int16_t>(k.len[2])};
        EXPECT_EQ(game.s.Room, room) << RoomText(game.s.Room);
        EXPECT_EQ(game.s.WormDir[2], k.dir) << "the worm itself is not turned";
    }
}

// Sides that open into one region count it for both; the fill must not stop
// at the candidate's own corridor.
TEST_F(ComputerTest, SidesIntoTheSameRegionGetTheSameCount)
{
    // Head at (15, 10) with its neck above it. Heading along a column, the sides are right, then
    // left.
    PlaceWorm(2, {{15, 10}, {15, 9}}, kDown);
    AddWall(15, 11);  // straight on blocked by one post
    // The flag comes from the real test of the cell ahead, so it is false and straight on is not
    // weighed.
    game.s.AheadFree[2] = game.IsAheadFree(2);
    EXPECT_EQ(game.ChooseDirection(2), kRight);
    EXPECT_EQ(game.s.Room[0], 0);
    // Each side's fill reaches the whole board except the head, neck and post, 3 cells. The counts
    // tie, so the first side, right, wins.
    EXPECT_EQ(game.s.Room[1], kCols * kRows - 3);
    EXPECT_EQ(game.s.Room[2], kCols * kRows - 3);
}

// The flame is not on the board: its cell is room like any free cell.
TEST_F(ComputerTest, FlameCellCountsAsFree)
{
    for (int c = 1; c <= kCols; ++c)
        for (int r = 1; r <= kRows; ++r) game.s.Board[c][r] = false;
    // Straight on gets a 2-cell corridor and the up side a 3-cell one starting at (15, 9); down
    // stays blocked.
    for (auto [c, r] : Run(16, 10, kRight, 2)) game.s.Board[c][r] = true;
    for (auto [c, r] : Run(15, 9, kUp, 3)) game.s.Board[c][r] = true;
    game.s.X(1, 2) = static_cast<std::int16_t>(XOf(15));
    game.s.Y(1, 2) = static_cast<std::int16_t>(YOf(10));
    game.s.WormLen[2] = 1;
    game.s.Alive[2] = true;
    game.s.WormDir[2] = kRight;
    game.s.AheadFree[2] = true;
    // A flame waits on the first cell up.
    game.s.FlameX = static_cast<std::int16_t>(XOf(15));
    game.s.FlameY = static_cast<std::int16_t>(YOf(9));
    game.s.FlameTaken = false;
    // Paints the flame on that cell; the board cell stays free, which the count of 3 checks.
    game.PaintFlame(game.s.FlameX, game.s.FlameY);

    // Up wins with 3 over straight on's 2, and the flame cell is one of the 3.
    EXPECT_EQ(game.ChooseDirection(2), kUp);
    EXPECT_EQ(game.s.Room[1], 3);
}

}  // namespace
}  // namespace zz
