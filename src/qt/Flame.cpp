#include "qt/Flame.h"

#include <QFile>
#include <cmath>

namespace zz {

namespace {
// Inside a teardrop whose round bottom is centred at (cx, cy) with radius r
// and whose tip rises to `tip`.
bool InDrop(double x, double y, double cx, double cy, double r, double tip)
{
    if (y >= cy) return std::hypot(x - cx, y - cy) <= r;
    if (y < tip) return false;
    const double half = r * (y - tip) / (cy - tip);
    return std::abs(x - cx) <= half;
}
}  // namespace

QImage PaintedFlame()
{
    QImage img(20, 20, QImage::Format_RGB32);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            const double px = x + 0.5, py = y + 0.5;
            QRgb c = qRgb(255, 255, 255);
            if (InDrop(px, py, 10, 12.5, 6.5, 1)) c = qRgb(220, 0, 0);
            if (InDrop(px, py, 10, 14, 3.5, 7)) c = qRgb(255, 230, 0);
            img.setPixel(x, y, c);
        }
    }
    return img;
}

QImage LoadFlame(qreal pixelRatio)
{
    QImage img;
    // Above 100 % a cell has more pixels than the small picture: the double
    // one gives them detail where the small one would only repeat pixels.
    for (const char* name :
         {pixelRatio > 1.0 ? kFlameResource2x : kFlameResource, kFlameResource}) {
        if (img.isNull() && QFile::exists(QString::fromLatin1(name)))
            img.load(QString::fromLatin1(name));
    }
    if (img.isNull()) return PaintedFlame();
    img = img.convertToFormat(QImage::Format_RGB32);
    // A larger picture is a sharper one for high-density screens.
    img.setDevicePixelRatio(img.width() / 20.0);
    return img;
}

}  // namespace zz
