// The main window on the offscreen platform: its frame, every control at its
// place with its start-up state, the menu tree, clicks reaching the game, and
// the two retained drawing surfaces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "CellMasks.h"
#include "PictureSources.h"
#include "core/Game.h"
#include "qt/CaptionLabel.h"
#include "qt/Form1Window.h"
#include "qt/QtWindowServices.h"
#include "qt/SurfaceWidget.h"

using namespace zz;

namespace {

QString Utf8(std::string_view s)
{
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QColor Rgb(Colour c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }

// The scale a child of DrawsAtTheScreensPixelRatio was started at, apart
// from QT_SCALE_FACTOR: the program under test could lose or ignore that one.
constexpr const char* kScaleChild = "ZZ_SCALE_CHILD";

// The pixel ratio the screen must have: the scale a child was started at,
// QT_SCALE_FACTOR's for a run by hand, 1 otherwise.
qreal AskedRatio()
{
    for (const char* name : {kScaleChild, "QT_SCALE_FACTOR"}) {
        bool ok = false;
        const qreal f = qEnvironmentVariable(name).toDouble(&ok);
        if (ok) return f;
    }
    return 1.0;
}

// A loaded, shown and active Form1.
class Form1Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        form.show();
        form.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
        ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    }
    QWidget* W(Ctl c) { return form.services().Widget(c); }
    QAction* A(Ctl c) { return form.services().Action(c); }
    QWidget* Client() { return form.centralWidget(); }

    Form1Window form;
};

// Every device pixel of the logical pixel (x, y) of a grab, so that a colour
// bleeding over an edge at a high pixel ratio shows.
::testing::AssertionResult PixelIs(const QImage& img, int x, int y, const QColor& want)
{
    const int r = qRound(img.devicePixelRatio());
    for (int dy = 0; dy < r; ++dy)
        for (int dx = 0; dx < r; ++dx) {
            const QColor got = img.pixelColor(x * r + dx, y * r + dy);
            if (got.rgb() != want.rgb())
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << got.name().toStdString()
                       << ", not " << want.name().toStdString();
        }
    return ::testing::AssertionSuccess();
}

// What the board shows of a picture of `size` screen pixels: each pixel the
// picture's pixel under its centre, no smoothing.
QImage Sampled(const QImage& picture, QSize size)
{
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    QImage out(size, QImage::Format_RGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x)
            out.setPixel(x, y,
                         src.pixel(static_cast<int>((x + 0.5) * src.width() / size.width()),
                                   static_cast<int>((y + 0.5) * src.height() / size.height())));
    return out;
}

}  // namespace

// --- the frame

TEST_F(Form1Test, FrameIsAFixedWhiteClientAreaCentredWithCloseBoxOnly)
{
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Zigzard 2"));
    EXPECT_EQ(Client()->size(), QSize(661, 533));
    EXPECT_EQ(Client()->mapTo(&form, QPoint(0, 0)).y(), form.menuBar()->height());
    EXPECT_EQ(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    const QPoint centre = form.frameGeometry().center();
    const QPoint screenCentre = form.screen()->availableGeometry().center();
    EXPECT_LE((centre - screenCentre).manhattanLength(), 2);

    // Form_Load has made the window white: a spot no control covers.
    EXPECT_TRUE(PixelIs(Client()->grab().toImage(), 5, 500, Qt::white));
}

// --- the controls

TEST_F(Form1Test, EveryControlHasItsPlaceCaptionAndStartState)
{
    struct Want {
        Ctl c;
        QRect at;  // in the client area
        const char* caption;
        bool visible;
        int value;
    };
    const Want kWant[] = {
        {Ctl::Check1, {80, 512, 129, 13}, "Mode Inversion Actif", true, 0},
        {Ctl::Check2, {296, 512, 105, 13}, "Mode Murs Actif", true, 0},
        {Ctl::Check3, {480, 512, 161, 13}, "Mode feu Actif", true, 0},
        {Ctl::Label3, {480, 0, 49, 25}, "", false, 0},
        {Ctl::Label4, {544, 0, 49, 25}, "", false, 0},
        {Ctl::Label8, {608, 0, 49, 25}, "", true, 0},
        {Ctl::Picture1, {30, 30, 600, 400}, "", true, 0},
        {Ctl::Label5, {24, 456, 153, 17}, "Le vert a les touches Q,S,D et Z", true, 0},
        {Ctl::Label6, {24, 480, 169, 17}, "Le bleu a les fleches", true, 0},
        {Ctl::Option1, {216, 456, 65, 17}, "1 joueur", true, 1},
        {Ctl::Option2, {216, 480, 65, 17}, "2 joueurs", true, 0},
        {Ctl::Command1, {288, 464, 89, 33}, "Jouer", true, 0},
        {Ctl::Label7, {400, 464, 249, 17}, nullptr, true, 0},
        {Ctl::HScroll1, {392, 480, 257, 17}, "", true, 10000},
        {Ctl::Label1, {496, 456, 73, 17}, "", false, 0},
    };
    QtWindowServices& ws = form.services();
    for (const Want& w : kWant) {
        SCOPED_TRACE(std::string(SpecOf(w.c).name));
        QWidget* widget = W(w.c);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->parentWidget(), Client());
        if (w.c == Ctl::Picture1) {
            auto* surface = qobject_cast<SurfaceWidget*>(widget);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->drawingSize(), QSize(600, 400));
            EXPECT_EQ(surface->border(), 1);  // inside the 600 x 400
        }
        EXPECT_EQ(widget->geometry(), w.at);
        if (w.caption) {
            EXPECT_EQ(ws.Caption(w.c), w.caption);
            if (auto* label = qobject_cast<QLabel*>(widget)) {
                EXPECT_EQ(label->text(), Utf8(w.caption));
            }
            if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
                EXPECT_EQ(button->text(), Utf8(w.caption));
            }
        }
        EXPECT_EQ(ws.Visible(w.c), w.visible);
        EXPECT_EQ(widget->isVisible(), w.visible);
        EXPECT_TRUE(ws.Enabled(w.c));
        EXPECT_EQ(ws.Value(w.c), w.value);
    }

    auto* bar = qobject_cast<QScrollBar*>(W(Ctl::HScroll1));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal);
    EXPECT_EQ(bar->minimum(), 500);
    EXPECT_EQ(bar->maximum(), 30000);
    EXPECT_EQ(bar->singleStep(), 500);
    EXPECT_EQ(bar->pageStep(), 2000);
}

