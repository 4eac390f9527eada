// Game controllers: the mapping of a controller's state to the game's keys,
// the timeline the polls read, and the real SDL code driven by virtual
// controllers attached to SDL itself (no hardware).
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QFile>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include "ScriptedClock.h"
#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/input/Gamepads.h"
#include "qt/input/KeyState.h"
#include "qt/input/PadMapping.h"
#include "qt/input/PollPacer.h"

#ifdef ZZ_HAVE_SDL2
#include <SDL.h>
#include "qt/input/VirtualPad.h"
#endif

namespace zz {
namespace {

using namespace std::chrono_literals;

constexpr int R = 0, U = 1, L = 2, D = 3, N = kNoDirection;

std::string InputText(const PadInput& in)
{
    std::ostringstream o;
    o << "dpad R" << in.dpadRight << " U" << in.dpadUp << " L" << in.dpadLeft << " D" << in.dpadDown
      << " stick (" << in.stickX << ", " << in.stickY << ")";
    return o.str();
}

// --- the mapping

TEST(PadMapping, OneDirectionFromPadOrStick)
{
    struct Case {
        const char* what;
        PadInput in;
        int previous;
        int expected;
    };
    const Case cases[] = {
        {"at rest", {}, N, N},
        {"pad up", {.dpadUp = true}, N, U},
        {"pad left while right was held", {.dpadLeft = true}, R, L},
        {"a diagonal keeps the direction held", {.dpadRight = true, .dpadUp = true}, U, U},
        {"a diagonal from nothing turns nowhere", {.dpadRight = true, .dpadUp = true}, N, N},
        {"a diagonal from a third direction", {.dpadRight = true, .dpadUp = true}, L, N},
        {"a hat up and down at once", {.dpadUp = true, .dpadDown = true}, N, N},
        {"every pad button, held right",
         {.dpadRight = true, .dpadUp = true, .dpadLeft = true, .dpadDown = true},
         R,
         R},
        {"stick at the dead zone's edge", {.stickX = kStickDeadZone}, N, N},
        {"stick just past it", {.stickX = kStickDeadZone + 1}, N, R},
        {"stick drifting", {.stickX = -9000, .stickY = 12000}, L, N},
        {"stick up, stronger than its right", {.stickX = 20000, .stickY = -30000}, N, U},
        {"stick right, stronger than its down", {.stickX = 30000, .stickY = 29000}, N, R},
        {"stick left, full", {.stickX = -32768}, N, L},
        {"stick down, full", {.stickY = 32767}, N, D},
        {"both axes at their limits", {.stickX = -32768, .stickY = -32768}, N, N},
        {"both axes at their limits, up held", {.stickX = -32768, .stickY = -32768}, U, U},
        {"the pad wins over the stick", {.dpadDown = true, .stickX = 32767}, N, D},
        {"an unclear pad leaves it to the stick",
         {.dpadUp = true, .dpadDown = true, .stickX = -32767},
         N,
         L},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PadDirection(c.in, c.previous), c.expected)
            << c.what << ": " << InputText(c.in) << ", held " << c.previous;
}

TEST(PadMapping, EdgesPressTheKeysOfTheWormNeverTwoDirections)
{
    struct Case {
        const char* what;
        int worm;
        PadKeys before, after;
        std::vector<std::pair<int, bool>> edges;
    };
    const Case cases[] = {
        {"blue presses left", 0, {}, {L, false}, {{vk::Left, true}}},
        {"green presses up", 1, {}, {U, false}, {{vk::Z, true}}},
        {"green turns right to down", 1, {R, false}, {D, false}, {{vk::D, false}, {vk::S, true}}},
        {"blue lets go", 0, {U, false}, {N, false}, {{vk::Up, false}}},
        {"Start", 1, {}, {N, true}, {{vk::Escape, true}}},
        {"no change", 0, {L, true}, {L, true}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, bool>> seen;
        PadEdges(c.worm, c.before, c.after, [&](PadEdge e) { seen.emplace_back(e.key, e.down); });
        EXPECT_EQ(seen, c.edges) << c.what;
    }
}

// --- what the buttons press in the windows

// A small main window: a menu bar, two buttons and the speed bar, in that
// order of focus, standing for the game's.
class InFront : public ::testing::Test {
protected:
    void SetUp() override
    {
        menu = window.menuBar()->addMenu(QStringLiteral("&Partie"));
        QAction* item = menu->addAction(QStringLiteral("&Nouvelle Partie"));
        QObject::connect(item, &QAction::triggered, [this] { said += "menu "; });
        auto* client = new QWidget;
        auto* row = new QHBoxLayout(client);
        play = new QPushButton(QStringLiteral("Jouer"));
        play->setObjectName("play");
        play->setAutoDefault(true);
        QObject::connect(play, &QPushButton::clicked, [this] { said += "play "; });
        auto* other = new QPushButton(QStringLiteral("Autre"));
        other->setObjectName("other");
        bar = new QScrollBar(Qt::Horizontal);
        bar->setObjectName("bar");
        bar->setFocusPolicy(Qt::StrongFocus);
        row->addWidget(play);
        row->addWidget(other);
        row->addWidget(bar);
        window.setCentralWidget(client);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        play->setFocus();
    }
    void TearDown() override
    {
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    }
    static std::string Focus()
    {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName().toStdString()
                                           : "nothing";
    }

    QMainWindow window;
    QMenu* menu = nullptr;
    QPushButton* play = nullptr;
    QScrollBar* bar = nullptr;
    std::string said;
};

// A presses what Return would: the open menu's item, or nothing while the
// menu has none chosen; never the button behind the menu.
TEST_F(InFront, ReturnGoesToTheOpenMenuNeverToTheButtonBehindIt)
{
    Gamepads::PressInFront(Qt::Key_Alt);  // Back opens the menu bar
    ASSERT_EQ(QApplication::activePopupWidget(), menu) << "the menu bar did not open";
    Gamepads::PressInFront(Qt::Key_Return);
    EXPECT_EQ(said, "") << "Return with no item chosen pressed something";
    EXPECT_EQ(QApplication::activePopupWidget(), menu);
    Gamepads::PressInFront(Qt::Key_Down);
    Gamepads::PressInFront(Qt::Key_Return);
    EXPECT_EQ(said, "menu ");
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    Gamepads::PressInFront(Qt::Key_Return);
    EXPECT_EQ(said, "menu play ") << "with the menu closed, Return presses the focused button";
    // Back again closes an open menu.
    Gamepads::PressInFront(Qt::Key_Alt);
    Gamepads::PressInFront(Qt::Key_Alt);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

// The d-pad moves the focus as the arrows do, and on as Tab does where an
// arrow moves nothing; on the speed bar left and right are the bar's, up
// and down leave it.
TEST_F(InFront, TheDpadMovesTheFocusAsArrowsAndTab)
{
    const std::pair<int, const char*> steps[] = {
        {Qt::Key_Right, "other"}, {Qt::Key_Down, "bar"},  {Qt::Key_Down, "play"},
        {Qt::Key_Up, "bar"},      {Qt::Key_Right, "bar"}, {Qt::Key_Up, "other"},
        {Qt::Key_Left, "play"},
    };
    for (const auto& [key, focus] : steps) {
        Gamepads::PressInFront(key);
        EXPECT_EQ(Focus(), focus) << "after " << QTest::toString(Qt::Key(key));
    }
    EXPECT_EQ(said, "");
}

#ifdef ZZ_HAVE_SDL2

// --- the real controllers' code, on virtual controllers

// A virtual controller of one model (the same vendor and product each
// time), every standard button and axis.
class VirtualPad {
public:
    VirtualPad()
    {
        SDL_VirtualJoystickDesc desc = zz::VirtualPadDesc("Zigzard test pad");
        desc.vendor_id = 0x045e;
        desc.product_id = 0x028e;
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) {
            ADD_FAILURE() << "no virtual controller: " << SDL_GetError();
            return;
        }
        joystick_ = SDL_JoystickOpen(index);
        if (!joystick_) ADD_FAILURE() << "cannot open the virtual controller: " << SDL_GetError();
    }
    ~VirtualPad() { Unplug(); }
    void Button(SDL_GameControllerButton b, bool down)
    {
        SDL_JoystickSetVirtualButton(joystick_, b, down ? 1 : 0);
    }
    void Axis(SDL_GameControllerAxis a, int value)
    {
        SDL_JoystickSetVirtualAxis(joystick_, a, static_cast<Sint16>(value));
    }
    void Unplug()
    {
        if (!joystick_) return;
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
};

// Controllers as the round reads them: each Read is a poll at the moment
// the edges reached the game.
class GamepadsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pads.Start(true);
        pads.Sync();  // SDL is up
    }
    // The keys of the nine the controllers hold or pressed, after the
    // thread has read the virtual controllers.
    std::string Poll()
    {
        pads.Sync();
        const auto now = Gamepads::Clock::now();
        pads.Drain(now, record);
        record.Advance(now);
        std::string keys;
        const std::pair<int, const char*> names[] = {
            {vk::Left, "Left"}, {vk::Up, "Up"}, {vk::Right, "Right"},
            {vk::Down, "Down"}, {vk::Q, "Q"},   {vk::Z, "Z"},
            {vk::D, "D"},       {vk::S, "S"},   {vk::Escape, "Escape"}};
        for (const auto& [code, name] : names) {
            const bool held = Held(code), pressed = record.Pressed(Device::Pads)[Index(code)];
            record.Read(Index(code));
            if (!held && !pressed) continue;
            if (!keys.empty()) keys += ' ';
            keys += name;
            if (!held) keys += "(tap)";
        }
        return keys;
    }

    // The keys the buttons pressed in the windows, and the worms left
    // without a controller, as the controllers' thread told them.
    std::string Told()
    {
        pads.Sync();
        std::lock_guard guard(toldLock);
        return std::exchange(told, "");
    }
    void Tell(const std::string& what)
    {
        std::lock_guard guard(toldLock);
        told += (told.empty() ? "" : " ") + what;
    }
    static std::string KeyName(int key)
    {
        switch (key) {
            case Qt::Key_Return:
                return "Return";
            case Qt::Key_Escape:
                return "Escape";
            case Qt::Key_Alt:
                return "Alt";
            case Qt::Key_Tab:
                return "Tab";
            case Qt::Key_Backtab:
                return "Backtab";
            case Qt::Key_Up:
                return "Up";
            case Qt::Key_Down:
                return "Down";
            case Qt::Key_Left:
                return "Left";
            case Qt::Key_Right:
                return "Right";
            default:
                return "?";
        }
    }

    std::atomic<int> souths{0};
    std::mutex toldLock;
    std::string told;
    Gamepads pads{{.press =
                       [this](int key) {
                           souths += key == Qt::Key_Return;
                           Tell(KeyName(key));
                       },
                   .pulled =
                       [this](int worm, const std::string& name) {
                           Tell("pulled:" + std::to_string(worm) + ":" + name);
                       },
                   .opening = {}}};
    // The record the round's polls read, the controllers' part of it.
    KeyRecord<Gamepads::Clock> record;
    static std::size_t Index(int vkCode) { return static_cast<std::size_t>(GameKeyIndex(vkCode)); }
    bool Held(int vkCode) const { return record.Held(Device::Pads)[Index(vkCode)]; }
};

TEST_F(GamepadsTest, TwoControllersOfOneModelSteerTwoWorms)
{
    VirtualPad blue, green;
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(pads.Steering(), 2);
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    green.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(Poll(), "Left Z");
    EXPECT_EQ(Poll(), "Left Z") << "held directions must stay down";
    green.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, false);
    green.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    EXPECT_EQ(Poll(), "Left D");
}

TEST_F(GamepadsTest, APressBetweenPollsAndATapAreSeenOnce)
{
    VirtualPad blue;
    Poll();
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    pads.Sync();
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    // Pressed and released before the poll: one press.
    EXPECT_EQ(Poll(), "Down(tap)");
    EXPECT_EQ(Poll(), "");
}

TEST_F(GamepadsTest, AnEdgeWaitsForThePollAtItsMoment)
{
    VirtualPad blue;
    Poll();
    const auto before = Gamepads::Clock::now();
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
    pads.Sync();
    EXPECT_GE(pads.WakeFd(), 0);
    const auto arrived = Gamepads::Clock::now();
    pads.Drain(arrived, record);
    EXPECT_FALSE(record.Advance(before)) << "a poll before the press reached the game saw it";
    EXPECT_TRUE(record.Advance(arrived));
    EXPECT_TRUE(Held(vk::Right));
}

TEST_F(GamepadsTest, TheStickTurnsOnlyPastItsDeadZoneAlongItsStrongerAxis)
{
    VirtualPad blue;
    struct Step {
        int x, y;
        const char* expected;
    };
    const Step steps[] = {
        {12000, -9000, ""},        // drifting
        {16000, 0, ""},            // inside the dead zone
        {30000, -20000, "Right"},  // the stronger axis
        {20000, -31000, "Up"},    {0, 0, ""},
        {-32768, -32768, "Left"},  // both at their limits: x moved first, and stays
    };
    for (const Step& s : steps) {
        blue.Axis(SDL_CONTROLLER_AXIS_LEFTX, s.x);
        blue.Axis(SDL_CONTROLLER_AXIS_LEFTY, s.y);
        // A press and its release may meet in one poll; only what is held
        // is judged here.
        Poll();
        std::string held;
        for (auto [code, name] : {std::pair{vk::Right, "Right"},
                                  {vk::Up, "Up"},
                                  {vk::Left, "Left"},
                                  {vk::Down, "Down"}})
            if (Held(code)) held += name;
        EXPECT_EQ(held, s.expected) << "stick at (" << s.x << ", " << s.y << ")";
    }
}

TEST_F(GamepadsTest, StartPausesOncePerPressAndASouthPressIsOneReturn)
{
    VirtualPad blue;
    Poll();
    blue.Button(SDL_CONTROLLER_BUTTON_START, true);
    blue.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Poll(), "Escape(tap)");
    EXPECT_EQ(Poll(), "") << "a Start held down paused again";
    EXPECT_EQ(souths, 1);
    blue.Button(SDL_CONTROLLER_BUTTON_START, false);
    blue.Button(SDL_CONTROLLER_BUTTON_A, false);
    Poll();
    blue.Button(SDL_CONTROLLER_BUTTON_START, true);
    blue.Button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_EQ(Poll(), "Escape(tap)");
    EXPECT_EQ(souths, 2);
}

