// Fire: a flame on a random free cell; the worm that takes it breaks through
// whatever blocks its way for a few seconds, the border excepted.
#include "core/Game.h"

namespace zz {

void Game::PlaceFlame()
{
    int col = 0;
    int row = 0;
    for (int attempt = 1;; ++attempt) {
        col = static_cast<int>(ws.Rnd() * kCols + 1);
        row = static_cast<int>(ws.Rnd() * kRows + 1);
        // A nearly full board: give up quietly, the next period tries again.
        // The cell of the last draw is not looked at.
        if (attempt >= kFlameAttempts) {
            s.FlameX = kNoFlame;
            s.FlameY = kNoFlame;
            return;
        }
        if (s.Board[col][row]) break;
    }
    s.FlameX = static_cast<std::int16_t>(XOf(col));
    s.FlameY = static_cast<std::int16_t>(YOf(row));
    PaintFlame(s.FlameX, s.FlameY);
    s.FlameTaken = false;
}

bool Game::BurnAhead(int w)
{
    const int c = ColOf(s.X(1, w));
    const int r = RowOf(s.Y(1, w));
    if (w != s.FireHolder) return false;
    if (ws.Clock() - s.FireHoldStart >= kFireLength) return false;

    const Step d = StepOf(s.WormDir[w]);
    if (d.dc == 0 && d.dr == 0) return false;
    const int nc = c + d.dc;
    const int nr = r + d.dr;
    // The border ring never burns.
    if (nc < 1 || nc > kCols || nr < 1 || nr > kRows) return false;

    s.Board[nc][nr] = true;
    ClearCell(nc, nr);
    return true;
}

}  // namespace zz
