#include "core/Game.h"

namespace zz {

std::int16_t Game::ChooseDirection(int w) { return s.WormDir[w]; }
void Game::MeasureRoom(int, int, int, int) {}

}  // namespace zz
