// The main window on the offscreen platform: its frame, every control at its
// place with its start-up state, the menu tree, clicks reaching the game, and
// the two retained drawing surfaces.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPaintEvent>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <string>
#include <vector>

#include "core/Game.h"
#include "qt/CaptionLabel.h"
#include "qt/Flame.h"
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
        QRect at;  // in the client area; Picture1's drawing area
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
        QRect at = widget->geometry();
        if (w.c == Ctl::Picture1) {
            auto* surface = qobject_cast<SurfaceWidget*>(widget);
            ASSERT_NE(surface, nullptr);
            EXPECT_EQ(surface->drawingSize(), QSize(600, 400));
            at = QRect(at.topLeft() + QPoint(surface->border(), surface->border()),
                       surface->drawingSize());
        }
        EXPECT_EQ(at, w.at);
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
    ws.SetCaption(Ctl::Label1, "Vies :\r4");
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
    // Picture1 as it is on screen, in drawing coordinates.
    QImage Board()
    {
        const QImage all = Picture()->grab().toImage();
        const int r = qRound(all.devicePixelRatio());
        const int b = Picture()->border();
        QImage inner = all.copy(b * r, b * r, 600 * r, 400 * r);
        inner.setDevicePixelRatio(r);
        return inner;
    }
};

TEST_F(SurfaceTest, EachCellLookIsPaintedOnItsCellOnly)
{
    Game& g = form.game();
    const QColor blue = Rgb(static_cast<Colour>(g.s.WormColor[1]));
    const QColor green = Rgb(static_cast<Colour>(g.s.WormColor[2]));
    const QColor black = Qt::black, white = Qt::white;
    struct Spot {
        int dx, dy;
        QColor want;
    };
    struct Case {
        const char* name;
        int col, row;
        std::function<void(int x, int y)> paint;
        std::vector<Spot> spots;  // relative to the cell's corner
    };
    const std::vector<Case> kCases{
        {"wall, top-left cell",
         1,
         1,
         [&](int x, int y) { g.PaintWall(x, y); },
         {{0, 0, black}, {19, 19, black}, {20, 0, white}, {0, 20, white}}},
        {"head, bottom-right cell",
         30,
         20,
         [&](int x, int y) { g.PaintHead(x, y, 1); },
         {{0, 0, black},
          {4, 4, black},
          {5, 5, blue},
          {14, 14, blue},
          {15, 15, black},
          {19, 19, black},
          {-1, -1, white}}},
        {"body",
         15,
         10,
         [&](int x, int y) { g.PaintBody(x, y, 2); },
         {{0, 0, black},
          {19, 0, black},
          {0, 19, black},
          {19, 19, black},
          {1, 1, green},
          {18, 18, green},
          {10, 10, green},
          {20, 10, white},
          {-1, 10, white},
          {10, 20, white}}},
        {"free over a wall",
         5,
         5,
         [&](int x, int y) {
             g.PaintWall(x, y);
             g.PaintFree(x, y);
         },
         {{0, 0, white}, {19, 19, white}, {10, 10, white}}},
        {"flame, top-right cell",
         30,
         1,
         [&](int x, int y) { g.PaintFlame(x, y); },
         {{0, 0, white}, {19, 0, white}, {-1, 5, white}}},
    };
    for (const Case& c : kCases) c.paint(XOf(c.col), YOf(c.row));
    form.services().DoEvents();

    const QImage board = Board();
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        for (const Spot& s : c.spots)
            EXPECT_TRUE(PixelIs(board, XOf(c.col) + s.dx, YOf(c.row) + s.dy, s.want))
                << "at +" << s.dx << ",+" << s.dy;
    }

    // The flame is the program's picture: red around a yellow core.
    const int r = qRound(board.devicePixelRatio());
    bool red = false, yellow = false;
    for (int y = 0; y < 20 * r; ++y)
        for (int x = 0; x < 20 * r; ++x) {
            const QColor p = board.pixelColor(XOf(30) * r + x, y);
            red = red || (p.red() > 180 && p.green() < 90 && p.blue() < 90);
            yellow = yellow || (p.red() > 200 && p.green() > 180 && p.blue() < 120);
        }
    EXPECT_TRUE(red);
    EXPECT_TRUE(yellow);
}

