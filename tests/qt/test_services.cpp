// The window services behind the main window: message boxes answered by the
// test, key state from the event filter alone (the offscreen platform has no
// keymap to ask, and no way to leave a window inactive: the focus rule is
// tested under Xvfb), the poll pace on a scripted clock, and ending the
// program.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "ScriptedClock.h"
#include "core/Game.h"
#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/input/KeyState.h"
#include "qt/input/PollPacer.h"

using namespace zz;

namespace {

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QtWindowServices& ws() { return form.services(); }

    Form1Window form;
};

// --- captions

// The counters are set at every tick, shown or not: one the player has not
// asked to see takes its caption when it shows, and shows the latest one.
TEST_F(ServicesTest, AHiddenCounterShowsItsLatestCaptionOnceShown)
{
    auto* label = qobject_cast<QLabel*>(ws().Widget(Ctl::Label3));
    ASSERT_NE(label, nullptr);
    ASSERT_FALSE(ws().Visible(Ctl::Label3));
    const struct {
        const char* what;
        bool shown;          // the label shows while its captions are set
        const char* set[2];  // the captions set, in turn
    } kCases[] = {
        {"set while hidden", false, {"1,5", "2,25"}},
        {"set while shown", true, {"3", "4,75"}},
        {"cleared while hidden", false, {"5", ""}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        ws().SetVisible(Ctl::Label3, c.shown);
        for (const char* text : c.set) {
            ws().SetCaption(Ctl::Label3, text);
            EXPECT_EQ(ws().Caption(Ctl::Label3), text);
            if (c.shown) {
                EXPECT_EQ(label->text(), QString::fromUtf8(text));
            }
        }
        ws().SetVisible(Ctl::Label3, true);
        EXPECT_EQ(label->text(), QString::fromUtf8(c.set[1]));
        ws().SetVisible(Ctl::Label3, false);
    }
}

// --- message boxes

struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
    bool modal = false;
    QWidget* parent = nullptr;
};

// Waits for the next message box, notes what it shows, then answers it.
void AnswerNextBox(SeenBox& seen, std::function<void(QMessageBox*)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, &seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        timer->stop();
        timer->deleteLater();
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = box->standardButtons();
        seen.defaultButton = box->defaultButton() ? box->standardButton(box->defaultButton())
                                                  : QMessageBox::NoButton;
        seen.modal = box->isModal();
        seen.parent = box->parentWidget();
        answer(box);
    });
    timer->start();
}

TEST_F(ServicesTest, MessageBoxShowsItsTextTitleIconAndButtons)
{
    const auto press = [](Qt::Key key) {
        return [key](QMessageBox* b) { QTest::keyClick(b, key); };
    };
    const auto click = [](QMessageBox::StandardButton which) {
        return [which](QMessageBox* b) { b->button(which)->click(); };
    };
    struct Case {
        const char* text;
        const char* title;
        MsgIcon icon;
        MsgButtons buttons;
        std::function<void(QMessageBox*)> answer;
        QMessageBox::Icon wantIcon;
        QMessageBox::StandardButtons wantButtons;
        MsgResult wantResult;
    };
    const std::vector<Case> kCases{
        {"Tu as perdu !", "Perdu", MsgIcon::Exclamation, MsgButtons::Ok, press(Qt::Key_Return),
         QMessageBox::Warning, QMessageBox::Ok, MsgResult::Ok},
        {"Ce super jeu a été fait par Verdalon.", "Zigzard", MsgIcon::Information, MsgButtons::Ok,
         click(QMessageBox::Ok), QMessageBox::Information, QMessageBox::Ok, MsgResult::Ok},
        {"Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?", "Mauvais joueur !",
         MsgIcon::Question, MsgButtons::YesNo, click(QMessageBox::Yes), QMessageBox::Question,
         QMessageBox::Yes | QMessageBox::No, MsgResult::Yes},
        // Enter answers No, the default; so does Escape.
        {"Encore ?", "<b>Zigzard 2</b>", MsgIcon::Question, MsgButtons::YesNo,
         press(Qt::Key_Return), QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         MsgResult::No},
        {"Encore ?", "Zigzard 2", MsgIcon::Exclamation, MsgButtons::YesNo, press(Qt::Key_Escape),
         QMessageBox::Warning, QMessageBox::Yes | QMessageBox::No, MsgResult::No},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.text);
        SeenBox seen;
        AnswerNextBox(seen, c.answer);
        const MsgResult result = ws().MessageBox(c.text, c.title, c.icon, c.buttons);
        EXPECT_EQ(result, c.wantResult);
        EXPECT_EQ(seen.text, QString::fromUtf8(c.text));
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.icon, c.wantIcon);
        EXPECT_EQ(seen.buttons, c.wantButtons);
        if (c.buttons == MsgButtons::YesNo) {
            EXPECT_EQ(seen.defaultButton, QMessageBox::No);
        }
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.parent, &form);
    }
}

