// The "Partie" menu and the leaving dialog.
#include "core/Game.h"

namespace zz {

void Game::mnunewgame_Click() { ResetGame(); }

void Game::mnurules_Click() { ws.ShowRules(); }

std::int16_t Game::Form_QueryUnload()
{
    const MsgResult answer =
        ws.MessageBox("Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?",
                      "Mauvais joueur !", MsgIcon::Question, MsgButtons::YesNo);
    if (answer == MsgResult::Yes) {
        ws.MessageBox("Ce super jeu a été fait par Verdalon.", "Zigzard", MsgIcon::Information,
                      MsgButtons::Ok);
        ws.EndProgram();
    }
    ws.MessageBox("C'est bien fiston.", "Vive Zigzard 2 !", MsgIcon::Information, MsgButtons::Ok);
    return 1;
}

void Game::mnuquit_Click() { Form_QueryUnload(); }

}  // namespace zz