TEST_F(Form1Test, TabOrderStartsAtTheButton)
{
    const std::vector<Ctl> kOrder{Ctl::Command1, Ctl::Option1, Ctl::Option2, Ctl::HScroll1,
                                  Ctl::Check1,   Ctl::Check2,  Ctl::Check3};
    EXPECT_EQ(QApplication::focusWidget(), W(Ctl::Command1));
    QWidget* w = W(Ctl::Command1);
    for (std::size_t i = 1; i < kOrder.size(); ++i) {
        do w = w->nextInFocusChain();
        while (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(Client()));
        EXPECT_EQ(w, W(kOrder[i])) << "at " << i << ": " << w->metaObject()->className() << " "
                                   << w->objectName().toStdString();
    }
}

// Tab brings the speed bar the focus as it does every other control, and
// the bar then shows a mark of it, which it loses with the focus.
TEST_F(Form1Test, TheSpeedBarShowsAFocusMarkWhenTabReachesIt)
{
    QWidget* bar = W(Ctl::HScroll1);
    const QImage before = bar->grab().toImage();
    for (int i = 0; i < 7 && QApplication::focusWidget() != bar; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), bar) << "Tab never reached the speed bar";
    const QImage focused = bar->grab().toImage();
    QTest::keyClick(bar, Qt::Key_Tab);
    ASSERT_NE(QApplication::focusWidget(), bar);
    const QImage after = bar->grab().toImage();
    EXPECT_NE(focused, before) << "no focus mark on the speed bar";
    EXPECT_EQ(after, before) << "the mark stays once the focus has gone";
}

TEST_F(Form1Test, ReturnPressesTheFocusedButtonAsSpaceDoes)
{
    auto* button = qobject_cast<QPushButton*>(W(Ctl::Command1));
    ASSERT_NE(button, nullptr);
    // Only the presses count here: the game's handler would start a round.
    QObject::disconnect(button, &QAbstractButton::clicked, nullptr, nullptr);
    QSignalSpy pressed(button, &QAbstractButton::clicked);
    QtWindowServices& ws = form.services();

    struct Case {
        const char* what;
        std::function<void()> before;
        Qt::Key key;
        int presses;
    };
    const Case kCases[] = {
        {"Return on \"Jouer\", focused at start-up", [] {}, Qt::Key_Return, 1},
        {"Space on it", [] {}, Qt::Key_Space, 1},
        {"Enter on the keypad", [] {}, Qt::Key_Enter, 1},
        {"Return on \"Reprendre\", focused by a pause",
         [&] {
             ws.SetFocus(Ctl::Option1);
             ws.SetCaption(Ctl::Command1, "Reprendre");
             ws.SetFocus(Ctl::Command1);
         },
         Qt::Key_Return, 1},
        {"Return with the focus on an option button", [&] { ws.SetFocus(Ctl::Option2); },
         Qt::Key_Return, 0},
        {"Return on the button while a round runs",
         [&] {
             ws.SetFocus(Ctl::Command1);
             ws.SetEnabled(Ctl::Command1, false);
         },
         Qt::Key_Return, 0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        c.before();
        pressed.clear();
        // Through the window, as the keyboard sends it.
        QTest::keyClick(form.windowHandle(), c.key);
        EXPECT_EQ(pressed.count(), c.presses);
    }
}

TEST_F(Form1Test, SpeedLegendKeepsItsSpacesWithAWordAtEachEnd)
{
    const std::string caption = form.services().Caption(Ctl::Label7);
    EXPECT_EQ(caption, "rapide" + std::string(67, ' ') + "lent");
    EXPECT_EQ(caption.size(), 77u);
    auto* label = qobject_cast<QLabel*>(W(Ctl::Label7));
    EXPECT_EQ(label->text().size(), 77);

    // "rapide" starts at the left edge and "lent" ends at the right edge,
    // whatever the font does to the width of 67 spaces.
    const QImage img = label->grab().toImage();
    const QColor back = img.pixelColor(0, img.height() - 1);
    int left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixelColor(x, y) != back) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    const int r = qRound(img.devicePixelRatio());
    EXPECT_LE(left, 3 * r);
    EXPECT_GE(right, img.width() - 4 * r);
    // and nothing in the middle: the spaces stay spaces.
    for (int y = 0; y < img.height(); ++y) EXPECT_EQ(img.pixelColor(img.width() / 2, y), back);
}

TEST_F(Form1Test, LabelsAndBoxesSitOnTheHighlightTextColour)
{
    const QColor want = form.palette().color(QPalette::HighlightedText);
    for (Ctl c : {Ctl::Check3, Ctl::Option1, Ctl::Label6}) {
        SCOPED_TRACE(std::string(SpecOf(c).name));
        const QImage img = W(c)->grab().toImage();
        // The far right of each holds no text.
        EXPECT_TRUE(PixelIs(img, W(c)->width() - 2, W(c)->height() / 2, want));
    }
}

