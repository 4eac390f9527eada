/*
 * Moves a worm's head one cell, paints it and marks its cell taken, giving the flame to a worm
 * that enters the flame's cell; IsAheadFree and IsRoundOver answer the checks around each step.
 */
#include "core/Game.h"

namespace zz {

// A worm may not reverse onto itself, and any code other than the four directions is refused.
bool Game::IsTurnAllowed(std::int16_t wanted, std::int16_t current)
{
    switch (wanted) {
        case kRight:
            return current != kLeft;
        case kUp:
            return current != kDown;
        case kLeft:
            return current != kRight;
        case kDown:
            return current != kUp;
        default:
            return false;
    }
}

bool Game::IsAheadFree(int w) const
{
    const Step d = StepOf(s.WormDir[w]);
    if (d.dc == 0 && d.dr == 0) return false;
    // A true cell is free; StepWorm sets each cell that a head enters to false.
    return s.Board[ColOf(s.X(1, w)) + d.dc][RowOf(s.Y(1, w)) + d.dr];
}

void Game::StepWorm(int w)
{
    const Step d = StepOf(s.WormDir[w]);
    s.X(1, w) = static_cast<std::int16_t>(s.X(1, w) + d.dc * kCell);
    s.Y(1, w) = static_cast<std::int16_t>(s.Y(1, w) + d.dr * kCell);
    const int x = s.X(1, w);
    const int y = s.Y(1, w);

    if (y == s.FlameY && x == s.FlameX) {
        s.FlameTaken = true;
        // FireHoldStart starts the period in which BurnAhead lets this worm burn through cells.
        s.FireClock = ws.Clock();
        s.FireHoldStart = s.FireClock;
        s.FireHolder = static_cast<std::uint8_t>(w);
    }

    PaintHead(x, y, w);
    if (s.WormLen[w] >= 2) PaintBody(s.X(2, w), s.Y(2, w), w);
    s.Board[ColOf(x)][RowOf(y)] = false;
}

bool Game::IsRoundOver() const
{
    // If worm 1 dies, the round ends at once; otherwise it ends when exactly one worm is alive.
    if (!s.Alive[1]) return true;
    int alive = 0;
    for (int w = 1; w <= s.WormCount; ++w)
        if (s.Alive[w]) ++alive;
    return alive == 1;
}

}  // namespace zz
