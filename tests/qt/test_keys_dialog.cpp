// The players' own keys, off screen: the settings as the game reads them
// (bad files included), and the keys dialog as a player works it from the
// "Partie" menu: bind, swap, refuse, restore, keep across a restart.
// (tests/xvfb/test_keys_dialog.sh works it again with a real keyboard.)
#include <gtest/gtest.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <cstdio>
#include <functional>
#include <map>

#include "qt/Form1Window.h"
#include "qt/KeySettings.h"
#include "qt/KeysDialog.h"
#include "qt/QtWindowServices.h"

using namespace zz;

namespace {

// Writes the settings file whole (null: none at all).
void WriteSettings(const char* text)
{
    const QString path = KeySettingsPath();
    QFile::remove(path);
    QDir().rmpath(path);  // a folder where the file should be
    if (!text) return;
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

QByteArray ReadSettings()
{
    QFile f(KeySettingsPath());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The game's own lines in what was written on stderr.
long GameLines(const std::string& text)
{
    long n = 0;
    for (std::size_t at = text.find("zigzard2: "); at != std::string::npos;
         at = text.find("zigzard2: ", at + 1))
        n += at == 0 || text[at - 1] == '\n';
    return n;
}

// What `f` writes on stderr.
template <typename F>
std::string Stderr(F f)
{
    std::fflush(stderr);
    char name[] = "/tmp/zz-stderr-XXXXXX";
    const int fd = mkstemp(name);
    const int saved = dup(2);
    dup2(fd, 2);
    f();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::string out;
    char buf[512];
    lseek(fd, 0, SEEK_SET);
    for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) out.append(buf, static_cast<size_t>(n));
    close(fd);
    unlink(name);
    return out;
}

TEST(KeySettings, AFileTheGameCannotUseGivesTheDefaultsForWhatItCannotAndSaysSoOnce)
{
    KeyPlaces chosen = KeyPlaces::Defaults();
    chosen.Set(Player::Green, Way::Up, 80);
    const struct {
        const char* name;
        const char* text;  // null: no file
        KeyPlaces want;
        bool says;
    } kCases[] = {
        {"no file", nullptr, KeyPlaces::Defaults(), false},
        {"an empty file", "", KeyPlaces::Defaults(), false},
        {"a chosen key", "[keys]\ngreen/up=80\n", chosen, false},
        {"nonsense beside a chosen key", "[keys]\ngreen/up=80\nblue/up=W\n", chosen, true},
        // Not a file the game can write over: nothing of it is used.
        {"truncated", "[keys]\ngreen/up=80\nblue/le", KeyPlaces::Defaults(), true},
        {"one key bound twice", "[keys]\ngreen/up=80\nblue/down=80\n", KeyPlaces::Defaults(), true},
        {"not a settings file at all", "\x01\x02\xff\xfe garbage = = [[[\n", KeyPlaces::Defaults(),
         true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        WriteSettings(c.text);
        KeyPlaces got;
        const std::string said = Stderr([&] { got = LoadKeyPlaces(); });
        EXPECT_EQ(got, c.want);
        EXPECT_EQ(said.empty(), !c.says) << said;
        EXPECT_LE(std::count(said.begin(), said.end(), '\n'), 1) << said;
    }
}

TEST(KeySettings, SavingKeepsTheRestOfTheFileAndAFileThatCannotBeReadIsLeftAlone)
{
    WriteSettings("[keys]\nblue/up=W\n\n[window]\nplace=12\n");
    KeyPlaces chosen = KeyPlaces::Defaults();
    chosen.Set(Player::Blue, Way::Up, 80);
    ASSERT_TRUE(SaveKeyPlaces(chosen));
    EXPECT_TRUE(ReadSettings().contains("[window]")) << ReadSettings().toStdString();
    EXPECT_EQ(LoadKeyPlaces(), chosen);
    EXPECT_TRUE(ReadSettings().contains("place=12")) << ReadSettings().toStdString();

    // A folder where the file should be: nothing read, nothing written over.
    WriteSettings(nullptr);
    QDir().mkpath(KeySettingsPath());
    const std::string said = Stderr([&] {
        EXPECT_EQ(LoadKeyPlaces(), KeyPlaces::Defaults());
        EXPECT_EQ(SaveKeyPlaces(chosen).trouble, SettingsTrouble::Folder);
    });
    EXPECT_NE(said.find("is a folder"), std::string::npos) << said;
    EXPECT_TRUE(QFileInfo(KeySettingsPath()).isDir());
    WriteSettings(nullptr);
}

class KeysDialogTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        WriteSettings(nullptr);
        window_ = std::make_unique<Form1Window>();
        window_->show();
    }
    void TearDown() override { WriteSettings(nullptr); }

    KeysDialog* Open()
    {
        auto* item = window_->findChild<QAction*>(QStringLiteral("mnukeys"));
        EXPECT_TRUE(item && item->isEnabled());
        // The dialog closed last is gone once the event loop has run.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (item) item->trigger();
        auto* dialog = window_->findChild<KeysDialog*>();
        EXPECT_TRUE(dialog && dialog->isVisible());
        return dialog;
    }
    static QPushButton* Button(KeysDialog* d, Player p, Way w)
    {
        return d->findChild<QPushButton*>(QString::fromStdString(SettingName(p, w)));
    }
    static QString Status(KeysDialog* d)
    {
        return d->findChild<QLabel*>(QStringLiteral("keysStatus"))->text();
    }
    // A key as a keyboard sends it: its place and what it types.
    static void Key(KeysDialog* d, QEvent::Type type, int qtKey, quint32 place, bool repeat = false)
    {
        QKeyEvent e(type, qtKey, Qt::NoModifier, place, 0, 0, QString(), repeat);
        QApplication::sendEvent(d->windowHandle(), &e);
    }
    static void Tap(KeysDialog* d, int qtKey, quint32 place)
    {
        Key(d, QEvent::KeyPress, qtKey, place);
        Key(d, QEvent::KeyRelease, qtKey, place);
    }
    QString Label(Ctl c) const
    {
        return qobject_cast<QLabel*>(window_->services().Widget(c))->text();
    }

    std::unique_ptr<Form1Window> window_;
};

TEST_F(KeysDialogTest, BindSwapRefuseRestoreAndKeepAcrossARestart)
{
    EXPECT_EQ(Label(Ctl::Label5), QStringLiteral("Le vert a les touches Q,S,D et Z"));
    KeysDialog* d = Open();
    ASSERT_TRUE(d);
    EXPECT_EQ(Button(d, Player::Green, Way::Up)->text(), QStringLiteral("Z"));

    // Bind: green up onto the key above the Q place (AZERTY's A), held as a
    // person holds it: its repeats and release bind and press nothing more.
    QTest::mouseClick(Button(d, Player::Green, Way::Up), Qt::LeftButton);
    EXPECT_TRUE(d->ListeningForKey());
    Key(d, QEvent::KeyPress, Qt::Key_A, 24);
    for (int i = 0; i < 5; ++i) Key(d, QEvent::KeyPress, Qt::Key_A, 24, true);
    Key(d, QEvent::KeyRelease, Qt::Key_A, 24);
    EXPECT_FALSE(d->ListeningForKey());
    EXPECT_EQ(d->Chosen().At(Player::Green, Way::Up), 24);
    EXPECT_EQ(Button(d, Player::Green, Way::Up)->text(), QStringLiteral("A"));

    // Refused, with a word, and still listening: a modifier alone, Return,
    // a key that tells no place. Escape stops listening; none binds.
    QTest::mouseClick(Button(d, Player::Blue, Way::Left), Qt::LeftButton);
    EXPECT_EQ(Status(d), QStringLiteral("Appuie sur la nouvelle touche qui dirige le bleu vers la "
                                        "gauche. Échap annule."));
    const struct {
        int qtKey;
        quint32 place;
        const char* word;
    } kRefused[] = {
        {Qt::Key_Shift, 50, "modification"}, {Qt::Key_Control, 37, "modification"},
        {Qt::Key_Return, 36, "Entrée"},      {Qt::Key_Enter, 104, "Entrée"},
        {Qt::Key_F13, 0, "ne tape rien"},
    };
    for (const auto& r : kRefused) {
        SCOPED_TRACE(r.word);
        Tap(d, r.qtKey, r.place);
        EXPECT_TRUE(d->ListeningForKey());
        EXPECT_TRUE(Status(d).contains(QString::fromUtf8(r.word))) << Status(d).toStdString();
    }
    Tap(d, Qt::Key_Escape, 9);
    EXPECT_FALSE(d->ListeningForKey());
    EXPECT_TRUE(d->isVisible()) << "Escape while listening closed the dialog";
    EXPECT_EQ(d->Chosen().At(Player::Blue, Way::Left), 113);

    // Swap: blue left onto green's right (D): green right takes the Left arrow.
    QTest::mouseClick(Button(d, Player::Blue, Way::Left), Qt::LeftButton);
    Tap(d, Qt::Key_D, 40);
    EXPECT_EQ(d->Chosen().At(Player::Blue, Way::Left), 40);
    EXPECT_EQ(d->Chosen().At(Player::Green, Way::Right), 113);
    EXPECT_EQ(Status(d), QStringLiteral("D dirigeait déjà le vert vers la droite : les deux "
                                        "touches sont échangées."));

    // Kept: OK applies, the captions name the keys, the file keeps them.
    const KeyPlaces chosen = d->Chosen();
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("keysOk")), Qt::LeftButton);
    EXPECT_EQ(window_->services().Keys().Places(), chosen);
    EXPECT_EQ(Label(Ctl::Label5), QStringLiteral("Le vert a les touches Q,S,← et A"));
    EXPECT_EQ(Label(Ctl::Label6), QStringLiteral("Le bleu a les touches D,↓,→ et ↑"));

    window_ = std::make_unique<Form1Window>();  // a restart
    EXPECT_EQ(window_->services().Keys().Places(), chosen) << ReadSettings().toStdString();
    EXPECT_EQ(Label(Ctl::Label5), QStringLiteral("Le vert a les touches Q,S,← et A"));

    // Defaults restored, cancelled: nothing changes; then kept.
    d = Open();
    ASSERT_TRUE(d);
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("keysDefaults")), Qt::LeftButton);
    EXPECT_EQ(d->Chosen(), KeyPlaces::Defaults());
    d->reject();
    EXPECT_EQ(window_->services().Keys().Places(), chosen);
    d = Open();
    ASSERT_TRUE(d);
    QTest::mouseClick(d->findChild<QPushButton*>(QStringLiteral("keysDefaults")), Qt::LeftButton);
    d->accept();
    EXPECT_EQ(window_->services().Keys().Places(), KeyPlaces::Defaults());
    EXPECT_EQ(Label(Ctl::Label5), QStringLiteral("Le vert a les touches Q,S,D et Z"));
    EXPECT_EQ(Label(Ctl::Label6), QStringLiteral("Le bleu a les fleches"));
    EXPECT_FALSE(ReadSettings().contains("green")) << ReadSettings().toStdString();
}

