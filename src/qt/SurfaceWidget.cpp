#include "qt/SurfaceWidget.h"

#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cstdlib>

namespace zz {

SurfaceWidget::SurfaceWidget(QSize size, int border, QWidget* parent)
    : QWidget(parent), size_(size), border_(border)
{
    setFixedSize(size + QSize(2 * border, 2 * border));
    // Everything on screen comes from the image: no background to erase.
    setAttribute(Qt::WA_OpaquePaintEvent);
    const qreal ratio = devicePixelRatioF();
    image_ = QImage((QSizeF(size) * ratio).toSize(), QImage::Format_RGB32);
    image_.setDevicePixelRatio(ratio);
    image_.fill(back_);
}

QRect SurfaceWidget::Box(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                 QSize(std::abs(x2 - x1), std::abs(y2 - y1)));
}

void SurfaceWidget::followPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (qFuzzyCompare(ratio, image_.devicePixelRatio())) return;
    // Moved to a screen of another scale: keep the drawing, at the new ratio.
    QImage sharper((QSizeF(size_) * ratio).toSize(), QImage::Format_RGB32);
    sharper.setDevicePixelRatio(ratio);
    QPainter p(&sharper);
    p.drawImage(QRect(QPoint(0, 0), size_), image_);
    p.end();
    image_ = sharper;
}

void SurfaceWidget::touched(const QRect& r) { update(r.translated(border_, border_) & rect()); }

void SurfaceWidget::fill(const QRect& r, const QColor& c)
{
    if (r.isEmpty()) return;
    followPixelRatio();
    QPainter p(&image_);
    p.fillRect(r, c);
}

void SurfaceWidget::fillBox(int x1, int y1, int x2, int y2, const QColor& c)
{
    const QRect r = Box(x1, y1, x2, y2);
    fill(r, c);
    touched(r);
}

void SurfaceWidget::boxOutline(int x1, int y1, int x2, int y2, const QColor& c)
{
    const QRect r = Box(x1, y1, x2, y2);
    if (r.isEmpty()) return;
    fill(QRect(r.left(), r.top(), r.width(), 1), c);
    fill(QRect(r.left(), r.bottom(), r.width(), 1), c);
    fill(QRect(r.left(), r.top(), 1, r.height()), c);
    fill(QRect(r.right(), r.top(), 1, r.height()), c);
    touched(r);
}

void SurfaceWidget::drawPicture(const QImage& picture, int x, int y)
{
    const QRect r(QPoint(x, y), picture.deviceIndependentSize().toSize());
    followPixelRatio();
    QPainter p(&image_);
    p.drawImage(r, picture);
    p.end();
    touched(r);
}

void SurfaceWidget::clear()
{
    followPixelRatio();
    image_.fill(back_);
    update();
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    followPixelRatio();
    QPainter p(this);
    if (border_ > 0) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        const QRect all = rect();
        p.drawRect(QRect(0, 0, all.width(), border_));
        p.drawRect(QRect(0, all.height() - border_, all.width(), border_));
        p.drawRect(QRect(0, 0, border_, all.height()));
        p.drawRect(QRect(all.width() - border_, 0, border_, all.height()));
    }
    p.drawImage(QPoint(border_, border_), image_);
}

}  // namespace zz
