// Starting and resuming a round, and the round loop. (To be written.)
#include "core/Game.h"

namespace zz {

void Game::Command1_Click() {}
void Game::PlayRound() {}
void Game::TimedModes() {}
void Game::ShowCounters() {}

}  // namespace zz