// The line under the keys: which controller steers which worm, or why
// none can, in words a player can act on.
TEST(KeysDialogControllers, SaysWhichSteersOrWhyNoneCan)
{
    const auto report = [](PadTrouble trouble, std::string device, std::string blue,
                           std::string green) {
        PadReport r;
        r.trouble = trouble;
        r.device = std::move(device);
        r.steering = {std::move(blue), std::move(green)};
        return r;
    };
    const PadTrouble kNone = PadTrouble::None;
    const struct {
        PadReport report;
        const char* text;
    } kCases[] = {
        {report(kNone, "", "", ""),
         "Aucune manette n'est branchée. La première que tu branches dirige le bleu, la "
         "deuxième le vert."},
        {report(kNone, "", "Xbox 360 Controller", ""), "Manette du bleu : Xbox 360 Controller"},
        {report(kNone, "", "Pad A", "Pad B"), "Manette du bleu : Pad A\nManette du vert : Pad B"},
        {report(PadTrouble::NoSdl, "", "", ""),
         "Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0)."},
        {report(PadTrouble::OldSdl, "", "", ""),
         "Les manettes ne peuvent pas marcher : SDL 2 est trop ancien (il faut la version 2.24 "
         "ou plus récente)."},
        {report(PadTrouble::NotReadable, "/dev/input/js0", "Pad A", ""),
         "Une manette est branchée, mais tu n'as pas le droit de la lire (/dev/input/js0) : ton "
         "compte doit faire partie du groupe « input ».\nManette du bleu : Pad A"},
        {report(PadTrouble::NotBuilt, "", "", ""),
         "Cette version du jeu ne gère pas les manettes : seul le clavier dirige."},
    };
    for (const auto& c : kCases) EXPECT_EQ(ControllersText(c.report).toStdString(), c.text);
}

