// Self-play: whole games with random settings and random key presses,
// pauses and resumptions, on a clock that makes the timed modes act often.
// The record is checked after every tick. ZZ_SOAK_GAMES sets a longer run.
// Each game is the soak's game of its seed: a failing game prints its seed,
// its board and the replay command that plays it again.
#include <gtest/gtest.h>

#include <cstdlib>

#include "FakeServices.h"
#include "Invariants.h"
#include "Replay.h"

namespace zz {
namespace {

long GamesToPlay()
{
    if (const char* env = std::getenv("ZZ_SOAK_GAMES")) return std::atol(env);
    return 150;
}

TEST(SelfPlaySoak, NoInvariantBrokenOverManyGames)
{
    const long games = GamesToPlay();
    PlayFigures total;
    long broken = 0;
    for (unsigned seed = 1; seed <= games; ++seed) {
        ScriptPlayer player(SoakScript(seed), seed);
        std::string first;  // the first fault of this game, with its board
        const PlayFigures f = player.Play([&](const PlayEvent& e) {
            if (!first.empty() || (e.kind != PlayEvent::Tick && e.kind != PlayEvent::Paused))
                return;
            const std::string why = CheckRoundInvariants(player.game.s);
            if (why.empty()) return;
            first = "tick " + std::to_string(e.tick) +
                    (e.kind == PlayEvent::Paused ? ", paused: " : ": ") + why + "\n" +
                    BoardReport(player.game.s, player.fake);
        });
        const bool ended = f.end == kGameOver || f.end == kGivenUp;
        if (!first.empty() || !ended) {
            ++broken;
            ADD_FAILURE() << "soak game seed " << seed << ": "
                          << (first.empty() ? "the game ended " + f.end : first)
                          << "replay it: zz_replay --soak-script " << seed << " > game.keys && "
                          << "zz_replay " << seed << " game.keys";
        }
        total.rounds += f.rounds;
        total.ticks += f.ticks;
        total.pauses += f.pauses;
    }
    // A soak that never got into rounds or pauses would prove nothing.
    EXPECT_GT(total.ticks, 100 * games);
    EXPECT_GT(total.pauses, 0);
    RecordProperty("games", std::to_string(games));
    RecordProperty("ticks", std::to_string(total.ticks));
    std::printf("soak: games of seeds 1 to %ld, %ld rounds, %ld ticks, %ld pauses, %ld broken\n",
                games, total.rounds, total.ticks, total.pauses, broken);
}

}  // namespace
}  // namespace zz