TEST_F(GamepadsTest, OnePulledOutLeavesItsWormGoingStraightOnAndASpareTakesItsPlace)
{
    VirtualPad blue, green, spare;
    Poll();
    spare.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    green.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    EXPECT_EQ(Poll(), "Left S") << "the third controller steered";
    EXPECT_EQ(pads.Steering(), 2);
    green.Unplug();
    EXPECT_EQ(Poll(), "Left Z") << "green's key stays down, or the spare did not take green";
    blue.Unplug();
    spare.Unplug();
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(pads.Steering(), 0);
}

TEST_F(GamepadsTest, NonsenseAndChurnNeverHoldTwoDirectionsOfAWorm)
{
    VirtualPad wild;  // the blue worm's
    Poll();
    for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b)
        wild.Button(static_cast<SDL_GameControllerButton>(b), true);
    for (int a = 0; a < SDL_CONTROLLER_AXIS_MAX; ++a)
        wild.Axis(static_cast<SDL_GameControllerAxis>(a), a % 2 ? 32767 : -32768);
    int escapes = 0;
    // A controller plugged and pulled over and over beside it, plugged in
    // with its buttons down: held, they are no presses.
    for (int i = 0; i < 30; ++i) {
        VirtualPad churn;
        churn.Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        churn.Button(SDL_CONTROLLER_BUTTON_START, true);
        churn.Button(SDL_CONTROLLER_BUTTON_A, true);
        const std::string keys = Poll();
        for (const auto& worm : kPadDirectionKeys) {
            int directions = 0;
            for (int code : worm) directions += Held(code);
            ASSERT_LE(directions, 1) << "round " << i << ": " << keys;
        }
        escapes += keys.find("Escape") != std::string::npos;
    }
    // Up came first of the pad's four, and stays.
    EXPECT_EQ(Poll(), "Up") << "the wild controller alone is left";
    EXPECT_EQ(escapes, 1) << "Start held down paused more than once";
    EXPECT_EQ(souths, 1) << "a south button held down pressed Return more than once";
}