// --- the settings file is the player's: a table of real files

// The folder of the settings file with everything in it, name and bytes: a
// file left alone leaves it as it was, and no new file beside it.
std::map<QString, QByteArray> Folder()
{
    std::map<QString, QByteArray> all;
    const QDir dir = QFileInfo(KeySettingsPath()).dir();
    for (const QFileInfo& f :
         dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        QFile file(f.filePath());
        // The same file, not one renamed over it, and not touched.
        struct stat st {};
        lstat(f.filePath().toLocal8Bit().constData(), &st);
        all[f.fileName() + QStringLiteral(" (stat)")] =
            QByteArray::number(qulonglong(st.st_ino)) + " " +
            QByteArray::number(qlonglong(st.st_size)) + " " +
            QByteArray::number(qlonglong(st.st_mtim.tv_sec)) + "." +
            QByteArray::number(qlonglong(st.st_mtim.tv_nsec));
        all[f.fileName()] = f.isSymLink()                    ? "-> " + f.symLinkTarget().toUtf8()
                            : f.isDir()                      ? QByteArray("(folder)")
                            : file.open(QIODevice::ReadOnly) ? file.readAll()
                                                             : QByteArray("(unreadable)");
    }
    return all;
}

// A start with the file as set up, the keys dialog opened from the menu,
// blue's Up bound to I's place and OK: what the game said on stderr, what
// the dialog said, and whether the dialog closed.
struct StartRun {
    std::string stderrText;
    QString dialogSays;  // the dialog's word about keeping, at its end
    bool closed = false;
};

