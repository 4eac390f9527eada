// The program's shell on the offscreen platform: its pictures, the
// presentation window, the rules window, Qt's French buttons and the leaving
// dialog's real message boxes.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QTranslator>
#include <QtMath>
#include <cstdio>
#include <functional>
#include <set>

#include "PictureSources.h"
#include "core/Game.h"
#include "qt/AppSetup.h"
#include "qt/Form1Window.h"
#include "qt/PresentationWindow.h"
#include "qt/RulesWindow.h"
#include "qt/SessionEnd.h"
#include "shell/RulesText.h"

using namespace zz;

namespace {

QString Utf8(const char* s) { return QString::fromUtf8(s); }

// Delivers pending deleteLater requests explicitly and then other queued events, so a window that
// unloaded itself is really gone before a test checks a QPointer or counts windows with Alive.
void FlushDeletes()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

// Collects the top-level widgets of one window type. Tests count windows by the size of the
// result, so a hidden window still counts but a deleted one does not.
template <typename W>
std::vector<W*> Alive()
{
    std::vector<W*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* x = qobject_cast<W*>(w)) found.push_back(x);
    return found;
}

// Closes and destroys what a test left open, so the next test starts clean.
struct CleanUp {
    // Rules windows are closed, which lets their own close handling unload them. Presentation and
    // Form1 windows are deleted outright. The final flush runs any deferred deletions before the
    // next test begins.
    ~CleanUp()
    {
        for (RulesWindow* r : Alive<RulesWindow>()) r->close();
        for (PresentationWindow* p : Alive<PresentationWindow>()) delete p;
        for (Form1Window* f : Alive<Form1Window>()) delete f;
        FlushDeletes();
    }
};

// Both images are converted to the same 32-bit format, so PNGs loaded as paletted or ARGB still
// compare pixel by pixel. A difference in size fails at once.
bool SameImage(QImage a, QImage b)
{
    return a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

}  // namespace

// --- pictures

TEST(ShellPictures, EveryPictureIsInTheProgramAtItsSize)
{
    // Each entry gives a resource and its expected pixel size. Every @2x picture is exactly double
    // its 1x one, for example title 500x300 against 1000x600.
    const struct {
        const char* path;
        int size;  // width; height follows
        int height;
    } kPictures[] = {
        {":/images/flame.png", 20, 20},         {":/images/flame@2x.png", 40, 40},
        {":/images/title.png", 500, 300},       {":/images/title@2x.png", 1000, 600},
        {":/icons/zigzard2-16.png", 16, 16},    {":/icons/zigzard2-32.png", 32, 32},
        {":/icons/zigzard2-48.png", 48, 48},    {":/icons/zigzard2-64.png", 64, 64},
        {":/icons/zigzard2-128.png", 128, 128}, {":/icons/zigzard2-256.png", 256, 256},
    };
    for (const auto& p : kPictures) {
        SCOPED_TRACE(p.path);
        const QImage img(p.path);
        // A missing resource loads as a null image. ASSERT then ends the whole test, because the
        // size check would mean nothing.
        ASSERT_FALSE(img.isNull());
        EXPECT_EQ(img.size(), QSize(p.size, p.height));
    }
    // The window icon offers each of those sizes.
    const QList<QSize> sizes = AppIcon().availableSizes();
    // availableSizes lists the sizes loaded into the icon, so each of the six square sizes must be
    // among them.
    for (int s : {16, 32, 48, 64, 128, 256}) EXPECT_TRUE(sizes.contains(QSize(s, s))) << s;
}

TEST(ShellPictures, FlameIsRedWithAYellowCoreOnWhite)
{
    // For each scale the test requires white corners, red on more than an eighth of the pixels and
    // yellow on more than a twenty-fifth. At 20 px that is more than 50 red and more than 16
    // yellow (400/25 by integer division).
    for (const char* path : {":/images/flame.png", ":/images/flame@2x.png"}) {
        SCOPED_TRACE(path);
        const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
        const int n = img.width();
        // The file is loaded again here because the converted copy is RGB32 and never has alpha.
        // The white background must be opaque in the PNG itself.
        EXPECT_FALSE(QImage(path).hasAlphaChannel());
        auto isRed = [](QColor c) { return c.red() > 180 && c.green() < 80 && c.blue() < 80; };
        auto isYellow = [](QColor c) { return c.red() > 200 && c.green() > 180 && c.blue() < 80; };
        for (QPoint corner :
             {QPoint(0, 0), QPoint(n - 1, 0), QPoint(0, n - 1), QPoint(n - 1, n - 1)})
            EXPECT_EQ(img.pixelColor(corner), QColor(Qt::white));
        int red = 0, yellow = 0, yellowInside = 0;
        for (int y = 0; y < n; ++y)
            for (int x = 0; x < n; ++x) {
                const QColor c = img.pixelColor(x, y);
                red += isRed(c);
                if (!isYellow(c)) continue;
                ++yellow;
                // A core: red to its left and to its right on the same line.
                bool left = false, right = false;
                for (int i = 0; i < x; ++i) left |= isRed(img.pixelColor(i, y));
                for (int i = x + 1; i < n; ++i) right |= isRed(img.pixelColor(i, y));
                yellowInside += left && right;
            }
        EXPECT_GT(red, n * n / 8);
        EXPECT_GT(yellow, n * n / 25);
        EXPECT_EQ(yellowInside, yellow);
    }
}

