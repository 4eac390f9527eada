// Checks that the record is consistent while a round runs: the board holds
// exactly the border ring, the walls and the living worms; every worm is one
// chain of neighbouring cells; lengths stay in bounds.
#pragma once

#include <string>

#include "core/GameState.h"

namespace zz {

// Returns an empty string when the record is sound, else what is broken.
std::string CheckRoundInvariants(const GameState& s);

}  // namespace zz
