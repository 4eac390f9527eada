// Polls that cannot change anything are skipped: a round told that the
// next polls read what the last one read skips an even number of them, and
// every flag and requested direction stays as polling each would leave it.
// Random key scripts, millions of polls, each run with and without the
// skip; the seed of a failing script is printed to replay it.
#include <gtest/gtest.h>

#include <array>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "core/Game.h"

namespace zz {
namespace {

using Readings = std::array<std::int16_t, 9>;
constexpr int kOrder[] = {vk::Left, vk::Up, vk::Right, vk::Down, vk::Escape,
                          vk::Q,    vk::Z,  vk::D,     vk::S};

// The keys poll by poll from a script: runs of the same readings, some
// with a key held, some with a press alone (read once, then no more).
class ScriptedKeys : public FakeServices {
public:
    explicit ScriptedKeys(std::vector<Readings> script) : script_(std::move(script)) {}

    std::int16_t GetAsyncKeyState(int vkCode) override
    {
        for (std::size_t k = 0; k < 9; ++k)
            if (kOrder[k] == vkCode) return script_[next_][k];
        return 0;
    }
    void EndPoll() override { ++next_; }
    long PollsAlike() override
    {
        if (!skipping || next_ == 0) return 0;
        const Readings& last = script_[next_ - 1];
        for (std::int16_t r : last)
            if (r == 1) return 0;  // a press alone reads once
        long n = 0;
        while (next_ + n < script_.size() && script_[next_ + n] == last) ++n;
        return n;
    }
    void SkipPolls(long n) override
    {
        next_ += static_cast<std::size_t>(n);
        skipped += n;
    }
    bool Done() const { return next_ >= script_.size(); }

    bool skipping = true;
    long skipped = 0;

private:
    std::vector<Readings> script_;
    std::size_t next_ = 0;
};

std::vector<Readings> Script(std::mt19937& rng, std::size_t polls)
{
    std::vector<Readings> script;
    std::uniform_int_distribution<int> runLength(1, 400), keys(0, 3), key(0, 8), pressAlone(0, 9);
    while (script.size() < polls) {
        Readings r{};
        for (int i = keys(rng); i > 0; --i) r[static_cast<std::size_t>(key(rng))] = -32767;
        if (pressAlone(rng) == 0) {
            r[static_cast<std::size_t>(key(rng))] = 1;
            script.push_back(r);
            continue;
        }
        for (int n = runLength(rng); n > 0; --n) script.push_back(r);
    }
    script.resize(polls);
    return script;
}

// What the keys leave: the flags of every worm, the directions, the pause.
std::string State(const GameState& s)
{
    std::ostringstream out;
    for (int w = 1; w <= kMaxWorms; ++w)
        out << s.PressRight[w] << s.PressLeft[w] << s.PressUp[w] << s.PressDown[w] << s.WantDir[w]
            << ' ';
    out << s.PauseAsked;
    return out.str();
}

// Plays the script's polls in ticks of `tickPolls`, as the round loop does,
// and says the state at the end of every tick.
std::vector<std::string> Play(ScriptedKeys& keys, bool onePlayer, long tickPolls)
{
    Game game(keys);
    game.Form_Load();
    game.s.OnePlayer = onePlayer;
    game.s.WormCount = 3;
    std::vector<std::string> ends;
    while (!keys.Done()) {
        long p = 0;
        for (; p < tickPolls && !keys.Done(); ++p) {
            game.ReadKeys();
            game.KeysToWantDir();
            keys.EndPoll();
            p += game.SkipAlikePolls(tickPolls - p - 1);
        }
        ends.push_back(State(game.s));
        game.s.PauseAsked = false;
    }
    return ends;
}

TEST(PollSkip, EveryTickEndsAsIfEveryPollWereMade)
{
    long skipped = 0;
    long polls = 0;
    for (unsigned seed = 1; seed <= 40; ++seed) {
        std::mt19937 rng(seed);
        const long tickPolls = std::uniform_int_distribution<long>(1, 3000)(rng);
        const bool onePlayer = seed % 2 == 0;
        const auto script = Script(rng, 100000);
        ScriptedKeys made(script);
        made.skipping = false;
        ScriptedKeys skipping(script);
        const auto want = Play(made, onePlayer, tickPolls);
        const auto got = Play(skipping, onePlayer, tickPolls);
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t t = 0; t < want.size(); ++t)
            ASSERT_EQ(got[t], want[t]) << "seed " << seed << ", tick " << t << " of " << tickPolls
                                       << " polls, one player " << onePlayer;
        skipped += skipping.skipped;
        polls += static_cast<long>(script.size());
    }
    // Most polls of such scripts read what the one before read.
    EXPECT_GT(skipped, polls / 2) << skipped << " of " << polls << " polls skipped";
}

}  // namespace
}  // namespace zz
