// Keyboard steering: the latched key flags, which key wins, the letters of
// the second player, Escape, and the flags turned into WantDir.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "core/Game.h"

namespace zz {
namespace {

class KeyboardTest : public ::testing::Test {
protected:
    KeyboardTest()
    {
        game.Form_Load();
        game.s.WormCount = 3;
        game.s.WantDir[1] = kDown;
        game.s.WantDir[2] = kDown;
        game.s.WantDir[3] = kDown;
    }

    // One poll of the round loop: keys seen by this poll only.
    void Poll(std::initializer_list<int> keys)
    {
        for (int k : keys) fake.keysTapped.insert(k);
        game.ReadKeys();
        game.KeysToWantDir();
    }

    std::string Flags(int w) const
    {
        std::string f;
        if (game.s.PressRight[w]) f += 'R';
        if (game.s.PressUp[w]) f += 'U';
        if (game.s.PressLeft[w]) f += 'L';
        if (game.s.PressDown[w]) f += 'D';
        return f;
    }

    FakeServices fake;
    Game game{fake};
};

struct PollStep {
    std::vector<int> keys;
    const char* flags1;  // worm 1's flags after the poll
    int want1;
    const char* flags2;
    int want2;
};

struct KeyCase {
    const char* name;
    bool onePlayer;
    std::vector<PollStep> polls;
};

using namespace vk;

const KeyCase kKeyCases[] = {
    {"held Right alternates its flag, WantDir stays right",
     true,
     {{{Right}, "R", kRight, "", kDown},
      {{Right}, "", kRight, "", kDown},
      {{Right}, "R", kRight, "", kDown},
      {{Right}, "", kRight, "", kDown}}},
    {"Right pressed again later switches it off",
     true,
     {{{Right}, "R", kRight, "", kDown},
      {{}, "R", kRight, "", kDown},
      {{Right}, "", kRight, "", kDown},
      {{}, "", kRight, "", kDown}}},
    {"Up and Left in one poll give Up", true, {{{Left, Up}, "U", kUp, "", kDown}}},
    {"Up held while Left is pressed gives Left",
     true,
     {{{Up}, "U", kUp, "", kDown}, {{Up, Left}, "L", kLeft, "", kDown}}},
    {"a new key switches the old one off",
     true,
     {{{Up}, "U", kUp, "", kDown}, {{}, "U", kUp, "", kDown}, {{Left}, "L", kLeft, "", kDown}}},
    {"all four at once: right wins", true, {{{Left, Up, Right, Down}, "R", kRight, "", kDown}}},
    {"Down beats Left", true, {{{Left, Down}, "D", kDown, "", kDown}}},
    {"Up and Down held together: Up wins, then each poll flips both",
     true,
     {{{Up, Down}, "U", kUp, "", kDown},
      {{Up, Down}, "D", kDown, "", kDown},
      {{Up, Down}, "U", kUp, "", kDown}}},
    {"letters ignored with one player",
     true,
     {{{Q}, "", kDown, "", kDown}, {{Z, D}, "", kDown, "", kDown}}},
    {"letters steer worm 2 with two players",
     false,
     {{{Q}, "", kDown, "L", kLeft},
      {{Z}, "", kDown, "U", kUp},
      {{D, S}, "", kDown, "R", kRight},
      {{Up, Q}, "U", kUp, "L", kLeft}}},
};

TEST_F(KeyboardTest, FlagsAndRequestedDirections)
{
    for (const KeyCase& kc : kKeyCases) {
        SCOPED_TRACE(kc.name);
        game.s.OnePlayer = kc.onePlayer;
        for (int w = 1; w <= 3; ++w) {
            game.s.PressRight[w] = game.s.PressUp[w] = game.s.PressLeft[w] = false;
            game.s.PressDown[w] = false;
            game.s.WantDir[w] = kDown;
        }
        int n = 0;
        for (const PollStep& p : kc.polls) {
            ++n;
            for (int k : p.keys) fake.keysTapped.insert(k);
            game.ReadKeys();
            game.KeysToWantDir();
            EXPECT_EQ(Flags(1), p.flags1) << "poll " << n;
            EXPECT_EQ(game.s.WantDir[1], p.want1) << "poll " << n;
            EXPECT_EQ(Flags(2), p.flags2) << "poll " << n;
            EXPECT_EQ(game.s.WantDir[2], p.want2) << "poll " << n;
            EXPECT_EQ(Flags(3), "") << "poll " << n;
            EXPECT_EQ(game.s.WantDir[3], kDown) << "poll " << n;
            EXPECT_FALSE(game.s.PauseAsked);
        }
    }
}

// Every poll reads all nine keys: a letter pressed in one-player mode is
// used up and does not steer once the mode is two players.
TEST_F(KeyboardTest, LettersAreReadAndDroppedWithOnePlayer)
{
    Poll({Q});
    game.s.OnePlayer = false;
    Poll({});
    EXPECT_EQ(Flags(2), "");
    EXPECT_EQ(game.s.WantDir[2], kDown);
}

TEST_F(KeyboardTest, EscapeAsksForPauseAndStaysAsked)
{
    Poll({Escape});
    EXPECT_TRUE(game.s.PauseAsked);
    Poll({});
    EXPECT_TRUE(game.s.PauseAsked);
    EXPECT_EQ(game.s.WantDir[1], kDown);
}

// Flags that came with an exchanged body steer whichever worm holds them,
// and a worm without any flag keeps the direction it was given.
TEST_F(KeyboardTest, ConversionUsesEveryWormsFlags)
{
    game.s.PressLeft[3] = true;
    game.s.WantDir[1] = kUp;
    game.KeysToWantDir();
    EXPECT_EQ(game.s.WantDir[3], kLeft);
    EXPECT_EQ(game.s.WantDir[1], kUp);
    EXPECT_EQ(game.s.WantDir[2], kDown);
}

}  // namespace
}  // namespace zz
