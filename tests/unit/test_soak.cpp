// Self-play: whole games with random settings and random key presses,
// pauses and resumptions, on a clock that makes the timed modes act often.
// The record is checked after every tick. ZZ_SOAK_GAMES sets a longer run.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>

#include "FakeServices.h"
#include "Invariants.h"
#include "core/Game.h"

namespace zz {
namespace {

struct SoakFigures {
    long games = 0, rounds = 0, ticks = 0, pauses = 0, violations = 0;
};

class SelfPlay {
public:
    explicit SelfPlay(unsigned seed) : rng_(seed)
    {
        fake_.rng.seed(seed);
        game_.Form_Load();
        fake_.onPoll = [this](FakeServices& f) { OnPoll(f); };
        fake_.onDoEvents = [this](FakeServices&) { OnTick(); };
    }

    // Plays until `games` games have ended; returns the figures.
    SoakFigures Run(long games)
    {
        while (figures_.games < games) {
            ChooseSettings();
            PlayGame();
            ++figures_.games;
            if (!firstViolation_.empty()) break;
        }
        return figures_;
    }

    const std::string& firstViolation() const { return firstViolation_; }

private:
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }
    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }

    void Click(Ctl c) { game_.Click(c); }

    void ChooseSettings()
    {
        // Only the set-up state offers these.
        ASSERT_TRUE(fake_.Enabled(Ctl::Option1));
        if (Chance(0.3)) {
            fake_.SetValue(Ctl::Option2, 1);
            Click(Ctl::Option2);
        } else {
            fake_.SetValue(Ctl::Option1, 1);
            Click(Ctl::Option1);
        }
        const Ctl terrains[] = {Ctl::mnuterrain0, Ctl::mnuterrain1, Ctl::mnuterrain2,
                                Ctl::mnuterrain3};
        Click(terrains[Pick(4)]);
        const Ctl levels[] = {Ctl::mnudubic, Ctl::mnuhard, Ctl::mnuzarbi};
        Click(levels[Pick(3)]);
        for (Ctl box : {Ctl::Check1, Ctl::Check2, Ctl::Check3}) {
            fake_.SetValue(box, Chance(0.6) ? 1 : 0);
            Click(box);
        }
        const Ctl periods[] = {Ctl::mnufive, Ctl::mnuten, Ctl::mnufifteen, Ctl::mnu5w,  Ctl::mnu10w,
                               Ctl::mnu15w,  Ctl::mnuf5f, Ctl::mnuf10f,    Ctl::mnuf15f};
        for (int i = 0; i < 3; ++i) Click(periods[i * 3 + Pick(3)]);
        Click(Chance(0.5) ? Ctl::mnuchangealea : Ctl::mnuchangeregular);
        // Few polls a tick: the fake's polls take no time, and the clock is
        // moved on per poll so that a tick lasts about a quarter second.
        polls_ = 2 + Pick(6);
        fake_.SetValue(Ctl::HScroll1, polls_);
        fake_.clockStepPerPoll = 2500 / polls_;
    }

    void PlayGame()
    {
        // A game ends when the window is back in its set-up state.
        for (int guard = 0; guard < 200; ++guard) {
            ASSERT_TRUE(fake_.Enabled(Ctl::Command1));
            roundTicks_ = 0;
            ++figures_.rounds;
            Click(Ctl::Command1);
            while (game_.s.PauseAsked) {  // paused: resume, or abandon the game
                ++figures_.pauses;
                Check("after a pause");
                if (Chance(0.1)) {
                    Click(Ctl::mnunewgame);
                    return;
                }
                Click(Ctl::Command1);
            }
            if (fake_.Enabled(Ctl::Option1)) return;
        }
        FAIL() << "a game did not end";
    }

    void OnPoll(FakeServices& f)
    {
        if (Chance(0.02)) {
            const int keys[] = {vk::Left, vk::Up, vk::Right, vk::Down, vk::Q, vk::Z, vk::D, vk::S};
            f.keysTapped.insert(keys[Pick(8)]);
        }
        // Rounds are cut short with Escape now and then, and always when long.
        if (Chance(0.0005) || roundTicks_ > 3000) f.keysTapped.insert(vk::Escape);
    }

    void OnTick()
    {
        // The pumps of a new round's set-up come before the board is rebuilt;
        // only the round loop's pumps, with the button locked, end a tick.
        if (fake_.Enabled(Ctl::Command1)) return;
        ++figures_.ticks;
        ++roundTicks_;
        Check("after a tick");
    }

    void Check(const char* when)
    {
        const std::string why = CheckRoundInvariants(game_.s);
        if (why.empty()) return;
        ++figures_.violations;
        if (firstViolation_.empty()) firstViolation_ = std::string(when) + ": " + why;
    }

    std::mt19937 rng_;
    FakeServices fake_;
    Game game_{fake_};
    SoakFigures figures_;
    std::string firstViolation_;
    long roundTicks_ = 0;
    int polls_ = 2;
};

long GamesToPlay()
{
    if (const char* env = std::getenv("ZZ_SOAK_GAMES")) return std::atol(env);
    return 150;
}

TEST(SelfPlaySoak, NoInvariantBrokenOverManyGames)
{
    const long games = GamesToPlay();
    SoakFigures total;
    for (unsigned seed = 1; seed <= 3; ++seed) {
        SelfPlay play(seed);
        const SoakFigures f = play.Run(games / 3 + 1);
        EXPECT_EQ(f.violations, 0) << "seed " << seed << ": " << play.firstViolation();
        total.games += f.games;
        total.rounds += f.rounds;
        total.ticks += f.ticks;
        total.pauses += f.pauses;
        total.violations += f.violations;
    }
    // A soak that never got into a round would prove nothing.
    EXPECT_GT(total.ticks, 100 * total.games);
    EXPECT_GT(total.pauses, 0);
    RecordProperty("games", std::to_string(total.games));
    RecordProperty("ticks", std::to_string(total.ticks));
    std::printf("soak: %ld games, %ld rounds, %ld ticks, %ld pauses, %ld invariant violations\n",
                total.games, total.rounds, total.ticks, total.pauses, total.violations);
}

}  // namespace
}  // namespace zz