// --- key state, from key events alone

class KeysTest : public ServicesTest {
protected:
    QWindow* Window() { return form.windowHandle(); }
    // Reads the nine keys once, as a poll does: the codes that were hit.
    std::vector<int> Poll()
    {
        std::vector<int> hit;
        for (int code : kGameKeys)
            if (ws().GetAsyncKeyState(code) != 0) hit.push_back(code);
        return hit;
    }
};

TEST_F(KeysTest, EachGameKeyReadsAsItsOwnCode)
{
    ASSERT_FALSE(ws().Keys().HasLiveKeys());
    const struct {
        Qt::Key key;
        int code;
    } kKeys[] = {{Qt::Key_Left, vk::Left}, {Qt::Key_Up, vk::Up},         {Qt::Key_Right, vk::Right},
                 {Qt::Key_Down, vk::Down}, {Qt::Key_Escape, vk::Escape}, {Qt::Key_Q, vk::Q},
                 {Qt::Key_Z, vk::Z},       {Qt::Key_D, vk::D},           {Qt::Key_S, vk::S}};
    for (const auto& k : kKeys) {
        SCOPED_TRACE(k.code);
        QTest::keyClick(Window(), k.key);
        EXPECT_EQ(Poll(), std::vector<int>{k.code});
        EXPECT_TRUE(Poll().empty());
    }
    // Other keys are not the game's; nor is a key code outside the nine.
    QTest::keyClick(Window(), Qt::Key_A);
    QTest::keyClick(Window(), Qt::Key_F);
    EXPECT_TRUE(Poll().empty());
    EXPECT_EQ(ws().GetAsyncKeyState(65), 0);
}