TEST(ShellPictures, SmallIconsKeepToSixteenColours)
{
    for (const char* path : {":/icons/zigzard2-16.png", ":/icons/zigzard2-32.png"}) {
        // Converting to RGB32 forces alpha to opaque, so transparency adds no extra colours. The
        // set keeps one entry per distinct RGB value.
        const QImage img = QImage(path).convertToFormat(QImage::Format_RGB32);
        std::set<QRgb> colours;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) colours.insert(img.pixel(x, y));
        EXPECT_LE(colours.size(), 16u) << path;
    }
}

// --- the presentation window

TEST(Presentation, BorderlessCentredAndShowingTheTitle)
{
    // The window is created with new and never deleted here. cleanUp finds it among the top-level
    // widgets and deletes it when the test ends.
    CleanUp cleanUp;
    auto* w = new PresentationWindow;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    EXPECT_EQ(w->windowTitle(), Utf8("Présentation"));
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->isWindow());
    EXPECT_EQ(w->size(), QSize(500, 300));
    // Minimum equal to maximum means the window cannot be resized.
    EXPECT_EQ(w->minimumSize(), w->maximumSize());
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    // Centred to within 2 pixels of Manhattan distance, which allows for rounding when an odd
    // difference is halved.
    EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 2);
    // findChildren searches recursively, so a nested control would fail the test too.
    EXPECT_TRUE(w->findChildren<QWidget*>().isEmpty()) << "it has no controls";

    EXPECT_TRUE(SameImage(w->grab().toImage(), QImage(":/images/title.png")));
}

// At every scale players use, the title comes from the sharpest picture the
// program has for that many pixels: the small one blown up would blur.
TEST(Presentation, TheTitleIsDrawnFromItsSharpestPicture)
{
    CleanUp cleanUp;
    auto* w = new PresentationWindow;
    // Makes a render target whose physical size is the logical 500x300 rounded up. For example,
    // 1.25 gives 625x375 and 1.75 gives 875x525. The ratio makes a painter see 500x300 logical
    // pixels.
    const auto at = [](qreal ratio) {
        QImage img(qCeil(500 * ratio), qCeil(300 * ratio), QImage::Format_RGB32);
        img.setDevicePixelRatio(ratio);
        return img;
    };
    for (qreal ratio : {1.0, 1.25, 1.5, 1.75, 2.0}) {
        SCOPED_TRACE(ratio);
        QImage shown = at(ratio);
        w->render(&shown);
        QStringList drawnFrom;
        // Each candidate is redrawn smoothly scaled into the same logical rectangle. The
        // candidates that reproduce the rendering exactly are the pictures the window could have
        // drawn from.
        for (const QString& path : kTitleSources) {
            QImage alike = at(ratio);
            QPainter p(&alike);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawPixmap(QRect(0, 0, 500, 300), QPixmap(path));
            p.end();
            if (SameImage(shown, alike)) drawnFrom << path;
        }
        // The join is compared with a single path, so the test passes only if exactly one source
        // matches. Two matches would join with a space and fail. SharpestSource gets the physical
        // width, for example 625 at 125 %.
        EXPECT_EQ(drawnFrom.join(u' ').toStdString(),
                  SharpestSource(kTitleSources, shown.width()).toStdString())
            << "left: the pictures that draw it so";
    }
    // At 200 % that is the double picture, pixel for pixel.
    QImage twice = at(2);
    w->render(&twice);
    // With the ratio set back to 1, the image compares as a plain 1000x600 picture against the
    // double-size file.
    twice.setDevicePixelRatio(1);
    EXPECT_TRUE(SameImage(twice, QImage(":/images/title@2x.png")));
}

