// The end of a round: who won, lives and levels, and back to set-up.
#include <string>

#include "core/Game.h"

namespace zz {

namespace {

void BetweenRounds(WindowServices& ws)
{
    ws.SetEnabled(Ctl::mnupartie, true);
    ws.SetEnabled(Ctl::Command1, true);
    ws.SetFocus(Ctl::Command1);
}

}  // namespace

bool Game::ShowRoundResult()
{
    // The survivor: the highest-numbered living worm, 0 for none.
    int survivor = 0;
    for (int w = 1; w <= s.WormCount; ++w)
        if (s.Alive[w]) survivor = w;
    const bool won = s.OnePlayer && survivor == 1;

    const char* title = "fin du jeu :";
    const char* text = nullptr;
    if (s.OnePlayer && s.WormCount == 2 && survivor == 1) {
        title = "Le joueur gagne :";
        text = "C'est la chance du débutant. Essaye au niveau difficile pour voir !";
    } else if (s.OnePlayer && s.WormCount == 2 && survivor == 2) {
        text = "L'ordinateur a encore gagné !";
    } else if (!s.OnePlayer && s.WormCount == 2 && survivor == 1) {
        text = "Le joueur bleu, qui a les fleches, gagne !";
    } else if (!s.OnePlayer && s.WormCount == 2 && survivor == 2) {
        text = "Le joueur vert, qui a les lettres, gagne !";
    } else if (survivor == 1) {
        title = "Le joueur gagne :";
        text =
            "Toi ! Gagner ? Ca m'étonnerais beaucoup ! Mais tu vas vite comprendre que tu "
            "n'auras pas toujours autant de chance...";
    } else if (s.WormCount < kMaxWorms) {
        text = "L'ordinateur a encore gagné ! Et oui !";
    } else {
        title = "Per      du :";
        text = "Comme c'est dommage, tu as failli terminer le jeu !";
    }
    ws.MessageBox(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
    return won;
}

void Game::EndRound()
{
    const bool won = ShowRoundResult();
    if (won && s.WormCount >= kMaxWorms) {
        ws.MessageBox("Bravo, tu as fini le jeu !", "Félicitations :", MsgIcon::Information,
                      MsgButtons::Ok);
        ResetGame();
        return;
    }
    if (won) {
        // The number shown is the level to come: one computer worm more.
        ws.MessageBox(
            "Appuie sur Jouer pour passer au niveau " + std::to_string(s.WormCount) + " !",
            "Passage de niveau :", MsgIcon::Information, MsgButtons::Ok);
        ++s.WormCount;
        BetweenRounds(ws);
        return;
    }
    --s.Lives;
    if (s.Lives < 0) {
        ResetGame();
        return;
    }
    BetweenRounds(ws);
}

void Game::ResetGame()
{
    ws.SetVisible(Ctl::Label1, false);
    LockSetUp(ws, false);
    ws.SetCaption(Ctl::Label3, "");
    ws.SetCaption(Ctl::Label4, "");
    s.WormCount = 2;
    s.Lives = 4;
    s.PauseAsked = false;
    ws.SetCaption(Ctl::Command1, "Jouer");
    BuildTerrain(s.Terrain);
    ws.SetFocus(Ctl::Command1);
}

}  // namespace zz