StartRun StartChooseAndOk(const std::function<void()>& aroundOk = {})
{
    StartRun run;
    run.stderrText = Stderr([&] {
        Form1Window window;
        window.show();
        auto* item = window.findChild<QAction*>(QStringLiteral("mnukeys"));
        ASSERT_TRUE(item);
        item->trigger();
        auto* d = window.findChild<KeysDialog*>();
        ASSERT_TRUE(d && d->isVisible());
        QTest::mouseClick(
            d->findChild<QPushButton*>(QString::fromStdString(SettingName(Player::Blue, Way::Up))),
            Qt::LeftButton);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_I, Qt::NoModifier, 31, 0, 0);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_I, Qt::NoModifier, 31, 0, 0);
        QApplication::sendEvent(d->windowHandle(), &press);
        QApplication::sendEvent(d->windowHandle(), &release);
        auto* ok = d->findChild<QPushButton*>(QStringLiteral("keysOk"));
        if (aroundOk) aroundOk();  // a limit that lasts only as long as OK
        QTest::mouseClick(ok, Qt::LeftButton);
        auto* notKept = d->findChild<QLabel*>(QStringLiteral("keysNotKept"));
        run.dialogSays = notKept->isHidden() ? QString() : notKept->text();
        run.closed = !d->isVisible();
        // The keys serve this run, kept or not.
        EXPECT_EQ(window.services().Keys().Places().At(Player::Blue, Way::Up), 31);
        if (d->isVisible()) {
            // OK again closes it: the word was said once.
            QTest::mouseClick(ok, Qt::LeftButton);
            EXPECT_FALSE(d->isVisible());
        }
    });
    return run;
}

