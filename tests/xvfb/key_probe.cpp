// Drives the main window's key state and pace from a script, one command a
// line on stdin, so that a test under Xvfb can press keys with xdotool while
// the window busy-polls without pumping its events.
//
//   show          show and activate Form1; answers "ready <window id> keymap=<0|1>"
//   poll N        answers "polling", then N polls of the nine keys, then
//                 "polled N ms=<elapsed> gap=<longest ms between two polls>
//                 <key>=<hits>@<first poll> ..."
//   watch         answers "watching", then polls until a line "stop" comes,
//                 saying "seen <key>@<poll>" the moment a key is first hit;
//                 then "watched N gap=<longest ms between two polls>
//                 <key>=<hits>@<first poll> ..."
//   pump          one event pump; answers "pumped active=<0|1>"
//   labels        answers "labels <the green keys' caption>|<the blue's>", as
//                 the main window shows them now (in the language the
//                 environment chooses, as the game does)
//   pad attach    attaches a virtual game controller to the game's SDL;
//                 answers "padded steering=<controllers steering a worm>"
//   pad down|up|tap BUTTON   (left, right, up, down, start, a) works a
//                 button of the latest controller attached; answers "padded"
//   padwatch      as watch, but the lines are read by a thread of their own
//                 while the polls run (and wait, as a round does), as a
//                 controller's thread works: each "pad ..." line is done
//                 10 ms into the next tick by the clock (ticks of the speed
//                 bar's polls from the first poll) and answered "padded
//                 @<A> by <B>": A is the first poll whose moment came at or
//                 after the press was begun, B the first whose moment came
//                 after the controllers' thread had taken it in. Polls are
//                 counted as made: their moments are the game's own (a
//                 stall restarts its chain later than the clock's count).
//   grab FILE     saves the window as drawn on screen; answers "grabbed"
//   quit
//
// With --other it only shows a plain window of its own and waits: the
// "other program" that takes the focus away.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>

#include "FreshSettings.h"
#include "qt/Form1Window.h"
#include "qt/Language.h"
#include "qt/QtWindowServices.h"
#include "qt/input/Gamepads.h"
#include "qt/input/KeyState.h"
#include "qt/input/PollPacer.h"

#ifdef ZZ_HAVE_SDL2
#include <SDL.h>
#include "qt/input/VirtualPad.h"
#endif

namespace {
const char* KeyName(int vkCode)
{
    switch (vkCode) {
        case zz::vk::Left:
            return "Left";
        case zz::vk::Up:
            return "Up";
        case zz::vk::Right:
            return "Right";
        case zz::vk::Down:
            return "Down";
        case zz::vk::Escape:
            return "Escape";
        case zz::vk::Q:
            return "q";
        case zz::vk::Z:
            return "z";
        case zz::vk::D:
            return "d";
        case zz::vk::S:
            return "s";
        default:
            return "?";
    }
}

std::mutex sayLock;  // padwatch's reader says things too
void Say(const std::string& line)
{
    std::lock_guard guard(sayLock);
    std::cout << line << std::endl;
}

// What a run of polls saw: for each key, its hits and the first poll.
struct Seen {
    std::array<long, zz::kGameKeys.size()> hits{};
    std::array<long, zz::kGameKeys.size()> first{};
    long polls = 0;
    std::chrono::steady_clock::time_point moment{};  // the last poll's
    std::chrono::steady_clock::time_point last = std::chrono::steady_clock::now();
    std::chrono::steady_clock::duration gap{};  // the longest time between two polls

    // One poll of the nine keys; returns the keys first hit by it.
    std::string Poll(zz::QtWindowServices& ws)
    {
        ++polls;
        std::string news;
        for (std::size_t k = 0; k < zz::kGameKeys.size(); ++k) {
            if (ws.GetAsyncKeyState(zz::kGameKeys[k]) == 0) continue;
            if (hits[k]++ == 0) {
                first[k] = polls;
                news += std::string(news.empty() ? "" : " ") + KeyName(zz::kGameKeys[k]) + "@" +
                        std::to_string(polls);
            }
        }
        moment = ws.Keys().PollMoment();
        ws.EndPoll();
        const auto now = std::chrono::steady_clock::now();
        gap = std::max(gap, now - last);
        last = now;
        return news;
    }