TEST_F(KeysTest, HeldKeyIsSeenByEveryPollATapByOneAndARepeatByNone)
{
    QTest::keyPress(Window(), Qt::Key_Right);
    EXPECT_EQ(Poll(), std::vector<int>{vk::Right});
    EXPECT_EQ(Poll(), std::vector<int>{vk::Right});
    QTest::keyRelease(Window(), Qt::Key_Right);
    EXPECT_TRUE(Poll().empty());

    // Pressed and released between two polls: seen once.
    QTest::keyClick(Window(), Qt::Key_Up);
    EXPECT_EQ(Poll(), std::vector<int>{vk::Up});
    EXPECT_TRUE(Poll().empty());

    // Auto-repeated presses of a key already released add nothing.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier, QString(), true);
    QCoreApplication::sendEvent(Window(), &repeat);
    EXPECT_TRUE(Poll().empty());

    // A key event sent only to a widget was never counted at the window.
    QKeyEvent toWidget(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(ws().Widget(Ctl::Command1), &toWidget);
    EXPECT_TRUE(Poll().empty());
}

TEST_F(KeysTest, WithoutAKeymapAKeyIsItsPlaceWhateverItTypes)
{
    // On Wayland a key event carries the layout's letter and the key's code.
    struct Case {
        const char* name;
        int qtKey;
        quint32 scanCode;
        const char16_t* text;
        std::vector<int> hit;
    };
    const Case kCases[] = {
        {"QWERTY's W at AZERTY's Z place", Qt::Key_W, 25, u"w", {vk::Z}},
        {"QWERTY's A at AZERTY's Q place", Qt::Key_A, 38, u"a", {vk::Q}},
        {"Cyrillic ve at the S place", 0x412, 39, u"\u0432", {vk::S}},
        {"Greek delta at the D place", 0x394, 40, u"\u03b4", {vk::D}},
        // Not the game's: the letters of its keys typed at other places.
        {"QWERTY's Z by the left Shift", Qt::Key_Z, 52, u"z", {}},
        {"QWERTY's Q above A", Qt::Key_Q, 24, u"q", {}},
        // No place told (a synthetic event): the letter where AZERTY has it.
        {"a Z with no key code", Qt::Key_Z, 0, u"z", {vk::Z}},
        {"a W with no key code", Qt::Key_W, 0, u"w", {}},
        {"a Cyrillic letter with no key code", 0x419, 0, u"\u0439", {}},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString text = QString::fromUtf16(c.text);
        QKeyEvent press(QEvent::KeyPress, c.qtKey, Qt::NoModifier, c.scanCode, 0, 0, text);
        QCoreApplication::sendEvent(Window(), &press);
        EXPECT_EQ(Poll(), c.hit);
        EXPECT_EQ(Poll(), c.hit);  // held
        QKeyEvent release(QEvent::KeyRelease, c.qtKey, Qt::NoModifier, c.scanCode, 0, 0, text);
        QCoreApplication::sendEvent(Window(), &release);
        EXPECT_TRUE(Poll().empty());
    }
}

// --- the clock, random numbers and the decimal separator

// Readings count 1/10 000 s from the time of day the services started at,
// and carry on past midnight: an elapsed time across it stays right.
TEST(ClockReading, TenThousandthsFromTheStartOfDayNeverWrapping)
{
    using namespace std::chrono;
    constexpr Ticks kDay = 24 * 3600 * kTicksPerSecond;
    struct Case {
        const char* what;
        Ticks start;
        steady_clock::duration elapsed;
        Ticks reading;
    };
    const Case kCases[] = {
        {"midnight, nothing elapsed", 0, 0ns, 0},
        {"four decimals of a second", 45000 * kTicksPerSecond, 1234540us,
         45000 * kTicksPerSecond + 12345},
        {"started at 23:59:59.9999, a tick later", kDay - 1, 100us, kDay},
        {"started before midnight, two hours later", kDay - 10 * kTicksPerSecond, 2h,
         kDay - 10 * kTicksPerSecond + 7200 * kTicksPerSecond},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(ClockReading(c.start, c.elapsed), c.reading);
        EXPECT_GE(ClockReading(c.start, c.elapsed), c.start) << "went back";
    }
}

// The live clock: it starts at the time of day, never goes back, has
// readings finer than a millisecond, and measures time as the steady clock
// does. Every bound brackets what was measured, so a slow machine only
// widens it.
TEST(Clock, TimeOfDayInTenThousandthsAndNeverBack)
{
    using namespace std::chrono;
    const auto ticks = [](steady_clock::duration d) {
        return duration_cast<duration<Ticks, std::ratio<1, kTicksPerSecond>>>(d).count();
    };

    const Ticks dayBefore = QTime::currentTime().msecsSinceStartOfDay();
    QtWindowServices ws;
    const Ticks first = ws.Clock();
    const Ticks dayAfter = QTime::currentTime().msecsSinceStartOfDay();
    if (dayAfter >= dayBefore) {  // else midnight passed in between
        EXPECT_GE(first, dayBefore * 10);
        EXPECT_LE(first, dayAfter * 10 + 10);
    }

    // Never back, and some readings between two whole milliseconds.
    Ticks last = first;
    int distinct = 0;
    bool subMillisecond = false;
    const auto giveUp = steady_clock::now() + 10s;  // a clock that stands still
    while (distinct < 200) {
        ASSERT_LT(steady_clock::now(), giveUp)
            << "the clock moved " << distinct << " times in 10 s";
        const Ticks now = ws.Clock();
        ASSERT_GE(now, last) << "the clock went back";
        if (now != last) ++distinct;
        subMillisecond = subMillisecond || now % 10 != 0;
        last = now;
    }
    EXPECT_TRUE(subMillisecond) << "readings only in whole milliseconds";

    // A span of the steady clock inside two readings, and one round them.
    const auto outerStart = steady_clock::now();
    const Ticks c1 = ws.Clock();
    const auto innerStart = steady_clock::now();
    std::this_thread::sleep_for(20ms);
    const auto innerEnd = steady_clock::now();
    const Ticks c2 = ws.Clock();
    const auto outerEnd = steady_clock::now();
    EXPECT_GE(c2 - c1, ticks(innerEnd - innerStart) - 1);
    EXPECT_LE(c2 - c1, ticks(outerEnd - outerStart) + 1);
}

// Callers take the integer part of r * n: r never reaches 1.0, even from
// the generator's largest draw.
TEST(Rnd, AlwaysBelowOneAndSpreadOverTheBoard)
{
    EXPECT_EQ(UnitInterval(0), 0.0);
    EXPECT_EQ(UnitInterval(std::uint64_t{1} << 63), 0.5);
    EXPECT_LT(UnitInterval(~std::uint64_t{0}), 1.0);
    EXPECT_EQ(static_cast<int>(UnitInterval(~std::uint64_t{0}) * 30), 29);

    QtWindowServices ws;
    ws.Randomize();
    std::set<int> columns;
    for (int i = 0; i < 30000; ++i) {
        const double r = ws.Rnd();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        columns.insert(static_cast<int>(r * 30) + 1);
    }
    EXPECT_EQ(columns.size(), 30u) << "some column never drawn";
}

// Seeded from the moment it is called: two launches, or two calls, a moment
// apart draw other numbers, so worm 1, the walls and the flames start
// elsewhere each time.
TEST(Rnd, RandomizeAtAnotherMomentDrawsAnotherSequence)
{
    const auto draws = [](QtWindowServices& ws) {
        std::vector<double> r(8);
        for (double& x : r) x = ws.Rnd();
        return r;
    };
    // Until the game's clock has moved on from now; false if it stands still.
    const auto nextMoment = [](QtWindowServices& ws) {
        const Ticks now = ws.Clock();
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (ws.Clock() == now)
            if (std::chrono::steady_clock::now() > giveUp) return false;
        return true;
    };
    QtWindowServices first, second;
    first.Randomize();
    const std::vector<double> a = draws(first);
    ASSERT_TRUE(nextMoment(first)) << "the game's clock stood still for 10 s";
    second.Randomize();
    EXPECT_NE(draws(second), a) << "two launches a moment apart draw the same numbers";

    ASSERT_TRUE(nextMoment(first)) << "the game's clock stood still for 10 s";
    first.Randomize();
    EXPECT_NE(draws(first), a) << "seeded again later, the same numbers again";
}

// The counters' decimal separator is the user's locale's.
TEST(DecimalPoint, TheUsersLocales)
{
    const QLocale saved;
    const struct {
        QLocale locale;
        const char* point;
        const char* text;  // 7.25 s
    } kCases[] = {
        {QLocale(QLocale::French, QLocale::France), ",", "7,25"},
        {QLocale(QLocale::English, QLocale::UnitedStates), ".", "7.25"},
        {QLocale(QLocale::German, QLocale::Germany), ",", "7,25"},
        {QLocale::c(), ".", "7.25"},
    };
    QtWindowServices ws;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.locale.name().toStdString());
        QLocale::setDefault(c.locale);
        EXPECT_EQ(ws.DecimalPoint(), c.point);
        EXPECT_EQ(ElapsedText(72500, ws.DecimalPoint()), c.text);
    }
    QLocale::setDefault(saved);
}