// Between rounds (and in a pause, under a box) a controller works the
// windows as the keys do; in a round its directions and Start are the
// round's, and only A is still Return.
TEST_F(GamepadsTest, ButtonsWorkTheWindowsBetweenRoundsAndSteerInOne)
{
    VirtualPad pad;
    Poll();
    const std::pair<SDL_GameControllerButton, const char*> buttons[] = {
        {SDL_CONTROLLER_BUTTON_A, "Return"},
        {SDL_CONTROLLER_BUTTON_B, "Escape"},
        {SDL_CONTROLLER_BUTTON_START, "Escape"},
        {SDL_CONTROLLER_BUTTON_BACK, "Alt"},
        {SDL_CONTROLLER_BUTTON_DPAD_DOWN, "Down"},
        {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"},
        {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "Tab"},
        {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "Backtab"},
    };
    for (const bool round : {false, true}) {
        pads.SetRoundReads(round);
        for (const auto& [button, key] : buttons) {
            pad.Button(button, true);
            pads.Sync();
            pad.Button(button, false);
            Poll();
            EXPECT_EQ(Told(), !round || std::string(key) == "Return" ? key : "")
                << (round ? "in a round" : "between rounds") << ", button " << button;
        }
    }
    // Held, a button is one key.
    pads.SetRoundReads(false);
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true);
    for (int i = 0; i < 3; ++i) Poll();
    EXPECT_EQ(Told(), "Down");
    pad.Button(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false);
    Poll();
}

