// The "Partie" menu and the leaving dialog.
#include "core/Game.h"
#include "platform/Texts.h"

namespace zz {

namespace {
constexpr const char* kReallyLeave =
    ZZ_TR("Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?");
constexpr const char* kBadPlayer = ZZ_TR("Mauvais joueur !");
constexpr const char* kMadeBy = ZZ_TR("Ce super jeu a été fait par Verdalon.");
constexpr const char* kGameName = "Zigzard";  // a name: the same in every language
constexpr const char* kGoodLad = ZZ_TR("C'est bien fiston.");
constexpr const char* kLongLive = ZZ_TR("Vive Zigzard 2 !");
}  // namespace

void Game::mnunewgame_Click() { ResetGame(); }

void Game::mnurules_Click() { ws.ShowRules(); }

std::int16_t Game::Form_QueryUnload()
{
    const MsgResult answer =
        ws.MessageBox(kReallyLeave, kBadPlayer, MsgIcon::Question, MsgButtons::YesNo);
    if (answer == MsgResult::Yes) {
        KeepChoice(Choice::Speed);  // a bar moved but never let go
        ws.MessageBox(kMadeBy, kGameName, MsgIcon::Information, MsgButtons::Ok);
        ws.EndProgram();
    }
    ws.MessageBox(kGoodLad, kLongLive, MsgIcon::Information, MsgButtons::Ok);
    return 1;
}

void Game::mnuquit_Click() { Form_QueryUnload(); }

}  // namespace zz
