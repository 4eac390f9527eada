#include "core/Game.h"

namespace zz {

void Game::PlaceFlame() {}
bool Game::BurnAhead(int) { return false; }

}  // namespace zz