TEST(Presentation, AClickShowsForm1AndUnloadsItself)
{
    CleanUp cleanUp;
    // A QPointer becomes null when the window is destroyed, which is how the test sees the window
    // unload itself.
    QPointer<PresentationWindow> w = new PresentationWindow;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_TRUE(Alive<Form1Window>().empty());

    QWidget* shown = nullptr;
    QObject::connect(w, &PresentationWindow::form1Shown, [&](QWidget* f) { shown = f; });
    // The click lands well inside the 500x300 window.
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(400, 250));
    FlushDeletes();

    const auto forms = Alive<Form1Window>();
    ASSERT_EQ(forms.size(), 1u);
    EXPECT_EQ(shown, forms[0]);
    EXPECT_TRUE(forms[0]->isVisible());
    EXPECT_TRUE(w.isNull()) << "formdébut is unloaded";
    EXPECT_EQ(forms[0]->game().s.WormCount, 2) << "Form_Load ran";
}

// The game needs no mouse: the keys a desktop user goes on with (and a
// controller's A and Start, which press Return and Escape) go on as a
// click does; other keys do nothing.
TEST(Presentation, ReturnSpaceAndEscapeGoOnAsAClickDoes)
{
    // Each key is paired with whether it should lead on to Form1.
    const std::pair<Qt::Key, bool> keys[] = {{Qt::Key_Return, true}, {Qt::Key_Enter, true},
                                             {Qt::Key_Space, true},  {Qt::Key_Escape, true},
                                             {Qt::Key_A, false},     {Qt::Key_Left, false}};
    for (const auto& [key, goesOn] : keys) {
        // cleanUp is inside the loop, so each key starts with no windows left over from the
        // previous one.
        CleanUp cleanUp;
        QPointer<PresentationWindow> w = new PresentationWindow;
        w->show();
        w->activateWindow();
        // The test waits for the window to become active, not just exposed, so the key press
        // reaches a focused window as it would for a keyboard user.
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        QTest::keyClick(w, key);
        FlushDeletes();
        EXPECT_EQ(Alive<Form1Window>().size(), goesOn ? 1u : 0u) << "key " << QTest::toString(key);
        EXPECT_EQ(w.isNull(), goesOn) << "key " << QTest::toString(key);
    }
}

TEST(Presentation, APressThatEndsOutsideIsNoClick)
{
    CleanUp cleanUp;
    auto* w = new PresentationWindow;
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    QTest::mousePress(w, Qt::LeftButton, {}, QPoint(10, 10));
    // The press is inside the window but the release is at x = 700, past its 500-pixel width. Only
    // a press and release both inside count as a click.
    QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(700, 10));
    FlushDeletes();
    EXPECT_TRUE(Alive<Form1Window>().empty());
    EXPECT_TRUE(w->isVisible());
}

// --- the rules window

TEST(Rules, FixedDialogWithLabel1HoldingTheRules)
{
    CleanUp cleanUp;
    ShowRulesWindow();
    // Loaded gives the rules window currently open, or null when there is none.
    RulesWindow* w = RulesWindow::Loaded();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));

    EXPECT_EQ(w->windowTitle(), Utf8("Règles"));
    EXPECT_EQ(w->size(), QSize(584, 435));
    EXPECT_EQ(w->minimumSize(), QSize(584, 435));
    EXPECT_EQ(w->maximumSize(), QSize(584, 435));
    const Qt::WindowFlags flags = w->windowFlags();
    // WindowType_Mask removes the hint bits, so the window's type itself must be exactly Dialog.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE((w->geometry().center() - screen.center()).manhattanLength(), 2);

    QLabel* label = w->findChild<QLabel*>("Label1");
    // The label found by object name must be the same object the window hands out through label1.
    ASSERT_EQ(label, w->label1());
    EXPECT_EQ(label->geometry(), QRect(32, 8, 513, 409));
    EXPECT_TRUE(label->wordWrap());
    EXPECT_EQ(label->alignment(), Qt::AlignLeft | Qt::AlignTop);
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 9.75);
    const QFontInfo used(label->font());
    // QFontInfo reports the font actually matched, so either Arial or Liberation Sans is accepted.
    EXPECT_TRUE(used.family() == "Arial" || used.family() == "Liberation Sans")
        << used.family().toStdString();
    EXPECT_FALSE(used.bold());
    EXPECT_FALSE(used.italic());

    // Each carriage return shows as a line break; nothing else is changed.
    QString want = QString::fromUtf8(kRulesText.data(), static_cast<qsizetype>(kRulesText.size()));
    want.replace('\r', '\n');
    EXPECT_EQ(label->text(), want);
    // The rules text must contain exactly 14 line breaks once carriage returns are replaced.
    EXPECT_EQ(label->text().count('\n'), 14);
    // and the whole of it fits in the label.
    const QRect needed =
        QFontMetrics(label->font())
            .boundingRect(QRect(0, 0, 513, 10000), Qt::TextWordWrap, label->text());
    // Measured inside a 513-wide box with a height of 10000 that never limits it, the wrapped
    // height must still be within the label's 409 pixels.
    EXPECT_LE(needed.height(), 409);
    EXPECT_LE(needed.width(), 513);
}

