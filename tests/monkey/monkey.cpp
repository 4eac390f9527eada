// A monkey on the main window: random clicks, menu choices, keys and close
// requests answered either way, before, during and between rounds and in
// pauses. After every action the controls must match the state of the game;
// a watchdog fails the run if the window stops handling events; at the end a
// close request answered "Yes" must end the process with status 0.
//
// Usage: zz_monkey <seed> <actions>: the monkey stops after that many actions
// (counted as they are taken, so a seed makes the same choices on every
// run; rounds run in real time, so what the game draws may differ). Prints
// its seed first, and MONKEY-FAIL with the seed on a fault.
//
// Its length is bounded by what it does, not by what the rounds happen to
// do: a round runs one action at most per tick, and the monkey lets it run
// kRoundActions actions, then presses Escape until it pauses; the speed bar,
// which its clicks and keys may move, is put back to a quick tick after
// every action, so a tick is at most kSlowestValue polls (45 ms).
#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <thread>

#include "FreshSettings.h"
#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"

namespace zz {
namespace {

std::atomic<long> heartbeat{0};
unsigned monkeySeed = 0;

constexpr long kRoundActions = 40;  // actions a round is let run before Escape
constexpr int kSlowestValue = kScrollMin + 3 * kScrollSmallStep;  // polls a tick

[[noreturn]] void Fail(const std::string& why)
{
    std::printf("MONKEY-FAIL seed %u: %s\n", monkeySeed, why.c_str());
    std::fflush(stdout);
    _exit(1);
}

class Monkey {
public:
    Monkey(unsigned seed, long actions) : rng_(seed), limit_(actions)
    {
        window_.show();
        if (!QTest::qWaitForWindowActive(&window_)) Fail("the window never became active");
        ws_ = &window_.services();
        // Quick rounds: the fewest polls a tick.
        ws_->SetValue(Ctl::HScroll1, kScrollMin + kScrollSmallStep * Pick(4));
    }

    void Start()
    {
        // Three timers, since a timer does not fire again while its own
        // handler waits in a nested loop: one acts while no round runs (and
        // blocks for the whole round when it clicks "Jouer"), one acts inside
        // the round's event pumps, one answers message boxes.
        connect(idleTimer_, 7, [this] { IdleAction(); });
        connect(roundTimer_, 11, [this] { RoundAction(); });
        connect(boxTimer_, 5, [this] { AnswerBox(); });
        connect(beatTimer_, 20, [] { ++heartbeat; });
    }

    long actions = 0, rounds = 0, closes = 0, pauses = 0;

private:
    static void connect(QTimer& t, int ms, std::function<void()> f)
    {
        QObject::connect(&t, &QTimer::timeout, f);
        t.start(ms);
    }

    int Pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    bool Chance(double p) { return std::uniform_real_distribution<double>(0, 1)(rng_) < p; }

    bool Usable(Ctl c) const
    {
        QWidget* w = ws_->Widget(c);
        return w && w->isEnabled() && w->isVisible();
    }
    bool MenuUsable(Ctl c) const
    {
        for (Ctl m = c; m != Ctl::Count; m = SpecOf(m).parent)
            if (!ws_->Enabled(m)) return false;
        return true;
    }

    // The controls of the four states: set-up, round running, paused and
    // between rounds.
    void CheckControls(const char* when)
    {
        const Game& g = window_.game();
        const bool setUp = ws_->Enabled(Ctl::Option1);
        const bool checksShown = ws_->Visible(Ctl::Check1);
        std::string why;
        auto expect = [&](bool ok, const char* what) {
            if (!ok) why += std::string(what) + "; ";
        };
        // Of the controls a round locks, only Command1 and mnupartie come
        // back between rounds; the rest follow Option1.
        for (const SetUpControl& c : kSetUpControls) {
            if (c.hidden)
                expect(ws_->Visible(c.ctl) == checksShown, "check boxes out of step");
            else if (c.ctl != Ctl::Command1 && c.ctl != Ctl::mnupartie)
                expect(ws_->Enabled(c.ctl) == setUp, "set-up control out of step with Option1");
        }
        expect(checksShown == setUp, "check boxes shown outside set-up");
        const bool running = inRound_ && !ws_->Enabled(Ctl::Command1);
        if (running) {
            expect(!setUp, "set-up usable during a round");
            expect(!ws_->Enabled(Ctl::mnupartie), "Partie usable during a round");
        } else {
            expect(ws_->Enabled(Ctl::Command1), "button locked outside a round");
            expect(ws_->Enabled(Ctl::mnupartie), "Partie locked outside a round");
            const std::string caption = ws_->Caption(Ctl::Command1);
            expect(caption == (g.s.PauseAsked ? "Reprendre" : "Jouer"), "button caption");
            if (setUp) expect(!g.s.PauseAsked, "paused in set-up");
        }
        if (!why.empty()) Fail(std::string(when) + ": " + why);
    }

    void Click(Ctl c)
    {
        QWidget* w = ws_->Widget(c);
        if (auto* bar = qobject_cast<QScrollBar*>(w)) {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              QPoint(Pick(bar->width()), bar->height() / 2));
        } else {
            QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(w->width() / 2, w->height() / 2));
        }
    }

