#include "core/Game.h"

namespace zz {

void Game::BuildTerrain(std::uint8_t) {}
void Game::BuildTerrainEmpty() {}
void Game::BuildTerrainChecker() {}
void Game::BuildTerrainSquare() {}
void Game::BuildTerrainCross() {}
void Game::mnuterrain0_Click() {}
void Game::mnuterrain1_Click() {}
void Game::mnuterrain2_Click() {}
void Game::mnuterrain3_Click() {}

}  // namespace zz
