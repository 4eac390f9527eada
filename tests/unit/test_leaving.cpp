// The "Partie" menu and the leaving dialog, against the recording fake.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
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
    }
};

struct Way {
    const char* name;
    std::function<std::int16_t(Game&)> leave;  // returns the cancel flag when it returns
};

const Way kWays[] = {
    {"Form_QueryUnload", [](Game& g) { return g.Form_QueryUnload(); }},
    {"mnuquit_Click",
     [](Game& g) {
         g.mnuquit_Click();
         return std::int16_t{1};
     }},
    {"Click(mnuquit)",
     [](Game& g) {
         g.Click(Ctl::mnuquit);
         return std::int16_t{1};
     }},
};

}  // namespace

TEST(Leaving, NoShowsTheStayBoxKeepsTheWindowAndChangesNothing)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        Fixture x;
        x.f.answers = {MsgResult::No};
        const auto before = Bytes(x.g.s);
        const auto controlsBefore = x.f.controls;

        const std::int16_t cancel = way.leave(x.g);

        EXPECT_NE(cancel, 0);
        EXPECT_FALSE(x.f.ended);
        ExpectBoxes(x.f.boxes, {kQuestion, kStay});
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

TEST(Leaving, YesShowsTheFarewellThenEndsWithNothingAfter)
{
    for (const Way& way : kWays) {
        SCOPED_TRACE(way.name);
        Fixture x;
        x.f.answers = {MsgResult::Yes};
        // The farewell box is closed before the program ends.
        bool endedBeforeFarewell = false;
        x.f.onBox = [&](const ShownBox& b) {
            if (b.title == kFarewell.title) endedBeforeFarewell = x.f.ended;
            return b.buttons == MsgButtons::YesNo ? MsgResult::Yes : MsgResult::Ok;
        };

        EXPECT_THROW(way.leave(x.g), ProgramEnded);

        EXPECT_TRUE(x.f.ended);
        EXPECT_FALSE(endedBeforeFarewell);
        ExpectBoxes(x.f.boxes, {kQuestion, kFarewell});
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

TEST(PartieMenu, RulesShowTheRulesWindowAndAskNothing)
{
    Fixture x;
    x.g.Click(Ctl::mnurules);
    x.g.mnurules_Click();
    EXPECT_EQ(x.f.rulesShown, 2);  // the window itself keeps to one instance
    EXPECT_TRUE(x.f.boxes.empty());
    EXPECT_TRUE(x.f.touched.empty());
}
