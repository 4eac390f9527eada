#include "core/Game.h"

namespace zz {

void Game::ReadKeys() {}
void Game::KeysToWantDir() {}

}  // namespace zz
