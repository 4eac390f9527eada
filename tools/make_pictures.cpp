// Draws the game's pictures into resources/: the presentation picture (500 x 300
// and its 1000 x 600 double), the flame (20 x 20 and 40 x 40) and the window
// icons. Everything is drawn as vector shapes, so each size is drawn afresh
// rather than scaled from another. The line under the title's name is
// drawn in French and in the language of each catalogue, from the
// catalogue's translation of it.
// Usage: make_pictures <resources-dir> <translations-dir>
#include <QDir>
#include <QFile>
#include <QFont>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QVector>
#include <QXmlStreamReader>
#include <cstdio>
#include <utility>
#include <vector>

namespace {

using Cell = std::pair<int, int>;  // column 1..30, row 1..20

// The game's worm colours, as on the board.
const QColor kWormColour[9] = {QColor(0, 0, 0),    QColor(0, 0, 255),   QColor(0, 255, 0),
                               QColor(255, 0, 0),  QColor(255, 255, 0), QColor(255, 0, 255),
                               QColor(128, 64, 0), QColor(0, 255, 255), QColor(0, 128, 128)};

// The "Croix" terrain: a plus sign's outline, open at the ends of its arms, and
// four corner brackets.
bool IsCrossWall(int c, int r)
{
    const bool bracket = (r == 2 && (c <= 4 || c >= 27) && (c >= 2 && c <= 29)) ||
                         (r == 3 && (c == 2 || c == 29)) ||
                         (r == 19 && (c <= 4 || c >= 27) && (c >= 2 && c <= 29)) ||
                         ((r == 17 || r == 18) && (c == 2 || c == 29));
    const bool upright = (c == 13 || c == 18) && ((r >= 3 && r <= 8) || (r >= 13 && r <= 18));
    const bool bar = (r == 8 || r == 13) && ((c >= 3 && c <= 13) || (c >= 18 && c <= 28));
    return bracket || upright || bar;
}

// Worms on the title's board, head first; each cell touches the next.
struct Worm {
    int colour;
    std::vector<Cell> cells;
};

std::vector<Worm> TitleWorms()
{
    return {
        {1,
         {{15, 9},
          {15, 10},
          {15, 11},
          {16, 11},
          {16, 12},
          {16, 13},
          {16, 14},
          {15, 14},
          {15, 15},
          {15, 16},
          {16, 16},
          {16, 17},
          {17, 17},
          {17, 18},
          {17, 19},
          {18, 19},
          {19, 19},
          {20, 19},
          {21, 19}}},
        {2,
         {{10, 5}, {9, 5}, {8, 5}, {7, 5}, {7, 6}, {6, 6}, {5, 6}, {4, 6}, {4, 5}, {4, 4}, {4, 3}}},
        {3,
         {{22, 16},
          {23, 16},
          {24, 16},
          {25, 16},
          {25, 15},
          {25, 14},
          {24, 14},
          {23, 14},
          {22, 14},
          {21, 14},
          {20, 14}}},
        {4,
         {{24, 10},
          {25, 10},
          {26, 10},
          {26, 11},
          {27, 11},
          {28, 11},
          {29, 11},
          {29, 12},
          {29, 13},
          {29, 14}}},
        {5, {{21, 5}, {22, 5}, {23, 5}, {23, 6}, {24, 6}, {25, 6}, {26, 6}, {26, 5}, {26, 4}}},
        {6, {{7, 11}, {6, 11}, {5, 11}, {5, 10}, {4, 10}, {3, 10}, {3, 11}, {3, 12}}},
        {7, {{8, 16}, {8, 15}, {7, 15}, {6, 15}, {5, 15}, {5, 16}, {5, 17}}},
    };
}

// The flame, in a 20 x 20 box: a red flame with three tongues and a yellow core.
void PaintFlame(QPainter& p)
{
    QPainterPath outer;
    outer.moveTo(10, 19);
    outer.cubicTo(4.5, 19, 2.5, 15, 3.5, 11.5);
    outer.cubicTo(4.2, 9, 5.8, 8, 6, 5.5);  // left tongue
    outer.cubicTo(7.5, 7, 7.8, 8.5, 7.6, 10);
    outer.cubicTo(8.5, 7, 10, 4.5, 9.5, 1);  // tall middle tongue
    outer.cubicTo(12.5, 3.5, 13.5, 6.5, 13, 9.5);
    outer.cubicTo(14, 8.5, 14.5, 7, 14.8, 6);  // right tongue
    outer.cubicTo(17, 8.5, 17.4, 12, 16.6, 14.5);
    outer.cubicTo(15.8, 17.5, 13.5, 19, 10, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 20, 10));
    p.drawPath(outer);