TEST(Rules, ChosenTwiceGivesOneWindowAndReopensWithTheSameText)
{
    CleanUp cleanUp;
    // form1 lives on the stack and is destroyed before cleanUp, which is declared first. That
    // means CleanUp never deletes it.
    Form1Window form1;
    // Choosing goes through the game's Click on the menu control. Processing events lets any
    // queued showing take effect.
    auto choose = [&] {
        form1.game().Click(Ctl::mnurules);
        QCoreApplication::processEvents();
    };

    choose();
    // Choosing again while the window is open must reuse it, not add a second one.
    choose();
    ASSERT_EQ(Alive<RulesWindow>().size(), 1u);
    RulesWindow* first = Alive<RulesWindow>()[0];
    EXPECT_TRUE(first->isVisible());
    // The text is kept so the reopened window can be compared with it.
    const QString text = first->label1()->text();

    // Closing unloads it.
    QPointer<RulesWindow> closed = first;
    first->close();
    FlushDeletes();
    EXPECT_TRUE(closed.isNull());
    EXPECT_TRUE(Alive<RulesWindow>().empty());

    choose();
    ASSERT_EQ(Alive<RulesWindow>().size(), 1u);
    EXPECT_TRUE(Alive<RulesWindow>()[0]->isVisible());
    EXPECT_EQ(Alive<RulesWindow>()[0]->label1()->text(), text);
}

TEST(Rules, EscapeClosesIt)
{
    CleanUp cleanUp;
    ShowRulesWindow();
    QPointer<RulesWindow> w = RulesWindow::Loaded();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w, Qt::Key_Escape);
    FlushDeletes();
    EXPECT_TRUE(w.isNull()) << "the rules window stayed open";
    EXPECT_EQ(RulesWindow::Loaded(), nullptr);
}

TEST(Rules, ChosenAgainBeforeTheClosedOneIsGoneStillOpens)
{
    CleanUp cleanUp;
    ShowRulesWindow();
    RulesWindow::Loaded()->close();
    // The first window has only been closed and is waiting for deferred deletion. After the flush,
    // just one window may remain, and it must be the visible one that Loaded reports.
    ShowRulesWindow();  // the closed window is not deleted yet
    FlushDeletes();
    const auto alive = Alive<RulesWindow>();
    ASSERT_EQ(alive.size(), 1u);
    EXPECT_TRUE(alive[0]->isVisible());
    EXPECT_EQ(RulesWindow::Loaded(), alive[0]);
}

// --- Qt's own translations for the stock buttons

TEST(StockButtons, FrenchDesktopSaysOuiAndNon)
{
    // Installs Qt's own translator for the locale and returns it, or null if none is found. It is
    // removed and deleted afterwards so later tests see untranslated Qt.
    QTranslator* fr = LoadQtTranslations(QLocale(QLocale::French, QLocale::France));
    ASSERT_NE(fr, nullptr) << "qtbase_fr missing from Qt's translations";
    // The box is built after the translator is installed, so its stock buttons are created with
    // French labels.
    QMessageBox box(QMessageBox::Question, "t", "x", QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(box.button(QMessageBox::Yes)->text(), "&Oui");
    EXPECT_EQ(box.button(QMessageBox::No)->text(), "&Non");
    QCoreApplication::removeTranslator(fr);
    delete fr;
    // The C locale has no translation, so nothing should be installed.
    EXPECT_EQ(LoadQtTranslations(QLocale::c()), nullptr);
}

// --- the leaving dialog with the real message boxes

namespace {

// A snapshot of what a message box showed, taken before the box is answered.
struct SeenBox {
    QString title, text;
    QMessageBox::Icon icon;
    QMessageBox::StandardButtons buttons;
    QMessageBox::StandardButton defaultButton;
};

// Answers every message box that comes up, the way the test says, and
// remembers what each one showed.
class BoxAnswerer {
public:
    // Polls every 5 ms. The timer keeps firing inside the modal event loop each message box runs,
    // so boxes opened from nested calls are still seen.
    explicit BoxAnswerer(std::function<void(QMessageBox*, const SeenBox&)> answer)
        : answer_(std::move(answer))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start(5);
    }
    std::vector<SeenBox> seen;

private:
    void Poll()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        // last_ stops one box from being recorded twice across polls. Because it is a QPointer, it
        // becomes null once that box is deleted, so a later box at the same address is not
        // mistaken for it.
        if (!box || box == last_ || !box->isVisible()) return;
        last_ = box;
        // A box with no default button is recorded as NoButton.
        QAbstractButton* def = box->defaultButton();
        seen.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                        def ? box->standardButton(def) : QMessageBox::NoButton});
        // The answer runs after recording, so seen.back() describes this box.
        answer_(box, seen.back());
    }
    std::function<void(QMessageBox*, const SeenBox&)> answer_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

