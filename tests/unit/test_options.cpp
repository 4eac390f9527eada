// The set-up handlers, reached through the window's click dispatch: the
// menu groups move their check mark with the value, the check boxes follow
// their value, the counters show and hide with their menu items.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "FakeServices.h"
#include "core/Game.h"

namespace zz {
namespace {

class OptionsTest : public ::testing::Test {
protected:
    OptionsTest() { game.Form_Load(); }
    FakeServices fake;
    Game game{fake};
};

using Read = int (*)(const GameState&);

struct MenuGroup {
    const char* name;
    std::vector<Ctl> items;
    std::vector<int> values;  // the value each item sets
    Read read;
    Ctl startChecked;
};

const MenuGroup kGroups[] = {
    {"level",
     {Ctl::mnudubic, Ctl::mnuhard, Ctl::mnuzarbi},
     {0, 10, 11},
     [](const GameState& s) { return s.PlanEveryTick * 10 + s.AlwaysTurn; },
     Ctl::mnudubic},
    {"inversion period",
     {Ctl::mnufive, Ctl::mnuten, Ctl::mnufifteen},
     {5, 10, 15},
     [](const GameState& s) { return int(s.InversionPeriod); },
     Ctl::mnuten},
    {"walls period",
     {Ctl::mnu5w, Ctl::mnu10w, Ctl::mnu15w},
     {5, 10, 15},
     [](const GameState& s) { return int(s.WallsPeriod); },
     Ctl::mnu10w},
    {"fire period",
     {Ctl::mnuf5f, Ctl::mnuf10f, Ctl::mnuf15f},
     {5, 10, 15},
     [](const GameState& s) { return int(s.FirePeriod); },
     Ctl::mnuf10f},
    {"wall shift",
     {Ctl::mnuchangealea, Ctl::mnuchangeregular},
     {1, 0},
     [](const GameState& s) { return int(s.WallsRandom); },
     Ctl::mnuchangealea},
    {"terrain",
     {Ctl::mnuterrain0, Ctl::mnuterrain1, Ctl::mnuterrain2, Ctl::mnuterrain3},
     {0, 1, 2, 3},
     [](const GameState& s) { return int(s.Terrain); },
     Ctl::mnuterrain0},
};

// Every item, chosen once and then again, leaves exactly itself checked in
// its group and sets its value; the other groups are left alone. Start-up
// marks agree with the start-up values.
TEST_F(OptionsTest, MenuGroupsMoveCheckAndValueTogether)
{
    for (const MenuGroup& g : kGroups) {
        for (Ctl c : g.items) EXPECT_EQ(fake.Checked(c), c == g.startChecked) << g.name;
        const std::size_t start =
            std::find(g.items.begin(), g.items.end(), g.startChecked) - g.items.begin();
        EXPECT_EQ(g.read(game.s), g.values[start]) << g.name;
    }
    for (const MenuGroup& g : kGroups) {
        for (std::size_t i = 0; i < g.items.size(); ++i) {
            for (int twice = 0; twice < 2; ++twice) {
                game.Click(g.items[i]);
                SCOPED_TRACE(::testing::Message() << g.name << " item " << i);
                EXPECT_EQ(g.read(game.s), g.values[i]);
                for (std::size_t j = 0; j < g.items.size(); ++j)
                    EXPECT_EQ(fake.Checked(g.items[j]), i == j) << "item " << j;
                for (const MenuGroup& other : kGroups)
                    if (&other != &g) {
                        for (Ctl c : other.items)
                            EXPECT_EQ(fake.Checked(c), c == other.startChecked) << other.name;
                    }
            }
        }
        // Leave the group as it started, so the next group's check holds.
        game.Click(g.startChecked);
    }
}

TEST_F(OptionsTest, CheckBoxesFollowTheirValue)
{
    struct Box {
        Ctl box;
        bool GameState::*flag;
    };
    const Box boxes[] = {{Ctl::Check1, &GameState::InversionOn},
                         {Ctl::Check2, &GameState::WallsOn},
                         {Ctl::Check3, &GameState::FireOn}};
    for (const Box& b : boxes) {
        SCOPED_TRACE(SpecOf(b.box).name);
        EXPECT_FALSE(game.s.*b.flag);
        const std::pair<int, bool> steps[] = {
            {1, true}, {2, true}, {0, false}, {2, false}, {1, true}};
        for (auto [value, on] : steps) {
            fake.SetValue(b.box, value);
            game.Click(b.box);
            EXPECT_EQ(game.s.*b.flag, on) << "value " << value;
        }
        for (const Box& other : boxes)
            if (&other != &b) {
                EXPECT_FALSE(game.s.*other.flag);
            }
        fake.SetValue(b.box, 0);
        game.Click(b.box);
    }
}

TEST_F(OptionsTest, PlayerMode)
{
    fake.SetValue(Ctl::Option2, 1);
    game.Click(Ctl::Option2);
    EXPECT_FALSE(game.s.OnePlayer);
    fake.SetValue(Ctl::Option1, 1);
    game.Click(Ctl::Option1);
    EXPECT_TRUE(game.s.OnePlayer);
}

// Each "Afficher le compteur" flips its counter and its check mark
// together; at start-up only the fire counter shows.
TEST_F(OptionsTest, CounterItemsShowAndHide)
{
    const std::pair<Ctl, Ctl> counters[] = {
        {Ctl::mnusettime, Ctl::Label3}, {Ctl::mnuwtime, Ctl::Label4}, {Ctl::mnuftime, Ctl::Label8}};
    for (auto [item, label] : counters) {
        SCOPED_TRACE(SpecOf(item).name);
        const bool shown = label == Ctl::Label8;
        EXPECT_EQ(fake.Visible(label), shown);
        EXPECT_EQ(fake.Checked(item), shown);
        game.Click(item);
        EXPECT_EQ(fake.Visible(label), !shown);
        EXPECT_EQ(fake.Checked(item), !shown);
        game.Click(item);
        EXPECT_EQ(fake.Visible(label), shown);
        EXPECT_EQ(fake.Checked(item), shown);
    }
}

}  // namespace
}  // namespace zz
