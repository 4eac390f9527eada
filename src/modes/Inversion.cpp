// Inversion: the player's worm 1 and the first other living worm exchange
// bodies, together with the state that moves a body; numbers, colours and
// who steers each number stay put.
#include "core/Game.h"

namespace zz {

void Game::SwapWorms()
{
    int k = 0;
    for (int w = 2; w <= s.WormCount; ++w) {
        if (s.Alive[w]) {
            k = w;
            break;
        }
    }
    // The round loop only calls this while another worm lives; with nobody
    // to exchange with there is nothing to do.
    if (k == 0 || !s.Alive[1]) return;

    SwapValues(s.WormLen[1], s.WormLen[k]);
    SwapValues(s.WantDir[1], s.WantDir[k]);
    SwapValues(s.WormDir[1], s.WormDir[k]);
    SwapValues(s.PrevDir[1], s.PrevDir[k]);
    SwapValues(s.AheadFree[1], s.AheadFree[k]);
    SwapValues(s.PressDown[1], s.PressDown[k]);
    SwapValues(s.PressUp[1], s.PressUp[k]);
    SwapValues(s.PressLeft[1], s.PressLeft[k]);
    SwapValues(s.PressRight[1], s.PressRight[k]);

    const int n = MaxOf(s.WormLen[1], s.WormLen[k]);
    for (int i = 1; i <= n; ++i) {
        SwapValues(s.X(i, 1), s.X(i, k));
        SwapValues(s.Y(i, 1), s.Y(i, k));
    }

    // The same cells stay occupied, so painting both worms over their new
    // bodies is enough.
    DrawWorm(1);
    DrawWorm(k);
}

}  // namespace zz
