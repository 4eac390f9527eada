#include "core/Game.h"

namespace zz {

void Game::SwapWorms() {}

}  // namespace zz