    QPainterPath core;
    core.moveTo(10, 18);
    core.cubicTo(7, 18, 6.3, 15.5, 7, 13.5);
    core.cubicTo(7.6, 12, 8.8, 11, 9.5, 8.5);
    core.cubicTo(11.5, 10.5, 13.4, 12.5, 13.2, 15);
    core.cubicTo(13, 17, 11.8, 18, 10, 18);
    p.setBrush(QColor(255, 220, 0));
    p.drawPath(core);
}

QImage Flame(int scale)
{
    QImage img(20 * scale, 20 * scale, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    PaintFlame(p);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);  // 24-bit, no alpha
}

// A board cell in the game's own looks, cell size k.
void PaintBody(QPainter& p, QRectF r, QColor c, qreal line)
{
    p.fillRect(r, c);
    p.setPen(QPen(Qt::black, line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(line / 2, line / 2, -line / 2, -line / 2));
}

void PaintHead(QPainter& p, QRectF r, QColor c)
{
    p.fillRect(r, Qt::black);
    const qreal in = r.width() / 4;
    p.fillRect(r.adjusted(in, in, -in, -in), c);
}

void PaintTitle(QPainter& p, const QString& line)
{
    // Night-blue backdrop.
    QLinearGradient sky(0, 0, 0, 300);
    sky.setColorAt(0, QColor(18, 36, 84));
    sky.setColorAt(1, QColor(4, 8, 22));
    p.fillRect(QRectF(0, 0, 500, 300), sky);

    // The board: 30 x 20 cells of 8, in the game's frame.
    const qreal k = 8;
    const QPointF b(130, 119);
    const QRectF board(b, QSizeF(30 * k, 20 * k));
    p.fillRect(board.adjusted(-7, -7, 7, 7), QColor(235, 240, 255));
    p.fillRect(board.adjusted(-6, -6, 6, 6), Qt::black);
    p.fillRect(board.adjusted(-1, -1, 1, 1), Qt::white);
    p.fillRect(board, Qt::white);
    auto cell = [&](int c, int r) {
        return QRectF(b.x() + (c - 1) * k, b.y() + (r - 1) * k, k, k);
    };
    for (int c = 1; c <= 30; ++c)
        for (int r = 1; r <= 20; ++r)
            if (IsCrossWall(c, r)) p.fillRect(cell(c, r), Qt::black);
    for (const Worm& w : TitleWorms()) {
        for (std::size_t i = w.cells.size(); i-- > 1;)
            PaintBody(p, cell(w.cells[i].first, w.cells[i].second), kWormColour[w.colour], 1);
        PaintHead(p, cell(w.cells[0].first, w.cells[0].second), kWormColour[w.colour]);
    }
    {
        const QRectF f = cell(11, 17);
        p.save();
        p.translate(f.topLeft());
        p.scale(k / 20, k / 20);
        p.fillRect(QRectF(0, 0, 20, 20), Qt::white);
        PaintFlame(p);
        p.restore();
    }

    // The name, in large letters filled like the flame.
    QFont big("DejaVu Sans");
    big.setBold(true);
    big.setPixelSize(62);
    big.setLetterSpacing(QFont::AbsoluteSpacing, 1);
    QPainterPath name;
    name.addText(0, 0, big, "Zigzard 2");
    const QRectF nb = name.boundingRect();
    name.translate(250 - nb.center().x(), 60);  // baseline
    p.fillPath(name.translated(4, 4), QColor(0, 0, 0, 150));
    QLinearGradient fire(0, name.boundingRect().top(), 0, name.boundingRect().bottom());
    fire.setColorAt(0, QColor(255, 238, 90));
    fire.setColorAt(0.55, QColor(255, 150, 20));
    fire.setColorAt(1, QColor(225, 30, 15));
    p.setPen(QPen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fire);
    p.drawPath(name);

    // What it is and who made it.
    QFont small("DejaVu Sans");
    small.setPixelSize(15);
    p.setFont(small);
    p.setPen(QColor(215, 228, 255));
    p.drawText(QRectF(0, 78, 500, 24), Qt::AlignCenter, line);
}

// The line under the name, in French; the catalogues hold it in the other
// languages (the presentation window gives it as its description).
const QString kTitleLineFr =
    QString::fromUtf8("Jusqu'à huit serpents, un seul survivant \u2014 un jeu de Verdalon");

// A catalogue's translation of the French title line; empty when it has none.
QString TitleLineIn(const QString& catalogue)
{
    QFile file(catalogue);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source"))
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        else if (xml.name() == QLatin1String("translation") && source == kTitleLineFr)
            return xml.readElementText();
    }
    return {};
}

