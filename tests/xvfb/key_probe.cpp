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
//   grab FILE     saves the window as drawn on screen; answers "grabbed"
//   quit
//
// With --other it only shows a plain window of its own and waits: the
// "other program" that takes the focus away.
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <array>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include <poll.h>

#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/input/KeyState.h"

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

void Say(const std::string& line) { std::cout << line << std::endl; }

// What a run of polls saw: for each key, its hits and the first poll.
struct Seen {
    std::array<long, zz::kGameKeys.size()> hits{};
    std::array<long, zz::kGameKeys.size()> first{};
    long polls = 0;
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
        } else if (cmd == "pump") {
            ws.DoEvents();
            Say(std::string("pumped active=") + (Active() ? "1" : "0"));
        } else if (cmd == "grab") {
            std::string file;
            in >> file;
            form.grab().save(QString::fromStdString(file));
            Say("grabbed");
        } else if (cmd == "quit") {
            break;
        }
    }
    return 0;
}