// In a one-player game every controller steers the blue worm, the first
// connected by preference: the one left when the first is pulled out
// steers on.
TEST_F(GamepadsTest, InAOnePlayerGameAnyControllerSteersTheBlueWorm)
{
    VirtualPad first, second;
    pads.SetRoundReads(true);
    pads.SetOnePlayer(true);
    EXPECT_EQ(Poll(), "");
    EXPECT_EQ(pads.Steering(), 2);
    second.Button(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
    EXPECT_EQ(Poll(), "Up") << "the second controller steered the green worm";
    first.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(Poll(), "Left") << "the first controller is not preferred";
    first.Unplug();
    EXPECT_EQ(Poll(), "Up") << "the controller left steers nothing";
    EXPECT_EQ(Told(), "") << "the worm kept a controller, yet the round was paused";
    pads.SetRoundReads(false);
    pads.SetOnePlayer(false);
}

// A controller pulled out in a round, leaving its worm without one, pauses
// the round (a tap of Escape) and says which worm lost it; not between
// rounds, and not when another controller takes its place at once.
TEST_F(GamepadsTest, OnePulledOutInARoundPausesItAndSaysWhichWent)
{
    struct Case {
        const char* what;
        bool round;
        int spares;      // controllers beyond the two
        bool pullGreen;  // else blue
        const char* keys;
        const char* told;
    };
    const Case cases[] = {
        {"green in a round", true, 0, true, "Escape(tap)", "pulled:1:Zigzard test pad"},
        {"blue in a round", true, 0, false, "Escape(tap)", "pulled:0:Zigzard test pad"},
        {"between rounds", false, 0, true, "", ""},
        {"a spare takes its place", true, 1, true, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pads.SetRoundReads(c.round);
        {
            VirtualPad blue, green;
            std::vector<std::unique_ptr<VirtualPad>> spares;
            for (int i = 0; i < c.spares; ++i) spares.push_back(std::make_unique<VirtualPad>());
            EXPECT_EQ(Poll(), "");
            (c.pullGreen ? green : blue).Unplug();
            EXPECT_EQ(Poll(), c.keys);
            EXPECT_EQ(Told(), c.told);
        }
        Poll();
        Told();
    }
    pads.SetRoundReads(false);
}

// Where the device folder cannot be watched (no inotify left, not a
// folder, none at all), controllers are looked for once a second: one that
// comes is used without anything else waking the thread. A folder that
// cannot be watched is told once on stderr; a machine without one (a
// container) is no fault of the player's.
TEST(GamepadsUnwatched, LookedForOnceASecondAndSaidOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile file(dir.filePath("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    struct Case {
        std::string devices;
        bool said;
    };
    const Case cases[] = {
        {file.fileName().toStdString() + "/input", true},  // not a folder
        {dir.filePath("none").toStdString(), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.devices);
        testing::internal::CaptureStderr();
        {
            Gamepads pads{{.press = [](int) {}, .pulled = {}, .opening = {}}, c.devices};
            pads.Start(true);
            pads.Sync();
            // A wake Sync left behind is spent: from here only the thread's
            // own looks can find the controller (a sound game passes either way).
            std::this_thread::sleep_for(200ms);
            VirtualPad late;  // attached without waking the thread
            const auto until = std::chrono::steady_clock::now() + 20s;
            while (pads.Steering() == 0 && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(20ms);
            EXPECT_EQ(pads.Steering(), 1) << "a controller that came was not found in 20 s";
        }
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string line = c.devices + " cannot be watched";
        if (c.said) {
            EXPECT_NE(said.find(line), std::string::npos) << said;
            EXPECT_EQ(said.find(line), said.rfind(line)) << "said more than once: " << said;
        } else {
            EXPECT_EQ(said.find("zigzard2:"), std::string::npos) << said;
        }
    }
}

// A round starts (a one-player game's controllers given to the blue worm)
// while the controllers' thread is still opening SDL, which may take
// seconds: it does not wait for it.
TEST(GamepadsStarting, ARoundStartsWhileTheThreadIsStillOpeningSdl)
{
    std::mutex lock;
    std::condition_variable changed;
    bool opening = false, released = false, left = false;
    Gamepads pads{{.press = [](int) {},
                   .pulled = {},
                   .opening =
                       [&] {
                           std::unique_lock guard(lock);
                           opening = true;
                           changed.notify_all();
                           // Released by the test; a game that waits for the
                           // thread still ends the test, failing.
                           changed.wait_for(guard, 20s, [&] { return released; });
                           left = true;
                       }}};
    pads.Start(true);
    {
        std::unique_lock guard(lock);
        ASSERT_TRUE(changed.wait_for(guard, 20s, [&] { return opening; }));
    }
    pads.SetOnePlayer(true);
    {
        std::lock_guard guard(lock);
        EXPECT_FALSE(left) << "the round's start waited for SDL to open";
        released = true;
    }
    changed.notify_all();
    EXPECT_TRUE(pads.Sync(20s)) << "the thread did not come up once SDL was open";
}

// The controllers need two eventfds; with room for one file only, the
// first opens and the second cannot: the keyboard alone steers, and the
// first is given back.
TEST(GamepadsStarting, NoEventfdIsLeftOpenWhenTheSecondCannotBeMade)
{
    testing::internal::CaptureStderr();
    const int room = dup(0);  // the lowest free file
    ASSERT_GE(room, 0);
    close(room);
    rlimit was{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &was), 0);
    rlimit one = was;
    one.rlim_cur = static_cast<rlim_t>(room) + 1;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &one), 0);
    bool started = true;
    {
        Gamepads pads{{.press = [](int) {}, .pulled = {}, .opening = {}}};
        pads.Start(true);
        started = pads.Started();
    }
    const bool open = fcntl(room, F_GETFD) != -1;
    setrlimit(RLIMIT_NOFILE, &was);
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(started);
    EXPECT_NE(said.find("no eventfd"), std::string::npos) << said;
    EXPECT_FALSE(open) << "the first eventfd was left open";
}

const ScriptedClock::time_point kT0 = ScriptedClock::time_point{} + 10s;

// The real key state in a round's polls, on a scripted clock, with no
// keyboard to read: what a controller holds and presses reaches the polls
// as keys do.
class PadRound : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        ScriptedClock::t = kT0;
        keys.Use(nullptr, KeyClock{&ScriptedClock::now, &ScriptedClock::sleepUntil});
        keys.ScreenSaver().UseBus({});  // never the desktop's
        pads.Start(true);
        pads.Sync();
        pacer.SetTickPolls(kPolls);
    }
    void Play() { keys.UsePads(&pads), keys.Listen(true); }
    // One tick: which polls (from 1) saw Left and Escape, as "first-last".
    std::string Tick()
    {
        pads.Sync();  // the controllers' thread has read them
        std::vector<bool> left, escape;
        pacer.BeginTick(keys);
        for (long p = 0; p < kPolls; ++p) {
            left.push_back(keys.Read(vk::Left) != 0);
            escape.push_back(keys.Read(vk::Escape) != 0);
            pacer.EndPoll(keys);
        }
        pacer.EndTick();
        keys.AfterPump();
        return Runs("Left", left) + Runs("Escape", escape);
    }
    static std::string Runs(const char* name, const std::vector<bool>& s)
    {
        std::ostringstream out;
        for (std::size_t p = 0; p < s.size(); ++p) {
            if (!s[p] || (p > 0 && s[p - 1])) continue;
            std::size_t q = p;
            while (q + 1 < s.size() && s[q + 1]) ++q;
            out << ' ' << name << ' ' << p + 1 << "-" << q + 1;
        }
        return out.str();
    }

    static constexpr long kPolls = 100;
    QWidget window;
    KeyState keys;
    Gamepads pads{{.press = [](int) {}, .pulled = {}, .opening = {}}};
    BasicPollPacer<ScriptedClock> pacer;
};