TEST_F(Form1Test, CountersCutTheFrameOnlyWhileTheyShowANumber)
{
    form.game().Click(Ctl::mnuterrain3);  // draws the frame's black band under the counters
    form.game().Click(Ctl::mnusettime);   // Label3 shown too
    auto bandUnder = [&](Ctl c) {
        const QImage img = Client()->grab().toImage();
        const CtlSpec& place = SpecOf(c);
        // Right of a short number, inside the band (which ends at x 649).
        const int x = std::min(place.left + place.width, 650) - 5;
        return PixelIs(img, x, place.top + place.height - 3, Qt::black);
    };
    for (Ctl c : {Ctl::Label3, Ctl::Label8}) {
        SCOPED_TRACE(std::string(SpecOf(c).name));
        form.services().SetCaption(c, "");
        EXPECT_TRUE(bandUnder(c));
        form.services().SetCaption(c, "4,75");
        EXPECT_FALSE(bandUnder(c));  // a number stands on the label's own white
    }
}

TEST_F(Form1Test, CheckBoxSquaresFitTheirBoxes)
{
    for (Ctl c : {Ctl::Check1, Ctl::Check2, Ctl::Check3}) {
        QWidget* box = W(c);
        EXPECT_LE(box->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, box),
                  box->height())
            << SpecOf(c).name;
    }
}

// --- the menus

TEST_F(Form1Test, MenuTreeInDisplayOrderWithAccessKeysAndCheckMarks)
{
    // One line per item: its depth in spaces, "*" when checked, the caption.
    const std::vector<std::string> kTree{
        "&Partie",
        " &Nouvelle Partie",
        " &Règles",
        " &Touches…",
        " Réglages de &départ",
        " &Quitter",
        "&Terrain",
        " *Sans murs",
        " Damier",
        " Carré",
        " Croix",
        "&Niveau",
        " *Facile",
        " Tres difficile",
        " Bizarre",
        "&Modes",
        " &Inversion",
        "  Toutes les 5s",
        "  *Toutes les 10s",
        "  Toutes les 15s",
        "  Afficher le compteur",
        " &Murs",
        "  Toutes les 5s",
        "  *Toutes les 10s",
        "  Toutes les 15s",
        "  Afficher le compteur",
        "  Décalage",
        "   *Aléatoire",
        "   Régulier",
        " &Feu",
        "  Toutes les 5s",
        "  *Toutes les 10s",
        "  Toutes les 15s",
        "  *Afficher le compteur",
    };
    std::vector<std::string> tree;
    std::function<void(const QList<QAction*>&, int)> walk = [&](const QList<QAction*>& items,
                                                                int depth) {
        for (QAction* a : items) {
            EXPECT_TRUE(a->isEnabled() && a->isVisible()) << a->text().toStdString();
            tree.push_back(std::string(static_cast<std::size_t>(depth), ' ') +
                           (a->isChecked() ? "*" : "") + a->text().toStdString());
            if (a->menu()) walk(a->menu()->actions(), depth + 1);
        }
    };
    walk(form.menuBar()->actions(), 0);
    EXPECT_EQ(tree, kTree);

    // The services report the same marks as the menus show.
    for (const CtlSpec& place : kControls) {
        if (place.kind == CtlKind::MenuItem) {
            EXPECT_EQ(form.services().Checked(place.id), A(place.id)->isChecked()) << place.name;
        }
    }
}

// --- clicks reach the game once, and menu marks move only as it says

TEST_F(Form1Test, ClicksAndMenuChoicesRunTheirHandlerOnce)
{
    Game& g = form.game();
    QtWindowServices& ws = form.services();
    const auto click = [&](Ctl c) {
        QTest::mouseClick(W(c), Qt::LeftButton, {}, QPoint(5, W(c)->height() / 2));
    };

    click(Ctl::Check1);
    EXPECT_TRUE(g.s.InversionOn);
    EXPECT_EQ(ws.Value(Ctl::Check1), 1);
    click(Ctl::Check1);
    EXPECT_FALSE(g.s.InversionOn);

    click(Ctl::Option2);
    EXPECT_FALSE(g.s.OnePlayer);
    EXPECT_EQ(ws.Value(Ctl::Option1), 0);
    EXPECT_EQ(ws.Value(Ctl::Option2), 1);
    click(Ctl::Option1);
    EXPECT_TRUE(g.s.OnePlayer);

    // A counter item flips its label and its own mark; Qt must not flip the
    // mark a second time.
    A(Ctl::mnusettime)->trigger();
    EXPECT_TRUE(ws.Visible(Ctl::Label3));
    EXPECT_TRUE(A(Ctl::mnusettime)->isChecked());
    A(Ctl::mnusettime)->trigger();
    EXPECT_FALSE(ws.Visible(Ctl::Label3));
    EXPECT_FALSE(A(Ctl::mnusettime)->isChecked());
    A(Ctl::mnuftime)->trigger();
    EXPECT_FALSE(W(Ctl::Label8)->isVisible());
    EXPECT_FALSE(A(Ctl::mnuftime)->isChecked());

    // A mark the game set stays, whatever Qt does to checkable items.
    ws.SetChecked(Ctl::mnunewgame, true);
    A(Ctl::mnunewgame)->trigger();
    EXPECT_TRUE(A(Ctl::mnunewgame)->isChecked());
    ws.SetChecked(Ctl::mnunewgame, false);

    // Choosing the item already checked leaves it checked.
    A(Ctl::mnudubic)->trigger();
    EXPECT_TRUE(A(Ctl::mnudubic)->isChecked());
    A(Ctl::mnuhard)->trigger();
    EXPECT_TRUE(g.s.PlanEveryTick);
    EXPECT_TRUE(A(Ctl::mnuhard)->isChecked());
    EXPECT_FALSE(A(Ctl::mnudubic)->isChecked());
    A(Ctl::mnu15w)->trigger();
    EXPECT_EQ(g.s.WallsPeriod, 15);
    EXPECT_TRUE(A(Ctl::mnu15w)->isChecked());
    EXPECT_FALSE(A(Ctl::mnu10w)->isChecked());
}