TEST_F(SurfaceTest, BoardSitsInsideAOnePixelBorderAtThirtyThirty)
{
    form.game().PaintWall(XOf(1), YOf(1));
    form.game().PaintWall(XOf(30), YOf(20));
    form.services().DoEvents();
    const QImage client = Client()->grab().toImage();
    const QColor black = Qt::black, white = Qt::white;
    EXPECT_TRUE(PixelIs(client, 30, 30, black));  // the first cell...
    EXPECT_TRUE(PixelIs(client, 49, 49, black));
    EXPECT_TRUE(PixelIs(client, 50, 50, white));    // ...and the free one beside it
    EXPECT_TRUE(PixelIs(client, 629, 429, black));  // the last cell
    EXPECT_TRUE(PixelIs(client, 29, 100, black));   // the border
    EXPECT_TRUE(PixelIs(client, 630, 100, black));
    EXPECT_TRUE(PixelIs(client, 100, 430, black));
    EXPECT_TRUE(PixelIs(client, 28, 100, white));  // the window around it
    EXPECT_TRUE(PixelIs(client, 631, 100, white));
    EXPECT_TRUE(PixelIs(client, 100, 28, white));
}

TEST_F(SurfaceTest, WindowSurfaceFillsAndOutlinesHalfOpenBoxes)
{
    QtWindowServices& ws = form.services();
    const Colour red = 0x0000FF;
    ws.FillBox(Surface::Form1, 10, 12, 5, 5, red);  // corners in either order
    ws.BoxOutline(Surface::Form1, 0, 440, 12, 450, red);
    ws.DoEvents();
    const QImage client = Client()->grab().toImage();
    const QColor r = Qt::red, white = Qt::white;
    EXPECT_TRUE(PixelIs(client, 5, 5, r));
    EXPECT_TRUE(PixelIs(client, 9, 11, r));
    EXPECT_TRUE(PixelIs(client, 10, 8, white));
    EXPECT_TRUE(PixelIs(client, 7, 12, white));
    EXPECT_TRUE(PixelIs(client, 4, 5, white));
    for (QPoint p :
         {QPoint(0, 440), QPoint(11, 440), QPoint(0, 449), QPoint(11, 449), QPoint(6, 449)})
        EXPECT_TRUE(PixelIs(client, p.x(), p.y(), r)) << p.x() << "," << p.y();
    for (QPoint p : {QPoint(1, 441), QPoint(10, 448), QPoint(12, 440), QPoint(0, 450)})
        EXPECT_TRUE(PixelIs(client, p.x(), p.y(), white)) << p.x() << "," << p.y();

    ws.Clear(Surface::Form1);
    ws.DoEvents();
    EXPECT_TRUE(PixelIs(Client()->grab().toImage(), 5, 5, white));
}

TEST_F(SurfaceTest, DrawingSurvivesHidingAndShowing)
{
    Game& g = form.game();
    g.PaintWall(XOf(3), YOf(4));
    g.PaintHead(XOf(4), YOf(4), 1);
    g.PaintBody(XOf(5), YOf(4), 1);
    form.services().FillBox(Surface::Form1, 0, 0, 20, 20, kBlack);
    form.services().DoEvents();
    const QImage board = Board();
    const QImage client = Client()->grab().toImage();

    form.hide();
    QCoreApplication::processEvents();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    EXPECT_EQ(Board(), board);
    EXPECT_EQ(Client()->grab().toImage(), client);
    EXPECT_TRUE(PixelIs(Board(), XOf(3), YOf(4), Qt::black));
}

TEST_F(SurfaceTest, ACellChangeRepaintsThatCellAtTheNextPump)
{
    // Records what Picture1 repaints.
    struct Recorder : QObject {
        QRegion painted;
        bool eventFilter(QObject*, QEvent* e) override
        {
            if (e->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(e)->region();
            return false;
        }
    } recorder;
    form.services().DoEvents();
    Picture()->installEventFilter(&recorder);

    form.game().PaintHead(XOf(3), YOf(4), 1);
    form.services().DoEvents();
    const int b = Picture()->border();
    EXPECT_EQ(recorder.painted, QRegion(QRect(XOf(3) + b, YOf(4) + b, 20, 20)));
    Picture()->removeEventFilter(&recorder);
}

TEST_F(SurfaceTest, DrawsAtTheScreensPixelRatio)
{
    const qreal ratio = Picture()->devicePixelRatioF();
    EXPECT_EQ(Picture()->image().devicePixelRatio(), ratio);
    EXPECT_EQ(Picture()->image().size(), (QSizeF(600, 400) * ratio).toSize());

    // The same surface tests at 200 %, where a cell is 40 x 40 screen pixels
    // and no edge may blur: run them again in a child at that scale.
    if (ratio != 1.0 || qEnvironmentVariableIsSet("QT_SCALE_FACTOR")) return;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QStringLiteral("2"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_filter=SurfaceTest.*:Form1Test.Speed*")});
    ASSERT_TRUE(child.waitForFinished(60000));
    const QByteArray out = child.readAll();
    EXPECT_EQ(child.exitCode(), 0) << out.toStdString();
    EXPECT_TRUE(out.contains("PASSED")) << out.toStdString();
}
