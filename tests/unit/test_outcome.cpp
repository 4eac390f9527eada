// The end of a round: the result message of every case, levels and lives,
// the controls between rounds and back in set-up, and a new game.
#include <gtest/gtest.h>

#include "RoundFixture.h"

namespace zz {
namespace {

const std::string kSetUp =
    "Option1 Option2 HScroll1 mnuniveau Command1 mnuterrain mnupartie mnuchangg mnudefaults "
    "Check1(shown) Check2(shown) Check3(shown) [Jouer]";

const char* kRow1 = "C'est la chance du débutant. Essaye au niveau difficile pour voir !";
const char* kRow2 = "L'ordinateur a encore gagné !";
const char* kRow3 = "Le joueur bleu, qui a les fleches, gagne !";
const char* kRow4 = "Le joueur vert, qui a les lettres, gagne !";
const char* kRow5 =
    "Toi ! Gagner ? Ca m'étonnerais beaucoup ! Mais tu vas vite comprendre que tu n'auras "
    "pas toujours autant de chance...";
const char* kRow6 = "L'ordinateur a encore gagné ! Et oui !";
const char* kRow7 = "Comme c'est dommage, tu as failli terminer le jeu !";

class OutcomeTest : public RoundTest {
protected:
    // The end of a round as the loop leaves it: controls locked, the given
    // worms alive.
    void RoundOver(bool onePlayer, int wormCount, std::initializer_list<int> alive, int lives)
    {
        game.s.OnePlayer = onePlayer;
        game.s.WormCount = static_cast<std::int16_t>(wormCount);
        game.s.Lives = static_cast<std::int16_t>(lives);
        for (int w = 1; w <= kMaxWorms; ++w) game.s.Alive[w] = false;
        for (int w : alive) game.s.Alive[w] = true;
        LockSetUp(fake, true);
        fake.SetVisible(Ctl::Label1, onePlayer);
        fake.boxes.clear();
        fake.focus = Ctl::Count;
    }
};

TEST_F(OutcomeTest, ResultMessageOfEveryCase)
{
    struct Case {
        bool onePlayer;
        int worms;
        std::initializer_list<int> alive;
        const char* title;
        const char* text;
        bool won;
    };
    const Case cases[] = {
        {true, 2, {1}, "Le joueur gagne :", kRow1, true},
        {true, 2, {2}, "fin du jeu :", kRow2, false},
        {false, 2, {1}, "fin du jeu :", kRow3, false},
        {false, 2, {2}, "fin du jeu :", kRow4, false},
        {true, 5, {1}, "Le joueur gagne :", kRow5, true},
        {true, 8, {1}, "Le joueur gagne :", kRow5, true},
        {true, 3, {3}, "fin du jeu :", kRow6, false},
        {true, 7, {2, 5}, "fin du jeu :", kRow6, false},
        {true, 8, {4}, "Per      du :", kRow7, false},
        {true, 3, {}, "fin du jeu :", kRow6, false},
        {true, 2, {}, "fin du jeu :", kRow6, false},
        {false, 2, {}, "fin du jeu :", kRow6, false},
        {true, 8, {}, "Per      du :", kRow7, false},
        // The survivor is the highest-numbered living worm.
        {true, 4, {1, 3}, "fin du jeu :", kRow6, false},
        {false, 2, {1, 2}, "fin du jeu :", kRow4, false},
    };
    for (const Case& c : cases) {
        RoundOver(c.onePlayer, c.worms, c.alive, 4);
        SCOPED_TRACE(::testing::Message() << c.onePlayer << " " << c.worms << " " << c.text);
        EXPECT_EQ(game.ShowRoundResult(), c.won);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].title, c.title);
        EXPECT_EQ(fake.boxes[0].text, c.text);
        EXPECT_EQ(fake.boxes[0].icon, MsgIcon::Exclamation);
        EXPECT_EQ(fake.boxes[0].buttons, MsgButtons::Ok);
        // Its six spaces, counted apart from the text above, which an
        // editor could fold in the game and here alike.
        if (fake.boxes[0].title.starts_with("Per")) {
            EXPECT_EQ(fake.boxes[0].title.size(), 13u);
        }
    }
}