    std::string Report() const
    {
        std::ostringstream out;
        for (std::size_t k = 0; k < zz::kGameKeys.size(); ++k)
            if (hits[k])
                out << ' ' << KeyName(zz::kGameKeys[k]) << '=' << hits[k] << '@' << first[k];
        return out.str();
    }
};

bool LineWaiting()
{
    pollfd in{0, POLLIN, 0};
    return ::poll(&in, 1, 0) > 0;
}

bool Active() { return QGuiApplication::focusWindow() != nullptr; }

// A virtual controller in the game's own SDL, worked from the script.
#ifdef ZZ_HAVE_SDL2
SDL_Joystick* pad = nullptr;

std::string Pad(std::istringstream& in, zz::QtWindowServices& ws, long polls)
{
    zz::Gamepads* pads = ws.Keys().Pads();
    if (!pads) return "padded none: no controllers";
    std::string what, name;
    in >> what >> name;
    if (what == "attach") {
        pads->Sync();  // SDL is up
        SDL_VirtualJoystickDesc desc = zz::VirtualPadDesc("Zigzard probe pad");
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        pad = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
        if (!pad) return std::string("padded none: ") + SDL_GetError();
        pads->Sync();
        return "padded steering=" + std::to_string(pads->Steering());
    }
    const std::pair<const char*, SDL_GameControllerButton> buttons[] = {
        {"left", SDL_CONTROLLER_BUTTON_DPAD_LEFT}, {"right", SDL_CONTROLLER_BUTTON_DPAD_RIGHT},
        {"up", SDL_CONTROLLER_BUTTON_DPAD_UP},     {"down", SDL_CONTROLLER_BUTTON_DPAD_DOWN},
        {"start", SDL_CONTROLLER_BUTTON_START},    {"a", SDL_CONTROLLER_BUTTON_A}};
    for (const auto& [n, b] : buttons) {
        if (name != n || !pad) continue;
        if (what == "down" || what == "tap") SDL_JoystickSetVirtualButton(pad, b, 1);
        if (what == "tap") pads->Sync();
        if (what == "up" || what == "tap") SDL_JoystickSetVirtualButton(pad, b, 0);
        pads->Sync();
        return polls > 0 ? "padded @" + std::to_string(polls) : "padded";
    }
    return "padded none: no button " + name;
}
#else
std::string Pad(std::istringstream&, zz::QtWindowServices&, long)
{
    return "padded none: built without SDL";
}
#endif
}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc > 1 && std::string(argv[1]) == "--other") {
        QLabel other(QStringLiteral("autre programme"));
        other.setWindowTitle(QStringLiteral("autre"));
        other.resize(200, 100);
        other.show();
        Say("other " + std::to_string(other.winId()));
        return app.exec();
    }

    zz::InstallLanguage(QLocale().uiLanguages());
    const zz::FreshSettings settings;  // never the player's keys or choices
    zz::Form1Window form;
    zz::QtWindowServices& ws = form.services();
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream in(line);
        std::string cmd;
        in >> cmd;
        if (cmd == "show") {
            form.show();
            form.activateWindow();
            for (int i = 0; i < 500 && !Active(); ++i) {
                QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            // The probe's polls stand for a running round's.
            ws.ListenToKeys(true);
            ws.DoEvents();
            Say("ready " + std::to_string(form.winId()) +
                " keymap=" + (ws.Keys().HasLiveKeys() ? "1" : "0"));
        } else if (cmd == "poll") {
            long n = 0;
            in >> n;
            Say("polling");
            Seen seen;
            const auto t0 = std::chrono::steady_clock::now();
            while (seen.polls < n) seen.Poll(ws);
            const auto ms = std::chrono::duration<double, std::milli>(seen.last - t0).count();
            std::ostringstream out;
            out << "polled " << n << " ms=" << ms
                << " gap=" << std::chrono::duration<double, std::milli>(seen.gap).count()
                << seen.Report();
            Say(out.str());
        } else if (cmd == "watch") {
            Say("watching");
            Seen seen;
            for (;;) {
                const std::string news = seen.Poll(ws);
                if (!news.empty()) Say("seen " + news);
                if (seen.polls % 256 == 0 && LineWaiting()) {
                    std::getline(std::cin, line);
                    if (line == "stop") break;
                }
            }
            std::ostringstream out;
            out << "watched " << seen.polls
                << " gap=" << std::chrono::duration<double, std::milli>(seen.gap).count()
                << seen.Report();
            Say(out.str());
        } else if (cmd == "padwatch") {
            using Clock = std::chrono::steady_clock;
            Say("watching");
            Seen seen;
            const long tickPolls = ws.Value(zz::Ctl::HScroll1);
            const auto slot = std::chrono::duration_cast<Clock::duration>(zz::PollSlot(tickPolls));
            const auto t0 = Clock::now();
            std::atomic<bool> stop{false};
            // The press under way: its moments by the clock, and the polls
            // the main thread finds for them (0: none yet).
            struct Press {
                Clock::time_point begun = Clock::time_point::max();
                Clock::time_point taken = Clock::time_point::max();
                long begunPoll = 0, takenPoll = 0;
            };
            std::mutex pressLock;
            Press press;
            std::atomic<bool> pressing{false};
            std::thread reader([&] {
                std::string padLine;
                while (std::getline(std::cin, padLine) && padLine != "stop") {
                    const long tick = (Clock::now() - t0) / (slot * tickPolls) + 1;
                    std::this_thread::sleep_until(t0 + tick * tickPolls * slot +
                                                  std::chrono::milliseconds(10));
                    std::istringstream padIn(padLine);
                    std::string word;
                    padIn >> word;
                    {
                        std::lock_guard guard(pressLock);
                        press = Press{};
                        press.begun = Clock::now();
                    }
                    pressing = true;
                    const std::string said = Pad(padIn, ws, 0);
                    {
                        std::lock_guard guard(pressLock);
                        press.taken = Clock::now();
                    }
                    Press found;
                    while (said == "padded" && !stop) {
                        {
                            std::lock_guard guard(pressLock);
                            found = press;
                        }
                        if (found.takenPoll != 0) break;
                        std::this_thread::sleep_for(std::chrono::milliseconds(1));
                    }
                    pressing = false;
                    Say(said != "padded" ? said
                                         : "padded @" + std::to_string(found.begunPoll) + " by " +
                                               std::to_string(found.takenPoll));
                }
                stop = true;
            });
            while (!stop) {
                const std::string news = seen.Poll(ws);
                if (pressing) {
                    std::lock_guard guard(pressLock);
                    if (press.begunPoll == 0 && seen.moment >= press.begun)
                        press.begunPoll = seen.polls;
                    if (press.takenPoll == 0 && seen.moment >= press.taken)
                        press.takenPoll = seen.polls;
                }
                if (!news.empty()) Say("seen " + news);
            }
            reader.join();
            std::ostringstream out;
            out << "watched " << seen.polls
                << " gap=" << std::chrono::duration<double, std::milli>(seen.gap).count()
                << seen.Report();
            Say(out.str());
        } else if (cmd == "pump") {
            ws.DoEvents();
            Say(std::string("pumped active=") + (Active() ? "1" : "0"));
        } else if (cmd == "labels") {
            const auto text = [&](zz::Ctl c) {
                return qobject_cast<QLabel*>(ws.Widget(c))->text().toStdString();
            };
            Say("labels " + text(zz::Ctl::Label5) + "|" + text(zz::Ctl::Label6));
        } else if (cmd == "grab") {
            std::string file;
            in >> file;
            form.grab().save(QString::fromStdString(file));
            Say("grabbed");
        } else if (cmd == "pad") {
            Say(Pad(in, ws, 0));
        } else if (cmd == "quit") {
            break;
        }
    }
    return 0;
}