// --- the platform layer's log

QStringList platformLines;  // what zigzard.platform has said

TEST(PlatformLog, SilentByDefaultAndWhenEnabledTellsTheKeyPathSlowQueriesAndRestarts)
{
    using namespace std::chrono;
    const QtMessageHandler before =
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext& context, const QString& m) {
            if (qstrcmp(context.category, "zigzard.platform") == 0) platformLines << m;
        });
    // What the layer logs about: a key state made, keymap queries slowed on
    // a slow link and then back, and the pace stalled by a second.
    const auto happen = [] {
        KeyState keys;
        QueryThrottle throttle;
        const auto t0 = QueryThrottle::Clock::now();
        throttle.Asked(t0, 500us);
        throttle.Asked(t0 + 2s, 20us);
        // Keys that never wait: the pace stands on the clock alone.
        struct {
            ScriptedClock::time_point Reach(ScriptedClock::time_point moment,
                                            ScriptedClock::time_point, ScriptedClock::time_point)
            {
                return moment;
            }
            void SetMoment(ScriptedClock::time_point) {}
            ScriptedClock::time_point Now() const { return ScriptedClock::now(); }
        } noWait;
        BasicPollPacer<ScriptedClock> pacer;
        for (int i = 0; i < 100; ++i) pacer.EndPoll(noWait);
        pacer.EndTick();
        ScriptedClock::t += 1s;
        pacer.EndPoll(noWait);
    };
    happen();
    EXPECT_TRUE(platformLines.isEmpty()) << platformLines.join('\n').toStdString();

    QLoggingCategory::setFilterRules("zigzard.platform=true");  // as QT_LOGGING_RULES does
    happen();
    QLoggingCategory::setFilterRules(QString());
    qInstallMessageHandler(before);
    const QString said = platformLines.join('\n');
    SCOPED_TRACE(said.toStdString());
    ASSERT_EQ(platformLines.size(), 4);
    EXPECT_EQ(platformLines[0], "keys: events only on platform offscreen, read at each event pump");
    EXPECT_EQ(platformLines[1],
              "keymap queries slowed: a round trip took 500 us, asked every 4000 us");
    EXPECT_EQ(platformLines[2], "keymap queries back to every 1000 us");
    // A second late, less the slot the poll still had.
    EXPECT_TRUE(platformLines[3].startsWith("pace: the chain restarts, 99") &&
                platformLines[3].endsWith(" ms behind"));
}

// --- leaving

TEST(EndProgram, EndsAtOnceWithStatusZeroFromInsideTheEventPump)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            Form1Window form;
            form.show();
            QMetaObject::invokeMethod(
                &form, [&form] { form.services().EndProgram(); }, Qt::QueuedConnection);
            form.services().DoEvents();
            std::fputs("the game went on\n", stderr);
            std::_Exit(3);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
