/*
 * Rebuilds, from the walls and the living worms' segments, which owner each board cell should
 * have, then compares that with Board cell by cell, adding one message per fault to a single
 * string. Along the way it checks each worm's length, that Alive matches a length of at least one,
 * that segments lie on the board aligned to cells, and that consecutive segments are exactly one
 * cell apart.
 */
#include "Invariants.h"

#include <cstdlib>
#include <sstream>

namespace zz {

std::string CheckRoundInvariants(const GameState& s)
{
    std::ostringstream why;
    // Expected occupancy, built from the walls and the living worms.
    std::array<std::array<int, kRows + 2>, kCols + 2> owner{};  // 0 free, -1 ring/wall, w worm
    for (int c = 0; c <= kCols + 1; ++c)
        for (int r = 0; r <= kRows + 1; ++r) {
            const bool ring = c == 0 || r == 0 || c == kCols + 1 || r == kRows + 1;
            owner[c][r] = (ring || !s.TerrainFree[c][r]) ? -1 : 0;
        }

    for (int w = 1; w <= s.WormCount; ++w) {
        const int len = s.WormLen[w];
        // A length out of bounds is reported, and the worm's segments are then not walked.
        if (len < 0 || len > kCols * kRows) why << "worm " << w << " length " << len << "; ";
        if (s.Alive[w] != (len >= 1))
            why << "worm " << w << " alive=" << s.Alive[w] << " length " << len << "; ";
        if (!s.Alive[w] || len < 1 || len > kCols * kRows) continue;
        for (int g = 1; g <= len; ++g) {
            const int x = s.X(g, w), y = s.Y(g, w);
            // Stops at the first bad segment, because ColOf and RowOf of an off-board or
            // misaligned point would not name a valid owner cell.
            if (x < 0 || x >= kBoardWidth || y < 0 || y >= kBoardHeight || x % kCell || y % kCell) {
                why << "worm " << w << " segment " << g << " at (" << x << "," << y << "); ";
                break;
            }
            int& o = owner[ColOf(x)][RowOf(y)];
            if (o != 0)
                why << "worm " << w << " segment " << g << " on a cell of " << o << " at ("
                    << ColOf(x) << "," << RowOf(y) << "); ";
            o = w;
            if (g > 1) {
                const int d = std::abs(x - s.X(g - 1, w)) + std::abs(y - s.Y(g - 1, w));
                if (d != kCell)
                    why << "worm " << w << " segments " << g - 1 << "," << g << " apart; ";
            }
        }
    }
    // Board must be true exactly where no ring, wall or living segment sits, so cells left by dead
    // worms must read free.
    for (int c = 0; c <= kCols + 1; ++c)
        for (int r = 0; r <= kRows + 1; ++r)
            if (s.Board[c][r] != (owner[c][r] == 0))
                why << "Board(" << c << "," << r << ")=" << s.Board[c][r] << " but owner "
                    << owner[c][r] << "; ";
    return why.str();
}

}  // namespace zz