// The line must fit the picture with a margin on each side.
bool Fits(const QString& line)
{
    QFont small("DejaVu Sans");
    small.setPixelSize(15);
    return QFontMetricsF(small).horizontalAdvance(line) <= 480;
}

QImage Title(int scale, const QString& line)
{
    QImage img(500 * scale, 300 * scale, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(scale, scale);
    PaintTitle(p, line);
    p.end();
    return img.convertToFormat(QImage::Format_RGB888);
}

// The icon on a 32-unit grid: a board in its black frame, the blue worm bent
// into a zigzag, a short green worm and, where there is room, a flame.
void PaintIcon(QPainter& p, bool flame)
{
    p.fillRect(QRectF(0, 0, 32, 32), Qt::black);
    p.fillRect(QRectF(2, 2, 28, 28), Qt::white);

    auto worm = [&](const QPolygonF& line, QColor c) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(Qt::black, 6, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(line);
        p.setPen(QPen(c, 4, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.drawPolyline(line);
        // The head, as on the board: a black cell with the colour in its middle.
        const QPointF h = line.last();
        p.fillRect(QRectF(h.x() - 4, h.y() - 4, 8, 8), Qt::black);
        p.fillRect(QRectF(h.x() - 2, h.y() - 2, 4, 4), c);
    };
    worm(QPolygonF({{5, 7}, {15, 7}, {15, 15}, {7, 15}, {7, 24}, {16, 24}}), QColor(0, 0, 255));
    worm(QPolygonF({{25, 27}, {25, 19}}), QColor(0, 255, 0));

    if (flame) {
        p.save();
        p.translate(21, 3);
        p.scale(9.0 / 20, 9.0 / 20);
        PaintFlame(p);
        p.restore();
    }
}

// The sixteen colours of the classic palette.
QVector<QRgb> ClassicPalette()
{
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

QImage Icon(int size)
{
    QImage img(size, size, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const bool classic = size <= 32;  // small sizes: hard edges in sixteen colours
    p.setRenderHint(QPainter::Antialiasing, !classic);
    p.scale(size / 32.0, size / 32.0);
    PaintIcon(p, size >= 32);
    p.end();
    if (classic)
        return img.convertToFormat(QImage::Format_Indexed8, ClassicPalette(),
                                   Qt::ThresholdDither | Qt::AvoidDither);
    return img;
}

bool Save(const QImage& img, const QString& path)
{
    if (img.save(path)) {
        std::printf("%s %dx%d\n", qPrintable(path), img.width(), img.height());
        return true;
    }
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_pictures <resources-dir> <translations-dir>\n");
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    const QDir translations(QString::fromLocal8Bit(argv[2]));
    dir.mkpath("images");
    dir.mkpath("icons");
    bool ok = Save(Flame(1), dir.filePath("images/flame.png")) &&
              Save(Flame(2), dir.filePath("images/flame@2x.png")) &&
              Save(Title(1, kTitleLineFr), dir.filePath("images/title.png")) &&
              Save(Title(2, kTitleLineFr), dir.filePath("images/title@2x.png"));
    const QStringList catalogues =
        translations.entryList({QStringLiteral("zigzard2_*.ts")}, QDir::Files, QDir::Name);
    for (const QString& name : catalogues) {
        const QString language = name.mid(9, name.size() - 9 - 3);  // zigzard2_<language>.ts
        const QString line = TitleLineIn(translations.filePath(name));
        if (line.isEmpty() || line == kTitleLineFr || !Fits(line)) {
            std::fprintf(stderr, "%s: the title line is %s\n", qPrintable(name),
                         line.isEmpty()         ? "not translated"
                         : line == kTitleLineFr ? "still in French"
                                                : "too wide for the picture: shorten it");
            ok = false;
            continue;
        }
        ok = Save(Title(1, line), dir.filePath(QString("images/title_%1.png").arg(language))) &&
             Save(Title(2, line), dir.filePath(QString("images/title_%1@2x.png").arg(language))) &&
             ok;
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        ok = ok && Save(Icon(size), dir.filePath(QString("icons/zigzard2-%1.png").arg(size)));
    return ok ? 0 : 1;
}
