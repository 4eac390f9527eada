#include "core/Game.h"

namespace zz {

void Game::EndRound() {}
bool Game::ShowRoundResult() { return false; }
void Game::ResetGame() {}

}  // namespace zz