TEST_F(Form1Test, ServicesDriveTheControls)
{
    QtWindowServices& ws = form.services();
    ws.SetCaption(Ctl::Command1, "Reprendre");
    EXPECT_EQ(qobject_cast<QAbstractButton*>(W(Ctl::Command1))->text(),
              QStringLiteral("Reprendre"));
    // A carriage return starts a new line in a label; the caption is kept.
    // (Label1, hidden in a two-player game, takes its caption as it shows.)
    ws.SetCaption(Ctl::Label1, "Vies :\r4");
    ws.SetVisible(Ctl::Label1, true);
    EXPECT_EQ(qobject_cast<QLabel*>(W(Ctl::Label1))->text(), QStringLiteral("Vies :\n4"));
    EXPECT_EQ(ws.Caption(Ctl::Label1), "Vies :\r4");
    ws.SetCaption(Ctl::mnupartie, "&Jeu");
    EXPECT_EQ(A(Ctl::mnupartie)->text(), QStringLiteral("&Jeu"));

    ws.SetEnabled(Ctl::mnuniveau, false);
    EXPECT_FALSE(A(Ctl::mnuniveau)->isEnabled());
    EXPECT_FALSE(ws.Enabled(Ctl::mnuniveau));
    ws.SetEnabled(Ctl::HScroll1, false);
    EXPECT_FALSE(W(Ctl::HScroll1)->isEnabled());
    ws.SetVisible(Ctl::Check2, false);
    EXPECT_FALSE(W(Ctl::Check2)->isVisible());
    EXPECT_FALSE(ws.Visible(Ctl::Check2));

    ws.SetValue(Ctl::HScroll1, 30000);
    EXPECT_EQ(ws.Value(Ctl::HScroll1), 30000);
    ws.SetValue(Ctl::Option2, 1);
    EXPECT_EQ(ws.Value(Ctl::Option1), 0);
    ws.SetValue(Ctl::Option2, 0);  // a selected option can be cleared too
    EXPECT_EQ(ws.Value(Ctl::Option2), 0);

    ws.SetFocus(Ctl::Option1);
    EXPECT_EQ(QApplication::focusWidget(), W(Ctl::Option1));
}

// --- the drawing surfaces

