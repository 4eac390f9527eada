// The board as text, one character a cell: 20 lines of 30 characters, row 1
// first. The characters are those the Xvfb tests read off a screenshot, so a
// record and a picture of the screen compare line for line:
//   .    free                 #    wall
//   1-8  the head of worm 1-8  a-h  a body cell of worm 1-8
//   F    the flame             ?    anything else
#pragma once

#include <string>

#include "core/GameState.h"

namespace zz {

// The ways a board cell is painted; Other for a cell that is none of them.
enum class Look { Free, Wall, Head, Body, Flame, Other };

// The character of a look; `worm` (1-8) names the worm of a head or body.
char LookChar(Look look, int worm = 0);
// The name of a look ("Free", "Wall" ...), for messages.
const char* LookName(Look look);

// The board as the record holds it: walls from TerrainFree, the waiting
// flame, the living worms (heads over bodies). A cell where the record
// contradicts itself (Board says free under a wall or a worm, or taken with
// nothing on it, or two worms on one cell) reads '?'.
std::string BoardText(const GameState& s);

}  // namespace zz
