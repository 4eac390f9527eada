// Replays: a key script is read whole or refused whole, its keys land on the
// ticks it names, and a game replayed from its seed prints the same boards
// every time.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "Replay.h"

namespace zz {
namespace {

struct Outcome {
    int status;
    std::string out, err;
};

Outcome Replay(const std::vector<std::string>& args)
{
    std::ostringstream out, err;
    const int status = ReplayCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// Writes a script to a file of its own and returns the file's path.
std::string ScriptFile(const std::string& name, const std::string& text)
{
    const std::string path = ::testing::TempDir() + "zz_replay_" + name + ".keys";
    std::ofstream(path) << text;
    return path;
}

// A script or a command line that cannot be read is refused with one line
// and status 2, and nothing is played: not even the valid lines before the
// fault.
TEST(ReplayCommand, RefusesWhatItCannotReadWithOneLine)
{
    struct Bad {
        const char* name;
        std::string script;  // empty: `args` alone is the case
        std::vector<std::string> args;
        std::string says;
    };
    const Bad cases[] = {
        {"unknown setting", "speeed 4\n", {}, "line 1: unknown setting \"speeed\""},
        {"bad value", "players 3\n", {}, "line 1: players must be 1 or 2, not \"3\""},
        {"period", "# modes\nfire 7\n", {}, "line 2: fire must be off, 5, 10 or 15, not \"7\""},
        {"no value", "terrain\n", {}, "line 1: a setting is a name and one value"},
        {"twice", "speed 2\nspeed 3\n", {}, "line 2: setting \"speed\" given twice"},
        {"after keys", "4 Left\nspeed 2\n", {}, "line 2: setting \"speed\" after the keys"},
        {"unknown key", "4 Jump\n", {}, "line 1: unknown key \"Jump\""},
        {"two keys", "4 Left Up\n", {}, "line 1: a key line is a tick and one key"},
        {"tick 0", "0 Left\n", {}, "line 1: \"0\" is neither a setting nor a tick number"},
        {"not a tick", "4x Left\n", {}, "line 1: \"4x\" is neither a setting nor a tick number"},
        {"huge tick", "99999999999999999999 Left\n", {}, "line 1: \"99999999999999999999\""},
        {"backwards", "9 Left\n3 Up\n", {}, "line 2: tick 3 comes after tick 9"},
        {"crowded tick",
         "speed 2\n4 Left\n4 Up\n4 Down\n",
         {},
         "line 4: more keys in tick 4 than the 2 polls of a tick"},
        {"half read", "speed 3\n1 Left\n2 Up\n3 Right\n9 Lef\n", {}, "line 5: unknown key \"Lef\""},
        {"binary", "\x01\x02\xff junk\n", {}, "line 1: "},
        {"no file", "", {"1", "/nonexistent/game.keys"}, "/nonexistent/game.keys: cannot be read"},
        {"bad seed", "", {"seven", "-"}, "the seed must be a whole number"},
        {"no script", "", {"7"}, "usage: zz_replay"},
        {"bad every", "", {"--every", "0", "7", "-"}, "--every takes a tick count from 1"},
    };
    for (const Bad& b : cases) {
        SCOPED_TRACE(b.name);
        std::vector<std::string> args = b.args;
        if (args.empty()) args = {"7", ScriptFile(b.name, b.script)};
        const Outcome r = Replay(args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(b.says), std::string::npos) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
    }
}

// The soak's scripts are written and read back unchanged; comments, blank
// lines and CRLF line ends are no faults.
TEST(ReplayCommand, ScriptsReadBackAsWritten)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        const KeyScript k = SoakScript(seed);
        std::istringstream in(WriteKeyScript(k));
        std::string error;
        const auto back = ParseKeyScript(in, error);
        ASSERT_TRUE(back) << "seed " << seed << ": " << error;
        EXPECT_TRUE(*back == k) << "seed " << seed;
    }
    std::istringstream in("# a game\r\n\r\nspeed 2   # two polls\r\n3 Up\r\n");
    std::string error;
    const auto k = ParseKeyScript(in, error);
    ASSERT_TRUE(k) << error;
    EXPECT_EQ(k->speed, 2);
    EXPECT_EQ(k->keys, (std::vector<KeyPress>{{3, "Up"}}));
}

// A key of tick T is read in tick T and steers the move of tick T + 1; New
// and the limit end the game at the pause they bring.
TEST(ReplayCommand, KeysLandOnTheirTicks)
{
    // Up for worm 1 after the first poll of tick 3, Z (up) for worm 2
    // after the second.
    std::istringstream in("players 2\nspeed 3\n3 Up\n3 Z\n5 New\n");
    std::string error;
    const auto k = ParseKeyScript(in, error);
    ASSERT_TRUE(k) << error;
    ScriptPlayer player(*k, 4);
    std::vector<std::string> seen;  // tick: WantDir(1) WormDir(1) WantDir(2) WormDir(2)
    const PlayFigures f = player.Play([&](const PlayEvent& e) {
        const GameState& s = player.game.s;
        if (e.kind == PlayEvent::Tick)
            seen.push_back(std::to_string(e.tick) + ":" + std::to_string(s.WantDir[1]) +
                           std::to_string(s.WormDir[1]) + std::to_string(s.WantDir[2]) +
                           std::to_string(s.WormDir[2]));
        if (e.kind == PlayEvent::Paused) seen.push_back("paused at " + std::to_string(e.tick));
    });
    ASSERT_EQ(seen.size(), 5u) << ::testing::PrintToString(seen);
    const std::string start = seen[0].substr(3, 1);  // worm 1 heads right or left
    EXPECT_EQ(seen[1], "2:" + start + start + "22");
    EXPECT_EQ(seen[2], "3:1" + start + "12");
    EXPECT_EQ(seen[3], "4:1111");
    EXPECT_EQ(seen[4], "paused at 5");
    EXPECT_EQ(f.end, kGivenUp);
    EXPECT_EQ(f.keysPlayed, 3);

    KeyScript limited;
    limited.players = 2;
    limited.limit = 6;
    ScriptPlayer capped(limited, 4);
    const PlayFigures g = capped.Play([](const PlayEvent&) {});
    EXPECT_EQ(g.end, kGivenUp);
    EXPECT_EQ(g.ticks, 6);
}

// A soak game replayed from its seed prints the same boards on every run,
// and another seed plays another game.
TEST(ReplayCommand, TheSameSeedPrintsTheSameBoards)
{
    const Outcome script = Replay({"--soak-script", "17"});
    ASSERT_EQ(script.status, 0) << script.err;
    const std::string path = ScriptFile("soak17", script.out);
    const Outcome first = Replay({"--every", "50", "17", path});
    const Outcome again = Replay({"--every", "50", "17", path});
    ASSERT_EQ(first.status, 0) << first.err;
    EXPECT_EQ(first.out, again.out);
    EXPECT_NE(first.out.find("round 1 over\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("tick 50\n"), std::string::npos) << first.out;
    EXPECT_NE(first.out.find("game over"), std::string::npos) << first.out;
    EXPECT_NE(Replay({"18", path}).out, Replay({"17", path}).out);
}

}  // namespace
}  // namespace zz