class SurfaceTest : public Form1Test {
protected:
    SurfaceWidget* Picture() { return form.services().SurfaceOf(Surface::Picture1); }
    SurfaceWidget* Window() { return form.services().SurfaceOf(Surface::Form1); }
    // The assembled client area as the screen shows it, in device pixels.
    QImage Shown()
    {
        form.services().DoEvents();
        return Client()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
    // Where a box of board units lies in Shown().
    QRect OnScreen(int x1, int y1, int x2, int y2)
    {
        return Picture()->deviceBox(x1, y1, x2, y2).translated(Window()->boardOrigin());
    }
    QImage Board() { return Shown().copy(OnScreen(0, 0, 600, 400)); }
};

// One side of the frame, from the board's middle outward: the free board,
// the board's border, the white line, the black band.
struct Side {
    int inside = 0, border = 0, line = 0, band = 0;
    bool operator==(const Side&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Side& s)
{
    return os << "{inside " << s.inside << ", border " << s.border << ", line " << s.line
              << ", band " << s.band << "}";
}

Side Walk(const QImage& img, QPoint p, QPoint step)
{
    Side s;
    const std::pair<int*, QRgb> kRuns[] = {{&s.inside, qRgb(255, 255, 255)},
                                           {&s.border, qRgb(0, 0, 0)},
                                           {&s.line, qRgb(255, 255, 255)},
                                           {&s.band, qRgb(0, 0, 0)}};
    for (auto [count, colour] : kRuns)
        for (; img.rect().contains(p) && img.pixel(p) == colour; p += step) ++*count;
    return s;
}

TEST_F(SurfaceTest, AssembledWindowShowsBandWhiteLineAndBorderAlikeOnAllFourSides)
{
    form.game().Click(Ctl::mnuterrain3);  // "Croix": the frame, and walls on the board
    const QImage shown = Shown();
    const qreal ratio = Window()->ratio();

    // From the middle of cell (15, 10), free in "Croix" like its whole row
    // and column, out to each side.
    const QPoint mid = OnScreen(290, 190, 310, 210).center();
    const Side left = Walk(shown, mid, {-1, 0}), right = Walk(shown, mid, {1, 0});
    const Side top = Walk(shown, mid, {0, -1}), bottom = Walk(shown, mid, {0, 1});
    const std::string sides = (std::ostringstream() << "left " << left << " right " << right
                                                    << " top " << top << " bottom " << bottom)
                                  .str();
    SCOPED_TRACE("at " + std::to_string(ratio) + ": " + sides);
    for (const Side& s : {left, right, top, bottom}) {
        EXPECT_GE(s.border, 1);
        EXPECT_GE(s.line, 1);
        EXPECT_EQ(s.border, left.border);
        EXPECT_EQ(s.line, left.line);
        EXPECT_EQ(s.band, left.band);
    }
    const QSize inner(left.inside + right.inside - 1, top.inside + bottom.inside - 1);
    // The scale asked for, not the one measured: a scale that did not apply
    // would find the 100 % row and pass there.
    const qreal asked = AskedRatio();
    EXPECT_DOUBLE_EQ(ratio, asked);

    // The board's inside, and the frame, at the scales players use.
    const struct {
        qreal ratio;
        QSize inner;
        int band, line, border;
    } kScales[] = {{1, {598, 398}, 19, 1, 1},
                   {1.25, {748, 498}, 24, 1, 1},
                   {1.5, {898, 598}, 28, 2, 1},
                   {1.75, {1046, 696}, 33, 2, 2},
                   {2, {1196, 796}, 38, 2, 2}};
    bool listed = false;
    for (const auto& k : kScales) {
        if (!qFuzzyCompare(k.ratio, asked)) continue;
        listed = true;
        EXPECT_EQ(inner, k.inner);
        EXPECT_EQ(left.band, k.band);
        EXPECT_EQ(left.line, k.line);
        EXPECT_EQ(left.border, k.border);
    }
    EXPECT_TRUE(listed) << "no expected frame for the scale " << asked;
    // The 600 x 400 units fill exactly that inside, hard against the border.
    EXPECT_EQ(OnScreen(0, 0, 600, 400),
              QRect(QPoint(mid.x() - left.inside + 1, mid.y() - top.inside + 1), inner));
    // At 100 %, two columns and two rows of cells are a pixel narrower.
    if (ratio == 1) {
        std::vector<int> narrowCols, narrowRows;
        for (int c = 1; c <= 30; ++c)
            if (OnScreen(XOf(c), 0, XOf(c) + 20, 20).width() == 19) narrowCols.push_back(c);
        for (int r = 1; r <= 20; ++r)
            if (OnScreen(0, YOf(r), 20, YOf(r) + 20).height() == 19) narrowRows.push_back(r);
        EXPECT_EQ(narrowCols, (std::vector<int>{8, 23}));
        EXPECT_EQ(narrowRows, (std::vector<int>{5, 16}));
    }
}

TEST_F(SurfaceTest, EachCellLookMatchesItsMaskOnEveryPixel)
{
    Game& g = form.game();
    const QImage flame(
        SharpestSource(kFlameSources, OnScreen(XOf(30), YOf(1), XOf(31), YOf(2)).width()));
    struct Case {
        const char* name;
        int col, row;
        const CellMask& mask;
        int worm;
        std::function<void(int x, int y)> paint;
    };
    const std::vector<Case> kCases{
        {"wall, top-left cell", 1, 1, kWallMask, 1, [&](int x, int y) { g.PaintWall(x, y); }},
        {"head, bottom-right cell", 30, 20, kHeadMask, 1,
         [&](int x, int y) { g.PaintHead(x, y, 1); }},
        {"body, in a narrower column and row", 8, 5, kBodyMask, 2,
         [&](int x, int y) { g.PaintBody(x, y, 2); }},
        {"head, in the other narrower column and row", 23, 16, kHeadMask, 6,
         [&](int x, int y) { g.PaintHead(x, y, 6); }},
        {"body, bottom-left cell", 1, 20, kBodyMask, 8,
         [&](int x, int y) { g.PaintBody(x, y, 8); }},
        {"free over a wall", 15, 10, kFreeMask, 1,
         [&](int x, int y) {
             g.PaintWall(x, y);
             g.PaintFree(x, y);
         }},
        {"flame, top-right cell", 30, 1, kFlameMask, 1, [&](int x, int y) { g.PaintFlame(x, y); }},
    };
    // The grey around the cells shows a look that spills over its cell.
    form.services().FillBox(Surface::Picture1, 0, 0, 600, 400, 0x808080);
    for (const Case& c : kCases) c.paint(XOf(c.col), YOf(c.row));
    const QImage shown = Shown();
    const QRect board = OnScreen(0, 0, 600, 400);

    for (const Case& c : kCases) {
        const int x = XOf(c.col), y = YOf(c.row);
        const QColor worm = Rgb(static_cast<Colour>(g.s.WormColor[c.worm]));
        const QRect cell = OnScreen(x, y, x + 20, y + 20);
        const QImage flameCell = Sampled(flame, cell.size());
        // The unit of the cell that each of its pixels shows.
        std::vector<int> unitX(static_cast<std::size_t>(cell.width()), -1);
        std::vector<int> unitY(static_cast<std::size_t>(cell.height()), -1);
        for (int u = 0; u < 20; ++u) {
            const QRect unit = OnScreen(x + u, y + u, x + u + 1, y + u + 1);
            for (int px = unit.left(); px <= unit.right(); ++px)
                unitX[static_cast<std::size_t>(px - cell.left())] = u;
            for (int py = unit.top(); py <= unit.bottom(); ++py)
                unitY[static_cast<std::size_t>(py - cell.top())] = u;
        }
        bool same = true;
        std::string seen;
        for (int py = cell.top() - 1; py <= cell.bottom() + 1; ++py) {
            for (int px = cell.left() - 1; px <= cell.right() + 1; ++px) {
                if (!board.contains(px, py)) {  // the board's border
                    seen += ' ';
                    continue;
                }
                const QRgb got = shown.pixel(px, py);
                QRgb want = qRgb(0x80, 0x80, 0x80);
                if (cell.contains(px, py)) {
                    const int u = unitX[static_cast<std::size_t>(px - cell.left())];
                    const int v = unitY[static_cast<std::size_t>(py - cell.top())];
                    ASSERT_TRUE(u >= 0 && v >= 0) << c.name << ": a pixel of no unit";
                    const char m = c.mask[static_cast<std::size_t>(v)][static_cast<std::size_t>(u)];
                    want = m == 'K'   ? qRgb(0, 0, 0)
                           : m == 'W' ? qRgb(255, 255, 255)
                           : m == 'C' ? worm.rgb()
                                      : flameCell.pixel(px - cell.left(), py - cell.top());
                }
                same = same && got == want;
                seen += got == qRgb(0, 0, 0)                     ? 'K'
                        : got == qRgb(255, 255, 255)             ? 'W'
                        : got == worm.rgb()                      ? 'C'
                        : got == qRgb(0x80, 0x80, 0x80)          ? '.'
                        : (cell.contains(px, py) && got == want) ? 'F'
                                                                 : '?';
            }
            seen += '\n';
        }
        EXPECT_TRUE(same) << c.name << ", " << cell.width() << " x " << cell.height()
                          << " pixels at " << Window()->ratio() << " ('.' untouched around it):\n"
                          << seen;
    }

    // No cell anywhere loses its rims: a body's outline, a head's black
    // around its centre.
    for (int k = 0; k < 30; ++k)
        for (int u : {0, 4, 5, 14, 15, 19}) {
            EXPECT_GE(OnScreen(20 * k + u, 0, 20 * k + u + 1, 1).width(), 1)
                << "column " << k + 1 << " unit " << u;
            if (k < 20) {
                EXPECT_GE(OnScreen(0, 20 * k + u, 1, 20 * k + u + 1).height(), 1)
                    << "row " << k + 1 << " unit " << u;
            }
        }
}

TEST_F(SurfaceTest, TheFlameIsDrawnFromItsSharpestPicture)
{
    form.game().PaintFlame(XOf(15), YOf(10));
    const QRect cell = OnScreen(XOf(15), YOf(10), XOf(16), YOf(11));
    const QImage shown = Shown().copy(cell);
    QStringList drawnFrom;
    for (const QString& path : kFlameSources)
        if (shown == Sampled(QImage(path), cell.size())) drawnFrom << path;
    EXPECT_EQ(drawnFrom.join(u' ').toStdString(),
              SharpestSource(kFlameSources, cell.width()).toStdString())
        << "at " << Window()->ratio() << ", a cell of " << cell.width()
        << " pixels; left: the pictures that draw it so";
}

TEST_F(SurfaceTest, BoardBackgroundIsTheDesktopsWindowColour)
{
    // White on a standard desktop, until the game paints.
    EXPECT_EQ(Picture()->backColour(), Picture()->palette().color(QPalette::Base));
    EXPECT_EQ(Board().pixelColor(5, 5), QColor(Qt::white));

    // A desktop whose windows are cream: clearing fills with that; a free
    // cell is still painted white.
    const QColor cream(0xF5, 0xEE, 0xDC);
    QPalette pal = Picture()->palette();
    pal.setColor(QPalette::Base, cream);
    Picture()->setPalette(pal);
    form.services().Clear(Surface::Picture1);
    form.game().PaintFree(XOf(2), YOf(2));
    const QImage board = Board();
    EXPECT_EQ(board.pixelColor(5, 5), cream);
    EXPECT_EQ(board.pixelColor(board.width() - 1, board.height() - 1), cream);
    const QRect free = OnScreen(XOf(2), YOf(2), XOf(2) + 20, YOf(2) + 20);
    EXPECT_EQ(Shown().pixelColor(free.center()), QColor(Qt::white));
}

TEST_F(SurfaceTest, WindowSurfaceFillsAndOutlinesHalfOpenBoxes)
{
    QtWindowServices& ws = form.services();
    const Colour red = 0x0000FF;
    ws.FillBox(Surface::Form1, 10, 12, 5, 5, red);  // corners in either order
    ws.BoxOutline(Surface::Form1, 0, 440, 12, 450, red);
    const QImage client = Shown();
    // Every screen pixel of the window's pixel (x, y).
    const auto is = [&](QPoint p, const QColor& want) {
        const QRect box = Window()->deviceBox(p.x(), p.y(), p.x() + 1, p.y() + 1);
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                if (client.pixelColor(x, y) != want) return false;
        return !box.isEmpty();
    };
    const QColor r = Qt::red, white = Qt::white;
    for (QPoint p : {QPoint(5, 5), QPoint(9, 11), QPoint(0, 440), QPoint(11, 440), QPoint(0, 449),
                     QPoint(11, 449), QPoint(6, 449)})
        EXPECT_TRUE(is(p, r)) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(10, 8), QPoint(7, 12), QPoint(4, 5), QPoint(1, 441), QPoint(10, 448),
                     QPoint(12, 440), QPoint(0, 450)})
        EXPECT_TRUE(is(p, white)) << p.x() << "," << p.y();