TEST_F(PadRound, APressActsAtTheNextTickAndATapCountsOnce)
{
    VirtualPad blue;
    Play();
    EXPECT_EQ(Tick(), "");
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(Tick(), " Left 1-100") << "a held direction is down at every poll";
    EXPECT_EQ(Tick(), " Left 1-100");
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(Tick(), "");
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.Sync();
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    EXPECT_EQ(Tick(), " Left 1-1") << "a tap between two ticks";
    EXPECT_EQ(Tick(), "");
}

TEST_F(PadRound, AStuckStartPausesOnceAndPressesWhileStillAreForgotten)
{
    VirtualPad blue;
    Play();
    EXPECT_EQ(Tick(), "");
    blue.Button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_EQ(Tick(), " Escape 1-1");
    // The pause; Start stays down through "Reprendre".
    keys.Listen(false);
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    pads.Sync();
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    pads.Sync();
    ScriptedClock::t += 2s;
    keys.Listen(true);
    EXPECT_EQ(Tick(), "") << "Start held paused again, or a press in the pause counted";
}

TEST_F(PadRound, NothingCountsWhileNoWindowOfTheGameIsActive)
{
    VirtualPad blue;
    Play();
    EXPECT_EQ(Tick(), "");
    // Another program takes the focus for this tick.
    QEvent away(QEvent::ApplicationDeactivate);
    QCoreApplication::sendEvent(qApp, &away);
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
    EXPECT_EQ(Tick(), "") << "a controller steered while another program was active";
    blue.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
    // Back to the game (the window still has the focus): the press made
    // away from it is no press.
    EXPECT_EQ(Tick(), "");
}