// The two players' lines name the arrows and the letters: only true of a
// round played on the usual keys without a controller. Otherwise the winner
// is named alone; the one-player lines name no keys and stay as they are.
TEST_F(OutcomeTest, WinnerLinesNameOnlyKeysThePlayersHave)
{
    struct Case {
        bool usualKeys;
        bool onePlayer;
        std::initializer_list<int> alive;
        const char* title;
        const char* text;
    };
    const Case cases[] = {
        {true, false, {1}, "fin du jeu :", kRow3},
        {true, false, {2}, "fin du jeu :", kRow4},
        {false, false, {1}, "fin du jeu :", "Le joueur bleu gagne !"},
        {false, false, {2}, "fin du jeu :", "Le joueur vert gagne !"},
        {false, false, {1, 2}, "fin du jeu :", "Le joueur vert gagne !"},
        {false, false, {}, "fin du jeu :", kRow6},
        {false, true, {1}, "Le joueur gagne :", kRow1},
        {false, true, {2}, "fin du jeu :", kRow2},
    };
    for (const Case& c : cases) {
        RoundOver(c.onePlayer, 2, c.alive, 4);
        fake.usualKeys = c.usualKeys;
        SCOPED_TRACE(::testing::Message() << "usual keys " << c.usualKeys << ", " << c.text);
        EXPECT_EQ(game.ShowRoundResult(),
                  c.onePlayer && c.alive.size() == 1 && *c.alive.begin() == 1);
        ASSERT_EQ(fake.boxes.size(), 1u);
        EXPECT_EQ(fake.boxes[0].title, c.title);
        EXPECT_EQ(fake.boxes[0].text, c.text);
    }
}

// What the game does next: another level, another life, or set-up. The
// controls come back only once the last box is closed.
TEST_F(OutcomeTest, LevelsAndLives)
{
    struct Case {
        bool onePlayer;
        int worms;
        std::initializer_list<int> alive;
        int lives;
        const char* secondTitle;  // nullptr when only the result is shown
        const char* secondText;
        int wormsAfter, livesAfter;
        bool backToSetUp;
    };
    const Case cases[] = {
        {true,
         2,
         {1},
         4,
         "Passage de niveau :",
         "Appuie sur Jouer pour passer au niveau 2 !",
         3,
         4,
         false},
        {true,
         5,
         {1},
         1,
         "Passage de niveau :",
         "Appuie sur Jouer pour passer au niveau 5 !",
         6,
         1,
         false},
        {true,
         7,
         {1},
         0,
         "Passage de niveau :",
         "Appuie sur Jouer pour passer au niveau 7 !",
         8,
         0,
         false},
        {true, 8, {1}, 2, "Félicitations :", "Bravo, tu as fini le jeu !", 2, 4, true},
        {true, 8, {3}, 4, nullptr, nullptr, 8, 3, false},
        {true, 2, {2}, 1, nullptr, nullptr, 2, 0, false},
        {true, 4, {}, 0, nullptr, nullptr, 2, 4, true},
        {false, 2, {1}, 4, nullptr, nullptr, 2, 3, false},
        {false, 2, {2}, 0, nullptr, nullptr, 2, 4, true},
    };
    for (const Case& c : cases) {
        RoundOver(c.onePlayer, c.worms, c.alive, c.lives);
        SCOPED_TRACE(::testing::Message() << c.onePlayer << " " << c.worms << " lives " << c.lives);
        const int clears = fake.picture1Clears;
        const std::string locked = std::string(c.onePlayer ? "Label1(shown) " : "") + "[Jouer]";
        std::vector<std::string> atBoxes;
        fake.onBox = [&](const ShownBox&) {
            atBoxes.push_back(Controls() + (fake.focus == Ctl::Command1 ? " focused" : ""));
            return MsgResult::Ok;
        };
        game.EndRound();
        fake.onBox = nullptr;
        EXPECT_EQ(atBoxes, std::vector<std::string>(fake.boxes.size(), locked))
            << "controls given back while a box was open";

        ASSERT_EQ(fake.boxes.size(), c.secondTitle ? 2u : 1u);
        if (c.secondTitle) {
            EXPECT_EQ(fake.boxes[1].title, c.secondTitle);
            EXPECT_EQ(fake.boxes[1].text, c.secondText);
            EXPECT_EQ(fake.boxes[1].icon, MsgIcon::Information);
            EXPECT_EQ(fake.boxes[1].buttons, MsgButtons::Ok);
        }
        EXPECT_EQ(game.s.WormCount, c.wormsAfter);
        EXPECT_EQ(game.s.Lives, c.livesAfter);
        EXPECT_EQ(fake.focus, Ctl::Command1);
        if (c.backToSetUp) {
            EXPECT_EQ(Controls(), kSetUp);
            EXPECT_EQ(fake.picture1Clears, clears + 1);
        } else {
            EXPECT_EQ(Controls(), std::string("Command1 mnupartie ") +
                                      (c.onePlayer ? "Label1(shown) " : "") + "[Jouer]");
            EXPECT_EQ(fake.picture1Clears, clears);
        }
    }
}