class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override { WriteSettings(nullptr); }
    void TearDown() override
    {
        QFile::remove(elsewhere_);
        WriteSettings(nullptr);
    }
    QString elsewhere_ = QDir::temp().filePath(QStringLiteral("zz-settings-elsewhere.ini"));
};

TEST_F(SettingsFileTest, AFileTheGameCannotReadIsNeverWrittenOverAndTheDialogSaysWhy)
{
    const QString path = KeySettingsPath();
    const QString folder = QFileInfo(path).path();
    const QString config = QFileInfo(folder).path();
    const bool root = geteuid() == 0;
    const struct {
        const char* name;
        std::function<void()> make;  // the file as the player has it
        bool kept;
        const char* dialog;                   // a piece of what the dialog says; "" for nothing
        const char* said;                     // a piece of the stderr line; "" for none
        std::vector<const char*> keeps = {};  // what the file holds after
    } kCases[] = {
        {"garbage text", [] { WriteSettings("this is not a settings file\n"); }, false,
         "n'est pas un fichier de réglages", "is not a settings file the game can read"},
        {"binary",
         [] {
             WriteSettings(
                 "\x7f"
                 "ELF\x02\x01\x01\n[[keys\xff\xfe]\x01=\x02\n");
         },
         false, "n'est pas un fichier de réglages", "is not a settings file"},
        {"a line cut short", [] { WriteSettings("[keys]\ngreen/up=80\nblue/le"); }, false,
         "n'est pas un fichier de réglages", "is not a settings file"},
        {"empty", [] { WriteSettings(""); }, true, "", "", {"[keys]", "blue\\up=31"}},
        {"unreadable",
         [&] {
             WriteSettings("[keys]\ngreen/up=80\n");
             QFile::setPermissions(path, {});
         },
         false, "ne peut pas lire", "cannot be read (Permission denied)"},
        {"a folder in its place", [&] { WriteSettings(nullptr), QDir().mkpath(path); }, false,
         "est un dossier", "is a folder"},
        {"a link to somewhere else",
         [&] {
             WriteSettings(nullptr);
             QDir().mkpath(folder);
             QFile target(elsewhere_);
             ASSERT_TRUE(target.open(QIODevice::WriteOnly));
             target.write("[window]\nplace=12\n");
             target.close();
             ASSERT_TRUE(QFile::link(elsewhere_, path));
         },
         true,
         "",
         "",
         {"[window]", "place=12", "blue\\up=31"}},
        {"a newer game's groups",
         [] {
             WriteSettings(
                 "[keys]\ngreen/up=80\n\n[future]\nsound=loud\nvolume=7\n\n[window]\nplace=12\n");
         },
         true,
         "",
         "",
         {"green\\up=80", "blue\\up=31", "[future]\nsound=loud\nvolume=7\n",
          "[window]\nplace=12\n"}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        c.make();
        const auto before = Folder();
        // As root chmod stops no read: the checks then run with the file
        // rights of an ordinary user (this thread's alone).
        const bool asUser = root && std::string(c.name) == "unreadable";
        if (asUser) {
            QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ExeGroup | QFile::ExeOther);
            setfsuid(65534);
            ASSERT_EQ(setfsuid(static_cast<uid_t>(-1)), 65534);
        }
        const StartRun run = StartChooseAndOk();
        if (asUser) {
            setfsuid(0);
            QFile::setPermissions(config, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        const auto after = Folder();
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        if (!c.kept) {
            EXPECT_EQ(after, before) << "written over";
        } else {
            // Through the link, its target: the link stays a link.
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray now = file.readAll();
            for (const char* piece : c.keeps)
                EXPECT_TRUE(now.contains(piece)) << piece << " is not in:\n" << now.toStdString();
        }
        if (std::string(c.name) == "a link to somewhere else") {
            EXPECT_TRUE(QFileInfo(path).isSymLink()) << "the link was replaced by a file";
        }
        EXPECT_EQ(run.dialogSays.isEmpty(), *c.dialog == '\0') << run.dialogSays.toStdString();
        EXPECT_TRUE(run.dialogSays.contains(QString::fromUtf8(c.dialog)))
            << run.dialogSays.toStdString();
        EXPECT_TRUE(run.closed) << "the word was said at the start: OK closes";
        std::printf("%s: %s; the dialog says \"%s\"; stderr: %s", c.name,
                    after == before ? "left byte for byte" : "written", qPrintable(run.dialogSays),
                    GameLines(run.stderrText) ? "" : "nothing\n");
        for (std::size_t at = run.stderrText.find("zigzard2: "); at != std::string::npos;
             at = run.stderrText.find("zigzard2: ", at + 1))
            std::printf("%s",
                        run.stderrText.substr(at, run.stderrText.find('\n', at) - at + 1).c_str());
        EXPECT_NE(run.stderrText.find(c.said), std::string::npos) << run.stderrText;
        // Said once, at the start; never "cannot be written" for a file it
        // would not write.
        EXPECT_EQ(GameLines(run.stderrText), *c.said ? 1 : 0) << run.stderrText;
        if (!c.kept) {
            EXPECT_EQ(run.stderrText.find("written"), std::string::npos) << run.stderrText;
        }
        QDir().rmdir(path);
        WriteSettings(nullptr);
        TellTrouble(CheckSettingsFile());  // as a start without a file would
    }
}

TEST_F(SettingsFileTest, AFullDiskLeavesTheFileAsItWasAndTheDialogSaysSo)
{
    const QString path = KeySettingsPath();
    const QString folder = QFileInfo(path).path();
    WriteSettings(nullptr);
    QDir().mkpath(folder);
    // A real full disk where the system lets a small one be made (root);
    // elsewhere (an ordinary user) the write fails in a folder made
    // read-only, the same way out for the game.
    const bool tmpfs =
        mount("tmpfs", folder.toLocal8Bit().constData(), "tmpfs", 0, "size=64k,mode=0755") == 0;
    WriteSettings("[keys]\ngreen/up=80\n\n[window]\nplace=12\n");
    if (tmpfs) {
        QFile filler(QDir(folder).filePath(QStringLiteral("filler")));
        ASSERT_TRUE(filler.open(QIODevice::WriteOnly));
        const QByteArray block(1024, 'x');
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
    const auto before = Folder();
    const StartRun run = StartChooseAndOk([&] {
        if (!tmpfs) QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner);
    });
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const auto after = Folder();
    if (tmpfs) umount2(folder.toLocal8Bit().constData(), MNT_DETACH);

    EXPECT_EQ(after, before) << "written over, or a file left beside it";
    EXPECT_FALSE(run.closed) << "the dialog closed without a word";
    const char* dialog = tmpfs ? "est plein" : "ne peut pas écrire";
    const char* said = tmpfs ? "cannot be written: the disk is full"
                             : "cannot be written (its folder is write-protected)";
    EXPECT_TRUE(run.dialogSays.contains(QString::fromUtf8(dialog))) << run.dialogSays.toStdString();
    EXPECT_NE(run.stderrText.find(said), std::string::npos) << run.stderrText;
    EXPECT_EQ(GameLines(run.stderrText), 1) << run.stderrText;
    std::printf("full disk made with %s\n", tmpfs ? "a 64 KiB tmpfs" : "a read-only folder");
}

}  // namespace