    ws.Clear(Surface::Form1);
    EXPECT_EQ(Shown().pixelColor(Window()->deviceBox(5, 5, 6, 6).topLeft()), white);
}

TEST_F(SurfaceTest, DrawingSurvivesHidingAndShowing)
{
    Game& g = form.game();
    g.PaintWall(XOf(3), YOf(4));
    g.PaintHead(XOf(4), YOf(4), 1);
    g.PaintBody(XOf(5), YOf(4), 1);
    form.services().FillBox(Surface::Form1, 0, 0, 20, 20, kBlack);
    // The board, and the window's drawing above the controls.
    const QRect drawn = Window()->deviceBox(0, 0, 661, 450);
    const QImage shown = Shown().copy(drawn);

    form.hide();
    QCoreApplication::processEvents();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(Shown().copy(drawn), shown);
    EXPECT_EQ(Shown().pixelColor(OnScreen(XOf(3), YOf(4), XOf(3) + 20, YOf(4) + 20).center()),
              QColor(Qt::black));
}

// What the window itself holds of the client area, in device pixels: its
// backing store, as the screen is given it.
QImage InWindow(QWidget& form, QWidget* client)
{
    // Only what lies on the screen: the offscreen one holds a scaled window
    // in part, and the rest reads black.
    const QImage all = form.screen()->grabWindow(form.winId()).toImage();
    const qreal r = all.devicePixelRatio();
    const QPoint at = client->mapTo(&form, QPoint(0, 0));
    return all
        .copy(QRectF(at.x() * r, at.y() * r, client->width() * r, client->height() * r)
                  .toAlignedRect())
        .convertToFormat(QImage::Format_RGB32);
}

