#include "core/Game.h"

namespace zz {

void Game::ShiftWalls() {}

}  // namespace zz