// A game's options survive its end; the counters of the last game are
// cleared and the chosen terrain is shown again.
TEST_F(OutcomeTest, ResetKeepsTheOptions)
{
    game.mnuterrain2_Click();
    fake.SetValue(Ctl::Check1, 1);
    game.Check1_Click();
    fake.SetValue(Ctl::HScroll1, 2500);
    game.mnuhard_Click();
    fake.SetCaption(Ctl::Label3, "7.5");
    fake.SetCaption(Ctl::Label4, "3");
    game.s.PauseAsked = true;
    fake.SetCaption(Ctl::Command1, "Reprendre");
    RoundOver(true, 3, {}, 0);
    PlaceWorm(1, {{10, 10}, {11, 10}}, kLeft);
    game.s.PauseAsked = true;

    game.ResetGame();

    EXPECT_EQ(Controls(), kSetUp);
    EXPECT_FALSE(game.s.PauseAsked);
    EXPECT_EQ(game.s.WormCount, 2);
    EXPECT_EQ(game.s.Lives, 4);
    EXPECT_EQ(fake.Caption(Ctl::Label3), "");
    EXPECT_EQ(fake.Caption(Ctl::Label4), "");
    EXPECT_EQ(fake.focus, Ctl::Command1);
    EXPECT_EQ(fake.LookAt(10, 10), Look::Free);
    EXPECT_EQ(fake.LookAt(2, 2), Look::Wall);
    EXPECT_TRUE(game.s.Board[10][10]);
    EXPECT_EQ(fake.Value(Ctl::Check1), 1);
    EXPECT_TRUE(game.s.InversionOn);
    EXPECT_EQ(fake.Value(Ctl::HScroll1), 2500);
    EXPECT_TRUE(fake.Checked(Ctl::mnuhard));
    EXPECT_TRUE(fake.Checked(Ctl::mnuterrain2));
    EXPECT_TRUE(game.s.PlanEveryTick);
}

// "Nouvelle Partie" during a pause abandons the round: the next "Jouer"
// starts a new one.
TEST_F(OutcomeTest, NewGameWhilePaused)
{
    fake.randoms = {4.5 / kCols, 9.5 / kRows};
    PauseAtTick(3);
    game.Command1_Click();
    ASSERT_EQ(fake.Caption(Ctl::Command1), "Reprendre");
    ASSERT_EQ(Head(1), std::make_pair(8, 10));

    game.Click(Ctl::mnunewgame);
    EXPECT_EQ(fake.Caption(Ctl::Command1), "Jouer");
    EXPECT_FALSE(game.s.PauseAsked);
    EXPECT_EQ(Controls(), kSetUp);
    for (int c = 5; c <= 8; ++c) {
        EXPECT_EQ(fake.LookAt(c, 10), Look::Free) << c;
        EXPECT_TRUE(game.s.Board[c][10]) << c;
    }

    fake.randoms = {19.5 / kCols, 4.5 / kRows};
    PauseAtTick(1);
    game.Click(Ctl::Command1);
    EXPECT_EQ(Head(1), std::make_pair(19, 5));
    EXPECT_EQ(game.s.WormLen[1], 2);
}

// Two players: every round takes a life, the fifth ends the game.
TEST_F(OutcomeTest, FiveTwoPlayerRoundsMakeAGame)
{
    fake.SetValue(Ctl::Option2, 1);
    game.Click(Ctl::Option2);
    EXPECT_EQ(Controls(), kSetUp);
    // Nobody steers: each round ends by itself, well within the fixture's
    // pump limit.
    for (int round = 1; round <= 5; ++round) {
        SCOPED_TRACE(round);
        game.Click(Ctl::Command1);
        EXPECT_EQ(fake.boxes.size(), static_cast<std::size_t>(round));
        EXPECT_FALSE(game.s.PauseAsked);
        if (round < 5) {
            EXPECT_EQ(game.s.Lives, 4 - round);
            EXPECT_EQ(Controls(), "Command1 mnupartie [Jouer]");
        }
    }
    EXPECT_EQ(game.s.Lives, 4);
    EXPECT_EQ(game.s.WormCount, 2);
    EXPECT_EQ(Controls(), kSetUp);
    EXPECT_FALSE(game.s.OnePlayer);
}

}  // namespace
}  // namespace zz