    void Key()
    {
        const Qt::Key keys[] = {Qt::Key_Left,   Qt::Key_Up,   Qt::Key_Right, Qt::Key_Down,
                                Qt::Key_Q,      Qt::Key_Z,    Qt::Key_D,     Qt::Key_S,
                                Qt::Key_Escape, Qt::Key_Space};
        // Through the native window, as keys from the desktop arrive.
        QTest::keyClick(window_.windowHandle(), keys[Pick(10)]);
    }

    void Menu()
    {
        std::vector<Ctl> items;
        for (const CtlSpec& place : kControls)
            if (place.kind == CtlKind::MenuItem && place.id != Ctl::mnuquit && MenuUsable(place.id))
                items.push_back(place.id);
        if (items.empty()) return;
        const Ctl c = items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
        if (c == Ctl::mnurules && Chance(0.8)) return;  // keep the rules window rare
        ws_->Action(c)->trigger();
    }

    void CloseRequest()
    {
        ++closes;
        window_.close();  // answered "No" by the box timer
        if (!window_.isVisible()) Fail("the window closed after No");
    }

    void IdleAction()
    {
        if (inRound_ || QApplication::activeModalWidget()) return;
        CheckControls("idle");
        if (actions >= limit_) return Finish();
        ++actions;
        roundActions_ = 0;
        // Any action may start a round: a click on "Jouer", or a key that
        // presses the focused button. The round runs inside the action.
        inRound_ = true;
        switch (Pick(10)) {
            case 0:
            case 1:
                if (Usable(Ctl::Command1)) {
                    ++rounds;
                    Click(Ctl::Command1);
                    if (window_.game().s.PauseAsked) ++pauses;
                }
                break;
            case 2: {
                const Ctl clickable[] = {Ctl::Check1,  Ctl::Check2,  Ctl::Check3,
                                         Ctl::Option1, Ctl::Option2, Ctl::HScroll1};
                const Ctl c = clickable[Pick(6)];
                if (Usable(c)) Click(c);
                break;
            }
            case 3:
            case 4:
            case 5:
                Menu();
                break;
            case 6:
                Key();
                break;
            case 7:
                if (Chance(0.3)) CloseRequest();
                break;
            default:
                break;
        }
        inRound_ = false;
        CheckControls("after an idle action");
        // Quick rounds whatever the action did to the bar (set-up only, where
        // the bar is usable).
        if (ws_->Value(Ctl::HScroll1) > kSlowestValue && Usable(Ctl::HScroll1))
            ws_->SetValue(Ctl::HScroll1, kSlowestValue);
    }

    void RoundAction()
    {
        if (!inRound_ || QApplication::activeModalWidget()) return;
        ++heartbeat;
        CheckControls("in a round");
        ++actions;
        if (++roundActions_ > kRoundActions) {
            // Let it run no longer: a pause ends the round's loop.
            QTest::keyClick(window_.windowHandle(), Qt::Key_Escape);
            return;
        }
        switch (Pick(12)) {
            case 0:
                Menu();
                break;  // everything but the window itself is locked
            case 1:
                Click(Ctl::Command1);
                break;
            case 2:
                if (Chance(0.2)) CloseRequest();
                break;
            case 3:
                QTest::keyClick(window_.windowHandle(), Qt::Key_Escape);
                break;
            default:
                Key();
                break;
        }
    }

    void AnswerBox()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        if (QAbstractButton* no = box->button(QMessageBox::No)) {
            if (finishing_)
                box->button(QMessageBox::Yes)->click();
            else
                no->click();
        } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
            ok->click();
        }
    }

    void Finish()
    {
        const auto took = std::chrono::duration_cast<std::chrono::seconds>(
            std::chrono::steady_clock::now() - started_);
        std::printf(
            "monkey: %ld actions, %ld rounds, %ld pauses, %ld close requests in %lld s; closing "
            "with Yes\n",
            actions, rounds, pauses, closes, static_cast<long long>(took.count()));
        std::fflush(stdout);
        finishing_ = true;
        window_.close();
        Fail("Yes did not end the program");
    }

    std::mt19937 rng_;
    long limit_;
    Form1Window window_;
    QtWindowServices* ws_ = nullptr;
    QTimer idleTimer_, roundTimer_, boxTimer_, beatTimer_;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    bool inRound_ = false;
    long roundActions_ = 0;  // in the round under way
    bool finishing_ = false;
};

}  // namespace
}  // namespace zz

int main(int argc, char** argv)
{
    // One start of the game: one empty settings place, the monkey's own.
    const zz::FreshSettings settings;
    QApplication app(argc, argv);
    const unsigned seed = argc > 1 ? static_cast<unsigned>(std::atol(argv[1])) : 1;
    const long actions = argc > 2 ? std::atol(argv[2]) : 1000;
    zz::monkeySeed = seed;
    std::printf("monkey: seed %u, %ld actions\n", seed, actions);
    std::fflush(stdout);

    // The window must keep handling events: its timers beat while rounds run,
    // boxes are open and the monkey waits.
    std::thread([] {
        long last = -1;
        for (;;) {
            std::this_thread::sleep_for(std::chrono::seconds(10));
            const long now = zz::heartbeat.load();
            if (now == last) zz::Fail("the window stopped handling events");
            last = now;
        }
    }).detach();

    zz::Monkey monkey(seed, actions);
    monkey.Start();
    app.exec();
    zz::Fail("the event loop returned");
}