// Enter must answer No. Were it to answer Yes, the program would end with
// status 0 and take the test with it as a pass: fail loudly first.
void PressEnter(QMessageBox* box, const SeenBox&)
{
    // _exit(7) leaves at once with a non-zero status, skipping destructors. The death of the test
    // process is then a failure, not the program's own status 0.
    if (QAbstractButton* yes = box->button(QMessageBox::Yes))
        QObject::connect(yes, &QAbstractButton::pressed, [] {
            std::fprintf(stderr, "Enter answered Yes\n");
            _exit(7);
        });
    // Return presses the box's default button, which is the choice under test.
    QTest::keyClick(box, Qt::Key_Return);
}

const SeenBox kQuestion{Utf8("Mauvais joueur !"),
                        Utf8("Tu veux vraiment aller faire quelque chose de plus nul que ce jeu ?"),
                        QMessageBox::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
const SeenBox kStay{Utf8("Vive Zigzard 2 !"), Utf8("C'est bien fiston."), QMessageBox::Information,
                    QMessageBox::Ok, QMessageBox::Ok};

void ExpectSeen(const std::vector<SeenBox>& seen, const std::vector<SeenBox>& want)
{
    // In a void helper, this ASSERT returns only from the helper, not from the test. That avoids
    // indexing past the end when the counts differ.
    ASSERT_EQ(seen.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(seen[i].title, want[i].title);
        EXPECT_EQ(seen[i].text, want[i].text);
        EXPECT_EQ(seen[i].icon, want[i].icon);
        EXPECT_EQ(seen[i].buttons, want[i].buttons);
        // The default button is checked only where there is more than one button to choose
        // between.
        if (want[i].buttons != QMessageBox::Ok) {
            EXPECT_EQ(seen[i].defaultButton, want[i].defaultButton);
        }
    }
}

// Stands in for the desktop's session manager.
struct SessionManagerStub {
    // mayAsk is what allowsInteraction answers. asked counts the calls, and cancelled records
    // whether cancel was called.
    bool mayAsk;
    int asked = 0;
    bool cancelled = false;
    bool allowsInteraction()
    {
        ++asked;
        return mayAsk;
    }
    void cancel() { cancelled = true; }
};

// The board's cells, column by column, free or not.
std::vector<std::int16_t> BoardCells(const Game& g)
{
    // Includes the border cells from 0 to kCols+1 and from 0 to kRows+1, column by column, so any
    // change anywhere on the board shows up.
    std::vector<std::int16_t> cells;
    for (int c = 0; c <= kCols + 1; ++c)
        for (int r = 0; r <= kRows + 1; ++r) cells.push_back(g.s.Board[c][r]);
    return cells;
}

// Matched on the full text including the ampersand mnemonic. Returns null when no action has that
// caption.
QAction* MenuItem(QWidget* form1, const QString& caption)
{
    for (QAction* a : form1->findChildren<QAction*>())
        if (a->text() == caption) return a;
    return nullptr;
}

}  // namespace

