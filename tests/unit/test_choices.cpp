// The player's choices kept from one run to the next, against the fake's
// settings: kept when made, made again at the next start as their handlers
// make them, the written start state when nothing is kept, bad values
// refused one by one, and "Réglages de départ".
#include <gtest/gtest.h>

#include "FakeServices.h"
#include "RoundFixture.h"
#include "core/Game.h"

namespace zz {
namespace {

// One run of the game: loaded as the window loads it, with these kept.
struct Start {
    explicit Start(std::map<std::string, std::string> kept = {})
    {
        fake.kept = std::move(kept);
        game.Form_Load();
        game.LoadChoices();
    }
    FakeServices fake;
    Game game{fake};
};

// Everything a player sees of the set-up, and the record's settings, as
// text: two runs that print the same look the same.
std::string Shown(const Start& r)
{
    const GameState& s = r.game.s;
    std::string out =
        "players " + std::to_string(s.OnePlayer) + " level " + std::to_string(s.PlanEveryTick) +
        std::to_string(s.AlwaysTurn) + " terrain " + std::to_string(s.Terrain) + " modes " +
        std::to_string(s.InversionOn) + std::to_string(s.WallsOn) + std::to_string(s.FireOn) +
        " periods " + std::to_string(s.InversionPeriod) + "," + std::to_string(s.WallsPeriod) +
        "," + std::to_string(s.FirePeriod) + " random " + std::to_string(s.WallsRandom) + "\n";
    for (const auto& [c, state] : r.fake.controls)
        out += std::string(SpecOf(c).name) + ": value " + std::to_string(state.value) +
               (state.checked ? " checked" : "") + (state.visible ? "" : " hidden") +
               (state.enabled ? "" : " disabled") + "\n";
    return out + r.fake.ScreenText();
}

TEST(Choices, NothingKeptIsTheWrittenStartStateAndWritesNothing)
{
    FakeServices fake;
    Game game{fake};
    game.Form_Load();
    const Start run;
    EXPECT_TRUE(run.fake.keptLog.empty());
    EXPECT_TRUE(run.fake.refused.empty());
    EXPECT_EQ(run.fake.picture1Clears, fake.picture1Clears) << "a board was drawn";
    // Byte for byte what Form_Load alone gives.
    EXPECT_EQ(run.fake.controls.size(), fake.controls.size());
    for (const auto& [c, state] : fake.controls) {
        const ControlState& got = run.fake.controls.at(c);
        EXPECT_TRUE(got.value == state.value && got.checked == state.checked &&
                    got.visible == state.visible && got.enabled == state.enabled &&
                    got.caption == state.caption)
            << SpecOf(c).name;
    }
    for (int x = 0; x < kForm1ClientWidth; x += 7)
        for (int y = 0; y < kForm1ClientHeight; y += 7)
            ASSERT_EQ(run.fake.PixelAt(Surface::Form1, x, y), fake.PixelAt(Surface::Form1, x, y));
}

TEST(Choices, EachChoiceIsKeptWhenMadeAndMadeAgainAtTheNextStart)
{
    Start first;
    Game& g = first.game;
    FakeServices& ws = first.fake;
    ws.SetValue(Ctl::Option2, 1);  // as a click selects it
    g.Click(Ctl::Option2);
    g.Click(Ctl::mnuzarbi);
    g.Click(Ctl::mnuterrain3);
    ws.SetValue(Ctl::HScroll1, 21500);
    g.Click(Ctl::HScroll1);  // let go
    for (Ctl box : {Ctl::Check1, Ctl::Check2, Ctl::Check3}) {
        ws.SetValue(box, 1);
        g.Click(box);
    }
    for (Ctl item : {Ctl::mnufive, Ctl::mnu15w, Ctl::mnuf5f, Ctl::mnuchangeregular, Ctl::mnusettime,
                     Ctl::mnuwtime, Ctl::mnuftime})
        g.Click(item);

    const std::map<std::string, std::string> want = {
        {"players", "2"},          {"level", "weird"},         {"terrain", "3"},
        {"speed", "21500"},        {"inversion/on", "true"},   {"walls/on", "true"},
        {"fire/on", "true"},       {"inversion/every", "5"},   {"walls/every", "15"},
        {"fire/every", "5"},       {"walls/shift", "regular"}, {"inversion/counter", "true"},
        {"walls/counter", "true"}, {"fire/counter", "false"},
    };
    EXPECT_EQ(ws.kept, want);
    // Once each, when made.
    EXPECT_EQ(ws.keptLog.size(), want.size());

    const Start second(ws.kept);
    EXPECT_EQ(Shown(second), Shown(first));
    EXPECT_TRUE(second.fake.keptLog.empty()) << "a start wrote what it read";
    EXPECT_TRUE(second.fake.refused.empty());
    // The kept terrain checked and drawn as its menu item draws it.
    EXPECT_TRUE(second.fake.Checked(Ctl::mnuterrain3));
    EXPECT_FALSE(second.fake.Checked(Ctl::mnuterrain0));
    EXPECT_EQ(second.fake.ScreenText(), first.fake.ScreenText());
    EXPECT_EQ(second.fake.LookAt(13, 3), Look::Wall);
}

TEST(Choices, AValueTheGameCannotUseTakesItsStartValueAndIsNamedTheOthersAreKept)
{
    const struct {
        const char* name;
        const char* value;
    } kBad[] = {
        {"speed", "99999"},       {"speed", "-3"},
        {"speed", "38.5"},        {"speed", ""},
        {"speed", "499"},         {"terrain", "7"},
        {"inversion/every", "4"}, {"walls/every", "10s"},
        {"level", "banana"},      {"players", "3"},
        {"walls/on", "yes"},      {"walls/shift", "sideways"},
        {"fire/counter", "1"},
    };
    for (const auto& bad : kBad) {
        SCOPED_TRACE(std::string(bad.name) + "=" + bad.value);
        std::map<std::string, std::string> kept = {
            {"players", "2"},          {"level", "hard"},    {"speed", "2500"},
            {"terrain", "2"},          {"walls/on", "true"}, {"walls/shift", "regular"},
            {"inversion/every", "15"}, {"walls/every", "5"}, {"fire/counter", "false"}};
        kept[bad.name] = bad.value;
        const Start run(kept);
        ASSERT_EQ(run.fake.refused.size(), 1u);
        EXPECT_EQ(
            run.fake.refused[0].rfind(std::string(bad.name) + "=" + bad.value + " is not ", 0), 0u)
            << run.fake.refused[0];
        // The refused one as at the start, the others as kept.
        kept.erase(bad.name);
        const Start good(kept);
        EXPECT_EQ(Shown(run), Shown(good));
        EXPECT_TRUE(run.fake.keptLog.empty()) << "a refused value was written over";
    }
}

TEST(Choices, TheWayBackIsTheStartStateAndKeepsNothingOnlyInSetUp)
{
    Start run({{"players", "2"},
               {"level", "hard"},
               {"speed", "500"},
               {"terrain", "1"},
               {"fire/on", "true"},
               {"fire/every", "15"},
               {"fire/counter", "false"},
               {"inversion/counter", "true"},
               {"walls/shift", "regular"}});
    EXPECT_TRUE(run.fake.Enabled(Ctl::mnudefaults));
    LockSetUp(run.fake, true);
    EXPECT_FALSE(run.fake.Enabled(Ctl::mnudefaults)) << "usable during a game";
    LockSetUp(run.fake, false);

    run.game.Click(Ctl::mnudefaults);
    EXPECT_TRUE(run.fake.kept.empty());
    EXPECT_EQ(run.fake.keptLog, std::vector<std::string>{"(forgotten)"});

    // As a start with nothing kept, but for the board: "Sans murs" chosen
    // draws its frame, as its menu item does.
    Start start;
    start.game.Click(Ctl::mnuterrain0);
    EXPECT_EQ(Shown(run), Shown(start));

    // The next start is the written start state.
    const Start next(run.fake.kept);
    EXPECT_EQ(Shown(next), Shown(Start()));
}

// The speed as "Jouer" reads it is kept (a bar moved and never let go); a
// game under way keeps nothing else, and a resumption writes nothing.
class ChoicesRound : public RoundTest {};

TEST_F(ChoicesRound, JouerKeepsTheSpeedItReadsAndNothingOfTheGame)
{
    fake.SetValue(Ctl::HScroll1, 2);
    fake.randoms = {4.5 / kCols, 9.5 / kRows};
    PauseAtTick(2);
    game.Command1_Click();
    ASSERT_EQ(fake.Caption(Ctl::Command1), "Reprendre");
    PauseAtTick(2);
    game.Command1_Click();
    EXPECT_EQ(fake.keptLog, std::vector<std::string>{"speed=2"});
}

}  // namespace
}  // namespace zz
