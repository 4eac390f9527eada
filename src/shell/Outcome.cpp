// The end of a round: who won, lives and levels, and back to set-up.
#include <string>

#include "core/Game.h"
#include "platform/Texts.h"

namespace zz {

namespace {

constexpr const char* kGameOver = ZZ_TR("fin du jeu :");
constexpr const char* kPlayerWins = ZZ_TR("Le joueur gagne :");
constexpr const char* kBeginnersLuck =
    ZZ_TR("C'est la chance du débutant. Essaye au niveau difficile pour voir !");
constexpr const char* kComputerWins = ZZ_TR("L'ordinateur a encore gagné !");
constexpr const char* kBlueWins = ZZ_TR("Le joueur bleu, qui a les fleches, gagne !");
constexpr const char* kGreenWins = ZZ_TR("Le joueur vert, qui a les lettres, gagne !");
// The same, for a round played on keys the players chose or with a
// controller: the lines above would name keys the winner did not have.
//: A two-player round won by the blue snake, played on keys the players
//: chose or with a controller: no keys are named.
constexpr const char* kBlueWinsOwnKeys = ZZ_TR("Le joueur bleu gagne !");
//: The same, won by the green snake.
constexpr const char* kGreenWinsOwnKeys = ZZ_TR("Le joueur vert gagne !");
constexpr const char* kYouWin = ZZ_TR(
    "Toi ! Gagner ? Ca m'étonnerais beaucoup ! Mais tu vas vite comprendre que tu "
    "n'auras pas toujours autant de chance...");
constexpr const char* kComputerWinsAgain = ZZ_TR("L'ordinateur a encore gagné ! Et oui !");
constexpr const char* kLost = ZZ_TR("Per      du :");
constexpr const char* kNearlyThere = ZZ_TR("Comme c'est dommage, tu as failli terminer le jeu !");
constexpr const char* kFinished = ZZ_TR("Bravo, tu as fini le jeu !");
constexpr const char* kCongratulations = ZZ_TR("Félicitations :");
constexpr const char* kLevelUp = ZZ_TR("Passage de niveau :");
constexpr const char* kPlay = ZZ_TR("Jouer");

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

    const char* title = kGameOver;
    const char* text = nullptr;
    if (s.OnePlayer && s.WormCount == 2 && survivor == 1) {
        title = kPlayerWins;
        text = kBeginnersLuck;
    } else if (s.OnePlayer && s.WormCount == 2 && survivor == 2) {
        text = kComputerWins;
    } else if (!s.OnePlayer && s.WormCount == 2 && survivor == 1) {
        text = ws.UsualKeysInRound() ? kBlueWins : kBlueWinsOwnKeys;
    } else if (!s.OnePlayer && s.WormCount == 2 && survivor == 2) {
        text = ws.UsualKeysInRound() ? kGreenWins : kGreenWinsOwnKeys;
    } else if (survivor == 1) {
        title = kPlayerWins;
        text = kYouWin;
    } else if (s.WormCount < kMaxWorms) {
        text = kComputerWinsAgain;
    } else {
        title = kLost;
        text = kNearlyThere;
    }
    ws.MessageBox(text, title, MsgIcon::Exclamation, MsgButtons::Ok);
    return won;
}

void Game::EndRound()
{
    const bool won = ShowRoundResult();
    if (won && s.WormCount >= kMaxWorms) {
        ws.MessageBox(kFinished, kCongratulations, MsgIcon::Information, MsgButtons::Ok);
        ResetGame();
        return;
    }
    if (won) {
        // The number shown is the level to come: one computer worm more.
        ws.MessageBox(WithNumber(kNextLevel, s.WormCount), kLevelUp, MsgIcon::Information,
                      MsgButtons::Ok);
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
    ws.SetCaption(Ctl::Command1, kPlay);
    BuildTerrain(s.Terrain);
    ws.SetFocus(Ctl::Command1);
}

}  // namespace zz