// The desktop's screen-saver service, on a bus of the test's own: it
// answers Inhibit with a cookie and keeps what was asked of it.
class FakeScreenSaver : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    std::string said;

public slots:
    uint Inhibit(const QString& app, const QString&)
    {
        said += "Inhibit(" + app.toStdString() + ") ";
        return 42;
    }
    void UnInhibit(uint cookie) { said += "UnInhibit(" + std::to_string(cookie) + ") "; }
};

// A round played with a controller holds the desktop's screen saver off
// through its service, and gives it back when it stops reading them (a
// pause, a box, the end), also when it stops before the service answered.
TEST_F(PadRound, TheDesktopsScreenSaverIsHeldWhileControllersPlay)
{
    QProcess bus;
    bus.start(QStringLiteral("dbus-daemon"),
              {QStringLiteral("--session"), QStringLiteral("--nofork"),
               QStringLiteral("--print-address=1")});
    if (!bus.waitForStarted(10000)) GTEST_SKIP() << "no dbus-daemon to run a bus";
    ASSERT_TRUE(bus.waitForReadyRead(10000)) << "the bus said no address";
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    FakeScreenSaver saver;
    {
        QDBusConnection service = QDBusConnection::connectToBus(address, "zz-screen-saver");
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.ScreenSaver")));
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/ScreenSaver"), &saver,
                                           QDBusConnection::ExportAllSlots));
    }
    ASSERT_TRUE(QDBusConnection::connectToBus(address, "zz-game").isConnected());
    keys.ScreenSaver().UseBus(QStringLiteral("zz-game"));
    // A bus on this machine answers in milliseconds; ten seconds each keep
    // a failing run within the test's limit.
    const auto until = [&](const std::string& said) {
        const auto end = std::chrono::steady_clock::now() + 10s;
        while (saver.said != said && std::chrono::steady_clock::now() < end)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return saver.said;
    };
    VirtualPad blue;
    pads.Sync();  // it steers
    Play();
    EXPECT_EQ(until("Inhibit(Zigzard 2) "), "Inhibit(Zigzard 2) ")
        << "a round with a controller did not hold the screen saver";
    keys.Listen(false);  // the pause
    EXPECT_EQ(until("Inhibit(Zigzard 2) UnInhibit(42) "), "Inhibit(Zigzard 2) UnInhibit(42) ");
    saver.said.clear();
    keys.Listen(true);
    keys.Listen(false);  // paused before the service answered
    EXPECT_EQ(until("Inhibit(Zigzard 2) UnInhibit(42) "), "Inhibit(Zigzard 2) UnInhibit(42) ")
        << "held on through a pause";
    // Controllers switched off in a round (another set given) give it back.
    saver.said.clear();
    keys.Listen(true);
    EXPECT_EQ(until("Inhibit(Zigzard 2) "), "Inhibit(Zigzard 2) ");
    keys.UsePads(nullptr);
    EXPECT_EQ(until("Inhibit(Zigzard 2) UnInhibit(42) "), "Inhibit(Zigzard 2) UnInhibit(42) ")
        << "held on by controllers no longer read";
    keys.Listen(false);
    keys.ScreenSaver().UseBus({});
    QDBusConnection::disconnectFromBus("zz-game");
    QDBusConnection::disconnectFromBus("zz-screen-saver");
}

