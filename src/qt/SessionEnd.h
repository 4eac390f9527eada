// The desktop session is ending (logout, shutdown) while the game runs.
#pragma once

#include "core/Game.h"

namespace zz {

// Where the session manager lets the game talk to the player, the leaving
// dialog runs, as for any close of the main window: "Oui" ends the game
// (status 0), "Non" cancels the logout and the game goes on, a round in
// play included. Without that leave the session ends the game unasked.
// `Manager` is QSessionManager, or a stand-in in tests.
template <class Manager>
void AnswerSessionEnd(Game& game, Manager& manager)
{
    if (!manager.allowsInteraction()) return;
    if (game.Form_QueryUnload() != 0) manager.cancel();
}

}  // namespace zz