TEST(LeavingBoxes, EnterAnswersNoAndEveryWayOfLeavingStays)
{
    const struct {
        const char* name;
        std::function<void(Form1Window&)> leave;
    } kWays[] = {
        {"close box", [](Form1Window& w) { w.close(); }},
        {"Quitter", [](Form1Window& w) { MenuItem(&w, "&Quitter")->trigger(); }},
    };
    for (const auto& way : kWays) {
        SCOPED_TRACE(way.name);
        // Each way gets a fresh form on the stack, destroyed at the end of its iteration.
        Form1Window form1;
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
        ASSERT_NE(MenuItem(&form1, "&Quitter"), nullptr);
        // The answerer is created before leaving, so its timer runs inside the modal loops the
        // leaving dialog opens.
        BoxAnswerer answerer(PressEnter);

        way.leave(form1);
        QCoreApplication::processEvents();

        // The question must come first and then the stay box, with the window still shown
        // afterwards.
        ExpectSeen(answerer.seen, {kQuestion, kStay});
        EXPECT_TRUE(form1.isVisible());
    }
}

// Yes ends the whole process with status 0 after the farewell box, even with
// the rules window open; no game code runs after it. Each case runs in a
// child process of its own.
TEST(LeavingBoxesDeathTest, YesEndsTheProgramWithStatusZero)
{
    // The threadsafe style starts the child by re-running the test binary instead of forking a
    // process that already has Qt threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    enum Way { CloseBox, Quitter, SessionEnds };
    auto run = [](Way way) {
        // Only the boxes go to stderr; the offscreen platform's notes would
        // come between them.
        qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
        Form1Window form1;
        form1.show();
        ShowRulesWindow();
        // Prints each box as title, icon and buttons in hex. The stay box means Yes was not taken,
        // so the child exits with 5. Yes is clicked where offered, and any other box is answered
        // with Return.
        BoxAnswerer answerer([](QMessageBox* box, const SeenBox& b) {
            std::fprintf(stderr, "[box %s|%d|%x]\n", b.title.toUtf8().constData(), int(b.icon),
                         unsigned(b.buttons.toInt()));
            if (b.title == Utf8("Vive Zigzard 2 !")) _exit(5);  // the stay box: wrong
            if (b.buttons & QMessageBox::Yes)
                box->button(QMessageBox::Yes)->click();
            else
                QTest::keyClick(box, Qt::Key_Return);
        });
        // mayAsk is true, so the session-end path is allowed to show the question.
        SessionManagerStub manager{true};
        switch (way) {
            case CloseBox:
                form1.close();
                break;
            case Quitter:
                MenuItem(&form1, "&Quitter")->trigger();
                break;
            case SessionEnds:
                AnswerSessionEnd(form1.game(), manager);
                break;
        }
        QCoreApplication::processEvents();
        // Reaching this line means the program did not end, so status 3 tells it apart from the
        // expected 0.
        _exit(3);  // still running
    };
    // Expects the question box's line, then a box titled Zigzard, each in the answerer's printed
    // format. The final $ means nothing else is printed after the second box.
    const char* kBoxes = "\\[box Mauvais joueur !\\|4\\|14000\\]\n\\[box Zigzard\\|1\\|400\\]\n$";
    for (Way way : {CloseBox, Quitter, SessionEnds}) {
        SCOPED_TRACE(way);
        // The child must exit with status 0 and its stderr must match the two box lines.
        EXPECT_EXIT(run(way), testing::ExitedWithCode(0), kBoxes);
    }
}

// The desktop session ends: where the session manager lets the game ask,
// "Non" cancels the logout and the game stays; without leave, no box and no
// cancel.
TEST(LeavingBoxes, SessionEndRunsTheDialogWhenItMayAskAndNonCancelsTheLogout)
{
    const struct {
        const char* name;
        bool mayAsk;
        std::vector<SeenBox> boxes;
        bool cancelled;
    } kCases[] = {
        {"may ask, Enter answers Non", true, {kQuestion, kStay}, true},
        {"may not ask", false, {}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        Form1Window form1;
        form1.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form1));
        // Choosing a board first fills the cells, so the comparison afterwards would catch any
        // game change caused by the session end.
        form1.game().Click(Ctl::mnuterrain1);
        const std::vector<std::int16_t> board = BoardCells(form1.game());
        BoxAnswerer answerer(PressEnter);
        SessionManagerStub manager{c.mayAsk};

        AnswerSessionEnd(form1.game(), manager);
        QCoreApplication::processEvents();

        // The session manager must be consulted exactly once, whether or not it allows the
        // question.
        EXPECT_EQ(manager.asked, 1);
        ExpectSeen(answerer.seen, c.boxes);
        EXPECT_EQ(manager.cancelled, c.cancelled);
        EXPECT_TRUE(form1.isVisible());
        EXPECT_EQ(BoardCells(form1.game()), board);  // the game is as it was
    }
}