// The south button presses the focused button of the active window.
// The two players' winner lines name the arrows and the letters: the
// services say whether the round just over was played that way, on the
// usual keys with no controller at any moment of it.
TEST(UsualKeysInRound, TheUsualKeysAndNoControllerInTheRound)
{
    Form1Window form;
    QtWindowServices& ws = form.services();
    Gamepads pads{{.press = [](int) {}, .pulled = {}, .opening = {}}};
    pads.Start(true);
    pads.Sync();
    ws.Keys().UsePads(&pads);
    const auto round = [&] {
        ws.ListenToKeys(true);
        ws.ListenToKeys(false);
        return ws.UsualKeysInRound();
    };
    EXPECT_TRUE(round());
    {
        VirtualPad blue;
        pads.Sync();
        ws.ListenToKeys(true);
    }  // pulled out before the round ends
    pads.Sync();
    ws.ListenToKeys(false);
    EXPECT_FALSE(ws.UsualKeysInRound()) << "a controller steered in the round";
    EXPECT_TRUE(round()) << "the next round, played without one";
    KeyPlaces chosen = KeyPlaces::Defaults();
    chosen.Set(Player::Green, Way::Up, 31);
    ws.Keys().SetPlaces(chosen);
    EXPECT_FALSE(round()) << "green on a key of its own";
    ws.Keys().SetPlaces(KeyPlaces::Defaults());
    EXPECT_TRUE(round());
    ws.Keys().UsePads(nullptr);
}

