// The players' own keys, off screen: the settings as the game reads them
// (bad files included), and the keys dialog as a player works it from the
// "Partie" menu: bind, swap, refuse, restore, keep across a restart.
// (tests/xvfb/test_keys_dialog.sh works it again with a real keyboard.)
#include <gtest/gtest.h>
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
        {"truncated", "[keys]\ngreen/up=80\nblue/le", chosen, false},
        {"one key bound twice", "[keys]\ngreen/up=80\nblue/down=80\n", KeyPlaces::Defaults(), true},
        {"not a settings file at all", "\x01\x02\xff\xfe garbage = = [[[\n", KeyPlaces::Defaults(),
         false},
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
    EXPECT_EQ(LoadKeyPlaces(), chosen);
    EXPECT_TRUE(ReadSettings().contains("place=12")) << ReadSettings().toStdString();

    // A folder where the file should be: nothing read, nothing written over.
    WriteSettings(nullptr);
    QDir().mkpath(KeySettingsPath());
    const std::string said = Stderr([&] {
        EXPECT_EQ(LoadKeyPlaces(), KeyPlaces::Defaults());
        EXPECT_FALSE(SaveKeyPlaces(chosen));
    });
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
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

}  // namespace
