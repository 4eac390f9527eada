// The "Partie" menu and the leaving dialog, against the recording fake.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "FakeServices.h"
#include "core/Game.h"

using namespace zz;

namespace {

const ShownBox kQuestion{"Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?",
                         "Mauvais joueur !", MsgIcon::Question, MsgButtons::YesNo};
const ShownBox kFarewell{"Ce super jeu a été fait par Verdalon.", "Zigzard", MsgIcon::Information,
                         MsgButtons::Ok};
const ShownBox kStay{"C'est bien fiston.", "Vive Zigzard 2 !", MsgIcon::Information,
                     MsgButtons::Ok};

void ExpectBoxes(const std::vector<ShownBox>& shown, const std::vector<ShownBox>& want)
{
    ASSERT_EQ(shown.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(shown[i].text, want[i].text);
        EXPECT_EQ(shown[i].title, want[i].title);
        EXPECT_EQ(shown[i].icon, want[i].icon);
        EXPECT_EQ(shown[i].buttons, want[i].buttons);
    }
}

// The raw bytes of the record: the dialog must not write a single one.
std::vector<unsigned char> Bytes(const GameState& s)
{
    std::vector<unsigned char> b(sizeof s);
    std::memcpy(b.data(), &s, sizeof s);
    return b;
}

struct Fixture {
    FakeServices f;
    Game g{f};
    Fixture()
    {
        g.Form_Load();
        g.mnuterrain3_Click();  // something on the board that must stay
        f.boxes.clear();
        f.touched.clear();
        f.pumpLimit = 100000;  // a round that never ends fails at once
    }
};

// A way of leaving, giving the cancel flag when it has one: "&Quitter"
// runs the dialog for its own sake, and nobody reads a flag from it.
struct Way {
    const char* name;
    std::function<std::optional<std::int16_t>(Game&)> leave;
};

const Way kWays[] = {
    {"Form_QueryUnload", [](Game& g) { return std::optional{g.Form_QueryUnload()}; }},
    {"mnuquit_Click",
     [](Game& g) {
         g.mnuquit_Click();
         return std::optional<std::int16_t>{};
     }},
    {"Click(mnuquit)",
     [](Game& g) {
         g.Click(Ctl::mnuquit);
         return std::optional<std::int16_t>{};
     }},
};

}  // namespace

const struct Answer {
    const char* name;
    MsgResult answer;
    ShownBox then;  // the box after the question
} kAnswers[] = {{"No", MsgResult::No, kStay}, {"Yes", MsgResult::Yes, kFarewell}};

// Every way of leaving asks; No shows the stay box and keeps the window, Yes
// shows the farewell, closed before the program ends. Neither answer
// touches the game.
TEST(Leaving, TheAnswerDecidesAndNothingElseChanges)
{
    for (const Way& way : kWays)
        for (const Answer& a : kAnswers) {
            SCOPED_TRACE(std::string(way.name) + ", " + a.name);
            const bool yes = a.answer == MsgResult::Yes;
            Fixture x;
            const auto before = Bytes(x.g.s);
            const auto controlsBefore = x.f.controls;
            bool boxAfterTheEnd = false;
            x.f.onBox = [&](const ShownBox& b) {
                boxAfterTheEnd = boxAfterTheEnd || x.f.ended;
                return b.buttons == MsgButtons::YesNo ? a.answer : MsgResult::Ok;
            };

            bool ended = false;
            try {
                const std::optional<std::int16_t> cancel = way.leave(x.g);
                if (cancel) {
                    EXPECT_NE(*cancel, 0) << "the window would close";
                }
            } catch (const ProgramEnded&) {
                ended = true;
            }

            EXPECT_EQ(ended, yes);
            EXPECT_EQ(x.f.ended, yes);
            EXPECT_FALSE(boxAfterTheEnd);
            ExpectBoxes(x.f.boxes, {kQuestion, a.then});
            EXPECT_TRUE(Bytes(x.g.s) == before) << "the record changed";
            EXPECT_TRUE(x.f.touched.empty()) << "the board was drawn on";
            EXPECT_EQ(x.f.picture1Clears, 1);  // only the terrain build's
            for (const auto& [c, st] : controlsBefore) {
                const ControlState& now = x.f.controls.at(c);
                EXPECT_EQ(now.caption, st.caption) << SpecOf(c).name;
                EXPECT_EQ(now.enabled, st.enabled) << SpecOf(c).name;
                EXPECT_EQ(now.visible, st.visible) << SpecOf(c).name;
                EXPECT_EQ(now.checked, st.checked) << SpecOf(c).name;
                EXPECT_EQ(now.value, st.value) << SpecOf(c).name;
            }
        }
}

