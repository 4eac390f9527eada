// The kept choices on real settings files, in the real window: values the
// game cannot use named on stderr and left in the file, a file it cannot
// read never written, and the speed bar kept when it is let go, not at
// every step of a drag.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QSettings>
#include <QTest>
#include <cstdio>

#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/SettingsFile.h"

using namespace zz;

namespace {

// ASSERT_TRUE in a void helper only returns from the helper, so a failed open leaves the test
// running with whatever file was there before.
void Write(const QByteArray& text)
{
    QDir().mkpath(QFileInfo(SettingsPath()).path());
    QFile f(SettingsPath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray Read()
{
    QFile f(SettingsPath());
    // "(none)" stands for a missing file, so comparing the result with written text fails visibly
    // rather than matching an empty file.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
}

// The lines the game itself wrote on stderr while `f` ran.
template <typename F>
std::vector<std::string> GameSaid(F f)
{
    // Flushing first keeps output already buffered before the call out of the temporary file.
    std::fflush(stderr);
    char name[] = "/tmp/zz-stderr-XXXXXX";
    const int fd = mkstemp(name);
    // The real stderr is saved so it can be put back on descriptor 2 once `f` has run; `saved` is
    // then closed, but `fd` stays open until after the read.
    const int saved = dup(2);
    dup2(fd, 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QFile all(QString::fromLocal8Bit(name));
    std::vector<std::string> lines;
    // Only lines that begin with "zigzard2: " count, so output from Qt or other libraries on the
    // same descriptor cannot change the counts the tests check.
    if (all.open(QIODevice::ReadOnly))
        for (const QByteArray& line : all.readAll().split('\n'))
            if (line.startsWith("zigzard2: ")) lines.push_back(line.toStdString());
    close(fd);
    unlink(name);
    return lines;
}

std::string Joined(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& l : lines) all += l + "\n";
    return all;
}

TEST(KeptChoicesFile, BadValuesAreNamedOnceEachTheOthersKeptAndTheFileLeftAsItIs)
{
    const QByteArray file =
        "[choices]\nspeed=99999\nterrain=7\nlevel=banana\nplayers=2\nwalls\\every=5\n"
        "fire\\every=4\n\n[future]\nthing=1\n";
    Write(file);
    std::unique_ptr<Form1Window> window;
    const auto said = GameSaid([&] { window = std::make_unique<Form1Window>(); });
    // Exactly four values are bad: players=2 and walls\every=5 are usable, and the [future] group
    // lies outside the choices, so neither is named.
    ASSERT_EQ(said.size(), 4u) << Joined(said);
    for (const char* named : {"speed=99999", "terrain=7", "level=banana", "fire/every=4"}) {
        EXPECT_EQ(std::count_if(said.begin(), said.end(),
                                [&](const std::string& l) { return l.find(named) != l.npos; }),
                  1)
            << named << " not named once:\n"
            << Joined(said);
    }
    const Game& g = window->game();
    EXPECT_FALSE(g.s.OnePlayer);
    EXPECT_EQ(g.s.WallsPeriod, 5);
    // fire/every=4 was refused, so the test expects FirePeriod to hold 10, not 4.
    EXPECT_EQ(g.s.FirePeriod, 10);
    EXPECT_EQ(g.s.Terrain, 0);
    EXPECT_FALSE(g.s.PlanEveryTick);
    // speed=99999 was refused, so the speed bar stays at its start position.
    EXPECT_EQ(window->services().Value(Ctl::HScroll1), kScrollStart);
    // Loading the settings alone must not rewrite the file, so the bytes must match exactly.
    EXPECT_EQ(Read(), file) << "a start wrote the file";

    // A new choice is written beside the rest, the unknown group kept.
    window->services().Action(Ctl::mnuterrain2)->trigger();
    // A fresh QSettings rereads the file from disk, showing what the menu action actually kept.
    QSettings now(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(now.value("choices/terrain").toString(), QStringLiteral("2"));
    EXPECT_EQ(now.value("choices/players").toString(), QStringLiteral("2"));
    EXPECT_EQ(now.value("future/thing").toString(), QStringLiteral("1"));
}

TEST(KeptChoicesFile, AFileTheGameCannotReadKeepsNoChoiceAndIsToldOnce)
{
    // The third line has no '=', so the whole file counts as unreadable, including the players=2
    // above it.
    const QByteArray file = "[choices]\nplayers=2\nthis line is broken\n";
    Write(file);
    std::unique_ptr<Form1Window> window;
    // Every change is made inside the capture, so any "cannot be written" line would raise the
    // count above the single expected line.
    const auto said = GameSaid([&] {
        window = std::make_unique<Form1Window>();
        QtWindowServices& ws = window->services();
        ws.Action(Ctl::mnuterrain3)->trigger();
        ws.Action(Ctl::mnuhard)->trigger();
        QTest::mouseClick(ws.Widget(Ctl::Check1), Qt::LeftButton, {}, QPoint(5, 6));
        window->game().Click(Ctl::mnudefaults);
    });
    EXPECT_EQ(said.size(), 1u) << Joined(said);
    EXPECT_NE(Joined(said).find("is not a settings file the game can read"), std::string::npos)
        << Joined(said);
    // players=2 was not used, because nothing from an unreadable file is used.
    EXPECT_TRUE(window->game().s.OnePlayer) << "a value read from a file it cannot read";
    EXPECT_EQ(Read(), file) << "written over";
}

TEST(KeptChoicesFile, TheSpeedBarIsKeptWhenLetGoNotAtEveryStep)
{
    Form1Window window;
    window.show();
    // The bar must be shown and exposed so the simulated mouse lands on its real geometry.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* bar = qobject_cast<QScrollBar*>(window.services().Widget(Ctl::HScroll1));
    ASSERT_TRUE(bar);
    const auto speed = [] {
        QSettings now(SettingsPath(), QSettings::IniFormat);
        return now.value("choices/speed").toString().toStdString();
    };

    // A drag of the slider: nothing kept until it is let go.
    const QPoint handle(bar->width() * (kScrollStart - kScrollMin) / (kScrollMax - kScrollMin),
                        bar->height() / 2);
    QTest::mousePress(bar, Qt::LeftButton, {}, handle);
    for (int dx = 10; dx <= 60; dx += 10) QTest::mouseMove(bar, handle + QPoint(dx, 0));
    ASSERT_GT(bar->value(), kScrollStart) << "the drag did not move the bar";
    // An empty string means the file has no choices/speed key at all.
    EXPECT_EQ(speed(), "") << "kept during the drag";
    QTest::mouseRelease(bar, Qt::LeftButton, {}, handle + QPoint(60, 0));
    EXPECT_EQ(speed(), std::to_string(bar->value()));

    // A key held down: kept once it is let go.
    const int before = bar->value();
    bar->setFocus();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(bar, &press);
    for (int i = 0; i < 3; ++i) {
        QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier, QString(), true);
        QApplication::sendEvent(bar, &repeat);
    }
    // One press plus three auto-repeat presses make four steps to the left.
    EXPECT_EQ(bar->value(), before - 4 * kScrollSmallStep);
    // Auto-repeated presses count as the key still held, so the value kept is the one from before
    // the key went down.
    EXPECT_EQ(speed(), std::to_string(before)) << "kept while the key is held";
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Left, Qt::NoModifier);
    QApplication::sendEvent(bar, &release);
    EXPECT_EQ(speed(), std::to_string(before - 4 * kScrollSmallStep));
}

// Run by the test below in two processes at once: many writes of one
// choice each, through the path every kept choice and key takes.
TEST(KeptChoicesFile, DISABLED_Writer)
{
    // The test only does work when a parent run sets ZZ_WRITER, so running disabled tests directly
    // does nothing.
    const QString name = qEnvironmentVariable("ZZ_WRITER");
    if (name.isEmpty()) GTEST_SKIP() << "run by TwoGamesAtOnce only";
    // This points the user-scope INI folder at the parent's place, so both children write the file
    // the parent reads.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       qEnvironmentVariable("ZZ_WRITER_PLACE"));
    for (int i = 0; i < 150; ++i)
        ASSERT_TRUE(ChangeSettings(
            [&](QSettings& s) { s.setValue(QStringLiteral("choices/") + name, i); }));
}

TEST(KeptChoicesFile, TwoGamesAtOnceNeverLeaveAHalfWrittenFile)
{
    Write("[keys]\ngreen/up=80\n\n[choices]\nplayers=2\n");
    // The place is the folder above the settings folder, which is what QSettings::setPath expects.
    const QString place = QFileInfo(QFileInfo(SettingsPath()).path()).path();
    std::vector<std::unique_ptr<QProcess>> writers;
    for (const char* name : {"first", "second"}) {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("ZZ_WRITER"), QString::fromLatin1(name));
        env.insert(QStringLiteral("ZZ_WRITER_PLACE"), place);
        p->setProcessEnvironment(env);
        p->setProcessChannelMode(QProcess::MergedChannels);
        // Each child is this same test binary, filtered down to the Writer test.
        p->start(QCoreApplication::applicationFilePath(),
                 {QStringLiteral("--gtest_also_run_disabled_tests"),
                  QStringLiteral("--gtest_filter=KeptChoicesFile.DISABLED_Writer")});
        writers.push_back(std::move(p));
    }
    // Read all along: every read is a whole file the game can read.
    long reads = 0;
    const auto running = [&] {
        for (auto& p : writers)
            if (p->state() != QProcess::NotRunning) return true;
        return false;
    };
    // Polling continues while either child runs; every read must be a whole file that still holds
    // the [keys] line neither child writes.
    while (running()) {
        const SettingsCheck check = CheckSettingsFile();
        ASSERT_TRUE(check) << TroubleLine(check) << "\n" << Read().toStdString();
        ASSERT_TRUE(Read().contains("up=80")) << Read().toStdString();
        ++reads;
        // Processing events lets QProcess notice that a child has ended, so running() can turn
        // false.
        QCoreApplication::processEvents();
    }
    for (auto& p : writers) {
        p->waitForFinished();
        EXPECT_EQ(p->exitCode(), 0) << p->readAll().toStdString();
    }
    // More than ten reads show that reading really overlapped with the writing.
    EXPECT_GT(reads, 10);
    EXPECT_TRUE(CheckSettingsFile());
    // Nothing left beside it: no new file, no lock.
    EXPECT_EQ(QDir(QFileInfo(SettingsPath()).path()).entryList(QDir::Files),
              QStringList{QStringLiteral("zigzard2.ini")});
    std::printf("%ld reads during 2 x 150 writes, all whole\n", reads);
}

}  // namespace