TEST_F(SurfaceTest, ACellChangeReachesTheWindowAtTheNextPumpThatCellAlone)
{
    struct Case {
        const char* name;
        std::function<void()> draw;
        QRect box;  // where it lies in the client area, in device pixels
    };
    const Case kCases[] = {
        {"a cell of the board", [&] { form.game().PaintHead(XOf(3), YOf(4), 1); },
         OnScreen(XOf(3), YOf(4), XOf(3) + 20, YOf(4) + 20)},
        {"a box of the window beside the board",
         [&] { form.services().FillBox(Surface::Form1, 0, 0, 8, 8, kBlack); },
         Window()->deviceBox(0, 0, 8, 8)},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        form.services().DoEvents();
        const QImage before = InWindow(form, Client());
        c.draw();
        EXPECT_EQ(InWindow(form, Client()), before) << "shown before the pump";
        form.services().DoEvents();
        const QImage after = InWindow(form, Client());
        ASSERT_EQ(after.size(), before.size());

        QRect changed;
        for (int y = 0; y < after.height(); ++y)
            for (int x = 0; x < after.width(); ++x)
                if (after.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        // A scaled window may round the box's edges a pixel out.
        EXPECT_TRUE(c.box.adjusted(-2, -2, 2, 2).contains(changed))
            << "changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
            << changed.height() << ", the box " << c.box.x() << "," << c.box.y() << " "
            << c.box.width() << "x" << c.box.height();
        // And it shows what the surface holds there.
        EXPECT_EQ(after.pixel(c.box.center()), Shown().pixel(c.box.center()));
        EXPECT_NE(after.pixel(c.box.center()), before.pixel(c.box.center()));
    }
}

TEST_F(SurfaceTest, ACellUnderAControlLeavesTheControlShown)
{
    // A control over a cell of the board (none lies there in the game).
    const QRect cell = OnScreen(XOf(3), YOf(4), XOf(3) + 20, YOf(4) + 20);
    const qreal r = Window()->ratio();
    const QColor green(10, 200, 30);
    QLabel over(Client());
    over.setAutoFillBackground(true);
    QPalette palette = over.palette();
    palette.setColor(QPalette::Window, green);
    over.setPalette(palette);
    over.setGeometry(QRectF(cell.x() / r, cell.y() / r, cell.width() / r, cell.height() / r)
                         .toAlignedRect()
                         .adjusted(-2, -2, 2, 2));
    over.show();
    form.services().DoEvents();

    form.game().PaintHead(XOf(3), YOf(4), 1);
    form.services().DoEvents();
    EXPECT_EQ(QColor(InWindow(form, Client()).pixel(cell.center())), green);
}

TEST_F(SurfaceTest, AControlChangedBeforeACellIsOnTheScreenNoLaterThanTheCell)
{
    // A control whose colour changes, then a cell: the cell's own turn in
    // the event loop (the posted call that puts it on the screen, and
    // nothing else) shows the control's new colour too.
    QLabel control(Client());
    control.setAutoFillBackground(true);
    control.setGeometry(2, 2, 8, 8);
    control.show();
    form.services().DoEvents();
    const QColor red(200, 20, 20);
    QPalette palette = control.palette();
    palette.setColor(QPalette::Window, red);
    control.setPalette(palette);
    form.game().PaintHead(XOf(3), YOf(4), 1);
    QCoreApplication::sendPostedEvents(Client(), QEvent::MetaCall);
    const qreal r = Window()->ratio();
    EXPECT_EQ(QColor(InWindow(form, Client()).pixel((QPointF(6, 6) * r).toPoint())), red);
}

// A round's moves go to the window as soon as they are made, before the
// polls, with no event handled: the cells alone, painted as the window's
// own repaint would paint them, and no other widget. A control the game
// changed since the last pump is painted first, at that pump: the cells
// wait for it.
TEST_F(SurfaceTest, ShowBoardPutsTheMovesInTheWindowAtOnceAndNothingElse)
{
    const QRect cell = OnScreen(XOf(3), YOf(4), XOf(3) + 20, YOf(4) + 20);
    const qreal r = Window()->ratio();
    const QPoint labelAt = (QPointF(6, 6) * r).toPoint();
    QLabel control(Client());
    control.setAutoFillBackground(true);
    control.setGeometry(2, 2, 8, 8);
    control.show();
    const QColor red(200, 20, 20);
    QtWindowServices& ws = form.services();

    struct Case {
        const char* name;
        bool changedByTheGame;  // through the services, before the moves
    };
    for (const Case& c : {Case{"a control Qt repaints later", false},
                          Case{"a control the game changed before the moves", true}}) {
        SCOPED_TRACE(c.name);
        ws.DoEvents();
        const QImage before = InWindow(form, Client());
        QPalette palette = control.palette();
        palette.setColor(QPalette::Window, c.changedByTheGame ? Qt::blue : red);
        control.setPalette(palette);
        if (c.changedByTheGame) ws.SetCaption(Ctl::Label3, "7");
        form.game().PaintHead(XOf(3), YOf(4), c.changedByTheGame ? 2 : 1);
        ws.ShowBoard();
        const QImage now = InWindow(form, Client());
        ASSERT_EQ(now.size(), before.size());

        if (c.changedByTheGame) {
            EXPECT_EQ(now, before) << "the cells went ahead of the control";
            ws.DoEvents();
            EXPECT_EQ(QColor(InWindow(form, Client()).pixel(labelAt)), QColor(Qt::blue));
            EXPECT_NE(InWindow(form, Client()).pixel(cell.center()), before.pixel(cell.center()));
            continue;
        }
        QRect changed;
        for (int y = 0; y < now.height(); ++y)
            for (int x = 0; x < now.width(); ++x)
                if (now.pixel(x, y) != before.pixel(x, y)) changed |= QRect(x, y, 1, 1);
        EXPECT_TRUE(cell.adjusted(-2, -2, 2, 2).contains(changed))
            << "changed " << changed.x() << "," << changed.y() << " " << changed.width() << "x"
            << changed.height();
        EXPECT_NE(now.pixel(cell.center()), before.pixel(cell.center())) << "the cell is not there";
        EXPECT_EQ(QColor(now.pixel(labelAt)), QColor(before.pixel(labelAt)))
            << "another widget was painted";
        // Pixel for pixel what the window's own repaint shows there.
        Client()->repaint();
        const QImage repainted = InWindow(form, Client());
        const QRect around = cell.adjusted(-2, -2, 2, 2) & now.rect();
        EXPECT_EQ(now.copy(around), repainted.copy(around));
        EXPECT_EQ(QColor(repainted.pixel(labelAt)), red);
    }
}

namespace {

// The tests a scale child runs again: every test of this suite, and the
// speed legend's, by their names now, so that a renamed suite is still run.
std::vector<std::string> ScaledTests()
{
    const ::testing::UnitTest& all = *::testing::UnitTest::GetInstance();
    const std::string suite = all.current_test_info()->test_suite_name();
    std::vector<std::string> names;
    for (int i = 0; i < all.total_test_suite_count(); ++i) {
        const ::testing::TestSuite& s = *all.GetTestSuite(i);
        for (int j = 0; j < s.total_test_count(); ++j) {
            const std::string name = s.GetTestInfo(j)->name();
            if (s.name() == suite || name.starts_with("SpeedLegend"))
                names.push_back(std::string(s.name()) + "." + name);
        }
    }
    return names;
}

// How many tests a GoogleTest run says passed, or -1 when it does not say.
int PassedCount(const QString& out)
{
    static const QRegularExpression kPassed(QStringLiteral("\\[  PASSED  \\] (\\d+) tests?\\."));
    const QRegularExpressionMatch m = kPassed.match(out);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace

TEST_F(SurfaceTest, DrawsAtTheScreensPixelRatio)
{
    const qreal ratio = Picture()->devicePixelRatioF();
    EXPECT_EQ(Picture()->ratio(), ratio);
    EXPECT_EQ(Window()->ratio(), ratio);
    EXPECT_DOUBLE_EQ(ratio, AskedRatio()) << "the scale asked for did not apply";
    if (qEnvironmentVariableIsSet(kScaleChild) || qEnvironmentVariableIsSet("QT_SCALE_FACTOR"))
        return;

    // The same surface tests at the scales players use, where a cell is 25 to
    // 40 screen pixels and no edge may blur: run them again in a child at
    // each scale. A child counts only when it ran every one of them: a filter
    // that matches nothing passes too.
    const std::vector<std::string> tests = ScaledTests();
    ASSERT_GT(tests.size(), 2u);
    ASSERT_TRUE(std::any_of(tests.begin(), tests.end(), [](const std::string& t) {
        return t.find("SpeedLegend") != t.npos;
    })) << "the speed legend's test is gone";
    QStringList filter;
    for (const std::string& t : tests) filter << QString::fromStdString(t);
    // The children share three quarters of the time ctest gives this test
    // (ZZ_TEST_TIMEOUT, its TIMEOUT), each the rest of it over the children
    // left: a slow child fails here, saying so, not under ctest's kill.
    bool ok = false;
    const int given = qEnvironmentVariableIntValue("ZZ_TEST_TIMEOUT", &ok);
    QDeadlineTimer budget(std::chrono::seconds(ok && given > 0 ? given : 60) * 3 / 4);
    const char* const kScaleList[] = {"1.25", "1.5", "1.75", "2"};
    int left = std::size(kScaleList);
    for (const char* scale : kScaleList) {
        SCOPED_TRACE(scale);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::fromLatin1(scale));
        env.insert(QString::fromLatin1(kScaleChild), QString::fromLatin1(scale));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=") + filter.join(u':')});
        const qint64 limit = budget.remainingTime() / left--;
        const bool finished = child.waitForFinished(static_cast<int>(limit));
        const QString out = QString::fromLocal8Bit(child.readAll());
        ASSERT_TRUE(finished) << "the child is still running after its " << limit
                              << " ms, its share of this test's time:\n"
                              << out.toStdString();
        EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
        EXPECT_EQ(PassedCount(out), static_cast<int>(tests.size()))
            << "the child did not pass every test it was given:\n"
            << out.toStdString();
    }
}