TEST(GamepadsReturn, TheSouthButtonPressesTheFocusedButton)
{
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* first = new QPushButton(QStringLiteral("Jouer"));
    auto* second = new QPushButton(QStringLiteral("Reprendre"));
    first->setAutoDefault(true);
    second->setAutoDefault(true);
    layout->addWidget(first);
    layout->addWidget(second);
    int firstClicks = 0, secondClicks = 0;
    QObject::connect(first, &QPushButton::clicked, [&] { ++firstClicks; });
    QObject::connect(second, &QPushButton::clicked, [&] { ++secondClicks; });
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    second->setFocus();

    Gamepads pads;  // the game's own handlers
    pads.Start(true);
    pads.Sync();
    VirtualPad blue;
    pads.Sync();
    blue.Button(SDL_CONTROLLER_BUTTON_A, true);
    pads.Sync();
    // The press comes through the event loop, as a key's would.
    const auto until = std::chrono::steady_clock::now() + 30s;
    while (secondClicks == 0 && std::chrono::steady_clock::now() < until)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    QCoreApplication::processEvents();
    EXPECT_EQ(secondClicks, 1);
    EXPECT_EQ(firstClicks, 0);
}

#endif

}  // namespace
}  // namespace zz

#ifdef ZZ_HAVE_SDL2
#include "test_gamepads.moc"
#endif