TEST(Leaving, EachTimeAsksAfresh)
{
    Fixture x;
    x.f.answers = {MsgResult::No, MsgResult::No};
    x.g.mnuquit_Click();
    EXPECT_NE(x.g.Form_QueryUnload(), 0);
    ExpectBoxes(x.f.boxes, {kQuestion, kStay, kQuestion, kStay});
    x.f.answers = {MsgResult::Yes};
    EXPECT_THROW(x.g.Form_QueryUnload(), ProgramEnded);
}

TEST(PartieMenu, NewGameStartsTheGameAgainWithoutAsking)
{
    Fixture x;
    x.g.s.WormCount = 5;
    x.g.s.Lives = 1;
    x.g.s.PauseAsked = true;
    x.f.SetEnabled(Ctl::mnuterrain, false);
    const int clears = x.f.picture1Clears;

    x.g.Click(Ctl::mnunewgame);

    EXPECT_EQ(x.g.s.WormCount, 2);
    EXPECT_EQ(x.g.s.Lives, 4);
    EXPECT_FALSE(x.g.s.PauseAsked);
    EXPECT_TRUE(x.f.Enabled(Ctl::mnuterrain));
    EXPECT_EQ(x.f.Caption(Ctl::Command1), "Jouer");
    EXPECT_EQ(x.f.picture1Clears, clears + 1) << "the terrain is built afresh";
    EXPECT_TRUE(x.f.boxes.empty());
}

TEST(PartieMenu, RulesShowTheRulesWindowAndAskNothing)
{
    Fixture x;
    x.g.Click(Ctl::mnurules);
    x.g.mnurules_Click();
    EXPECT_EQ(x.f.rulesShown, 2);  // the window itself keeps to one instance
    EXPECT_TRUE(x.f.boxes.empty());
    EXPECT_TRUE(x.f.touched.empty());
}

// A close request handled by the round's event pump, as the window system
// delivers it in the middle of a round: No lets the round go on from where
// it was, Yes stops it there with no outcome shown.
TEST(LeavingDuringARound, NoGoesOnFromWhereItWasYesStopsThere)
{
    for (const Answer& a : kAnswers) {
        SCOPED_TRACE(a.name);
        const bool yes = a.answer == MsgResult::Yes;
        Fixture x;
        x.f.SetValue(Ctl::HScroll1, 1);  // one poll a tick keeps the round short
        int pumps = 0, pumpsAfter = 0;
        bool asked = false, unchanged = false, roundRunning = false;
        x.f.onDoEvents = [&](FakeServices& f) {
            if (asked) {
                ++pumpsAfter;
                return;
            }
            if (++pumps < 5) return;  // past the round's set-up, into its ticks
            asked = true;
            roundRunning = !f.Enabled(Ctl::Command1) && x.g.s.Alive[1];
            f.answers = {a.answer};
            f.touched.clear();
            const auto before = Bytes(x.g.s);
            EXPECT_NE(x.g.Form_QueryUnload(), 0);
            unchanged = Bytes(x.g.s) == before && f.touched.empty();
        };

        bool ended = false;
        try {
            x.g.Command1_Click();  // returns when the round is over
        } catch (const ProgramEnded&) {
            ended = true;
        }

        ASSERT_TRUE(asked);
        EXPECT_TRUE(roundRunning);
        EXPECT_EQ(ended, yes);
        if (yes) {
            EXPECT_EQ(pumpsAfter, 0) << "a tick ran after Yes";
            ExpectBoxes(x.f.boxes, {kQuestion, kFarewell});
            continue;
        }
        EXPECT_TRUE(unchanged) << "the dialog touched the round";
        EXPECT_GT(pumpsAfter, 0) << "no tick ran after No";
        EXPECT_FALSE(x.f.touched.empty()) << "no worm moved after No";
        ASSERT_GE(x.f.boxes.size(), 3u);
        ExpectBoxes({x.f.boxes[0], x.f.boxes[1]}, {kQuestion, kStay});
        EXPECT_EQ(x.f.boxes[2].icon, MsgIcon::Exclamation) << "the round ended with its outcome";
    }
}
