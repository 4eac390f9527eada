#include "qt/SurfaceWidget.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

namespace zz {

namespace {
// Half of an even board length at a ratio, in whole device pixels.
int Half(int length, qreal ratio) { return RoundAway(length / 2.0 * ratio); }
}  // namespace

SurfaceWidget::SurfaceWidget(QSize size, int border, QWidget* parent)
    : QWidget(parent), size_(size), border_(border)
{
    setFixedSize(size);
    // Everything on screen comes from the image: no background to erase.
    // The board is drawn by the client area under it, so it must let that
    // show.
    if (!isBoard()) setAttribute(Qt::WA_OpaquePaintEvent);
    followPixelRatio();
}

void SurfaceWidget::host(SurfaceWidget* board)
{
    board_ = board;
    board->host_ = this;
    // The pixel grid is mirrored about the board's centre from now on.
    image_ = QImage();
    followPixelRatio();
    update();
}

QColor SurfaceWidget::backColour() const
{
    if (back_) return *back_;
    return isBoard() ? palette().color(QPalette::Base) : QColor(Qt::white);
}

MirroredAxis SurfaceWidget::xAxis() const
{
    const int centre = board_ ? board_->x() + board_->width() / 2 : width() / 2;
    return {centre, ratio_};
}

MirroredAxis SurfaceWidget::yAxis() const
{
    const int centre = board_ ? board_->y() + board_->height() / 2 : height() / 2;
    return {centre, ratio_};
}

BoardAxis SurfaceWidget::boardAxis(int units, int pixels) const { return {units, 20, pixels}; }

QSize SurfaceWidget::imageSize(qreal ratio) const
{
    if (isBoard()) return {2 * Half(size_.width(), ratio), 2 * Half(size_.height(), ratio)};
    const MirroredAxis x{xAxis().centre, ratio}, y{yAxis().centre, ratio};
    return {x.Map(size_.width()), y.Map(size_.height())};
}

QPoint SurfaceWidget::innerOrigin() const
{
    return {Half(size_.width(), ratio_) - Half(size_.width() - 2 * border_, ratio_),
            Half(size_.height(), ratio_) - Half(size_.height() - 2 * border_, ratio_)};
}

QRect SurfaceWidget::deviceBox(int x1, int y1, int x2, int y2) const
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (!isBoard()) {
        const MirroredAxis x = xAxis(), y = yAxis();
        return QRect(QPoint(x.Map(left), y.Map(top)), QPoint(x.Map(right), y.Map(bottom)))
            .adjusted(0, 0, -1, -1);
    }
    const QPoint o = innerOrigin();
    const BoardAxis x = boardAxis(size_.width(), 2 * Half(size_.width() - 2 * border_, ratio_));
    const BoardAxis y = boardAxis(size_.height(), 2 * Half(size_.height() - 2 * border_, ratio_));
    return QRect(QPoint(x.Map(left), y.Map(top)), QPoint(x.Map(right), y.Map(bottom)))
        .adjusted(0, 0, -1, -1)
        .translated(o);
}

QPoint SurfaceWidget::boardOrigin() const
{
    if (!board_) return {};
    return {xAxis().Map(board_->x()), yAxis().Map(board_->y())};
}

void SurfaceWidget::followPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (!image_.isNull() && qFuzzyCompare(ratio, ratio_)) return;
    // First shown, or moved to a screen of another scale: keep the drawing,
    // at the new ratio.
    const QImage old = image_;
    ratio_ = ratio;
    image_ = QImage(imageSize(ratio), QImage::Format_RGB32);
    image_.fill(backColour());
    if (!old.isNull()) {
        QPainter p(&image_);
        p.drawImage(image_.rect(), old);
    }
    if (isBoard()) drawBorder();
}

void SurfaceWidget::drawBorder()
{
    const QRect all = image_.rect();
    const QRect inner(innerOrigin(), all.size() - 2 * QSize(innerOrigin().x(), innerOrigin().y()));
    fill(QRect(all.topLeft(), QPoint(all.right(), inner.top() - 1)), Qt::black);
    fill(QRect(QPoint(all.left(), inner.bottom() + 1), all.bottomRight()), Qt::black);
    fill(QRect(all.topLeft(), QPoint(inner.left() - 1, all.bottom())), Qt::black);
    fill(QRect(QPoint(inner.right() + 1, all.top()), all.bottomRight()), Qt::black);
}

void SurfaceWidget::touched(const QRect& deviceRect)
{
    if (deviceRect.isEmpty()) return;
    if (isBoard()) {
        if (host_) host_->touched(deviceRect.translated(host_->boardOrigin()));
        return;
    }
    const QRectF logical(deviceRect.x() / ratio_, deviceRect.y() / ratio_,
                         deviceRect.width() / ratio_, deviceRect.height() / ratio_);
    const QRect r = logical.toAlignedRect() & rect();
    if (r.isEmpty()) return;
    // Shown at the next pass of the event loop: a tick's cells all at once.
    if (pending_.isEmpty())
        QMetaObject::invokeMethod(this, &SurfaceWidget::present, Qt::QueuedConnection);
    pending_ += r;
}

void SurfaceWidget::present()
{
    const QRegion region = std::exchange(pending_, QRegion());
    // Sent already, by showBoard.
    if (region.isEmpty()) return;
    // What the window's controls changed before these cells (a button
    // locked as the round resumes) is on the screen first, as it was when
    // both went in one repaint.
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
    if (!putOnScreen(region)) update(region);
}

void SurfaceWidget::showBoard()
{
    if (!board_ || !board_->isVisible() || pending_.isEmpty()) return;
    QRegion now = pending_ & board_->geometry();
    // Qt paints a control lying over the board, at the pump: the cells
    // under it wait for that.
    for (const QObject* child : children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && w != board_ && !w->isWindow() && w->isVisible()) now -= w->geometry();
    }
    if (now.isEmpty()) return;
    if (putOnScreen(now) || paintOnScreen(now)) pending_ -= now;
}

// The window's backing store for a paint of our own: none while the
// window is not on the screen (hidden, minimised), nor where the client
// area has a native window of its own.
QBackingStore* SurfaceWidget::storeFor(const QRegion& inTop) const
{
    QWidget* top = window();
    QBackingStore* store = top->backingStore();
    const QWindow* handle = top->windowHandle();
    if (!store || !handle || !handle->isExposed() || !isVisible() || nativeParentWidget() != top)
        return nullptr;
    if (!QRect(QPoint(), store->size()).contains(inTop.boundingRect())) return nullptr;
    return store;
}

// The cells painted into the window's backing store as paintEvent would
// paint them, at any pixel ratio, and sent: the board repainted from its
// image, without a pass through the window's other widgets.
bool SurfaceWidget::paintOnScreen(const QRegion& region)
{
    const QPoint at = mapTo(window(), QPoint());
    const QRegion inTop = region.translated(at);
    QBackingStore* store = storeFor(inTop);
    if (!store) return false;
    store->beginPaint(inTop);
    {
        QPainter p(store->paintDevice());
        p.setClipRegion(inTop);
        p.translate(at);
        p.scale(1 / ratio_, 1 / ratio_);
        p.drawImage(QPoint(0, 0), image_);
        p.drawImage(boardOrigin(), board_->image_);
    }
    store->endPaint();
    store->flush(inTop, window()->windowHandle());
    return true;
}

// The touched cells go straight into the window's backing store and on to
// the screen: a repaint through the widgets (the walk over the form's
// controls, a painter begun, the images drawn) would cost a tick more than
// the cells themselves. Only where that is exact: one device pixel to a
// unit, the client area painted into its window's own store, and no
// control over the cells (else Qt repaints them as any widget).
bool SurfaceWidget::putOnScreen(const QRegion& region)
{
    QWidget* top = window();
    QWindow* handle = top->windowHandle();
    const QPoint at = mapTo(top, QPoint());
    const QRegion inTop = region.translated(at);
    QBackingStore* store = storeFor(inTop);
    if (!store || ratio_ != 1.0 || handle->devicePixelRatio() != 1.0) return false;
    for (const QObject* child : children()) {
        const auto* w = qobject_cast<const QWidget*>(child);
        if (w && w != board_ && !w->isWindow() && w->isVisible() &&
            region.intersects(w->geometry()))
            return false;
    }
    store->beginPaint(inTop);
    auto* device = store->paintDevice();
    auto* out = device->devType() == QInternal::Image ? static_cast<QImage*>(device) : nullptr;
    // Opaque pixels read the same as RGB32 and as premultiplied ARGB32.
    const bool copies = out && (out->format() == QImage::Format_RGB32 ||
                                out->format() == QImage::Format_ARGB32_Premultiplied);
    if (copies) {
        const auto copy = [&](const QImage& from, QPoint origin, const QRect& r) {
            const QRect box = QRect(origin, from.size()) & r;
            for (int y = box.top(); y <= box.bottom(); ++y)
                std::copy_n(
                    reinterpret_cast<const QRgb*>(from.constScanLine(y - origin.y())) +
                        (box.left() - origin.x()),
                    box.width(),
                    reinterpret_cast<QRgb*>(out->scanLine(at.y() + y)) + at.x() + box.left());
        };
        // The client area's picture, and the board's over it (alone where
        // it covers the cells, as a tick's cells are).
        const bool board = board_ && board_->isVisible();
        const QRect boardBox = board ? QRect(boardOrigin(), board_->image_.size()) : QRect();
        for (const QRect& r : region) {
            if (!boardBox.contains(r)) copy(image_, QPoint(), r);
            if (board) copy(board_->image_, boardOrigin(), r);
        }
    }
    store->endPaint();
    if (copies) store->flush(inTop, handle);
    return copies;
}

void SurfaceWidget::fill(const QRect& r, const QColor& c)
{
    // The game's colours are opaque: each pixel is set, a row at a time
    // (a painter on the image would cost more than the few cells a tick
    // fills).
    const QRect box = r & image_.rect();
    if (box.isEmpty()) return;
    const QRgb pixel = c.rgb();
    for (int y = box.top(); y <= box.bottom(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image_.scanLine(y));
        std::fill_n(row + box.left(), box.width(), pixel);
    }
}

void SurfaceWidget::fillBox(int x1, int y1, int x2, int y2, const QColor& c)
{
    followPixelRatio();
    const QRect r = deviceBox(x1, y1, x2, y2);
    fill(r, c);
    touched(r);
}

void SurfaceWidget::boxOutline(int x1, int y1, int x2, int y2, const QColor& c)
{
    const int left = std::min(x1, x2), right = std::max(x1, x2);
    const int top = std::min(y1, y2), bottom = std::max(y1, y2);
    if (left == right || top == bottom) return;
    followPixelRatio();
    fill(deviceBox(left, top, right, top + 1), c);
    fill(deviceBox(left, bottom - 1, right, bottom), c);
    fill(deviceBox(left, top, left + 1, bottom), c);
    fill(deviceBox(right - 1, top, right, bottom), c);
    touched(deviceBox(left, top, right, bottom));
}

void SurfaceWidget::drawPicture(const QImage& picture, int x, int y)
{
    followPixelRatio();
    const QSize units = picture.deviceIndependentSize().toSize();
    const QRect r = deviceBox(x, y, x + units.width(), y + units.height()) & image_.rect();
    // Hard edges: each pixel shows the picture's pixel under its centre.
    const QImage src = picture.convertToFormat(QImage::Format_RGB32);
    const QRect box = deviceBox(x, y, x + units.width(), y + units.height());
    for (int py = r.top(); py <= r.bottom(); ++py) {
        const int sy = static_cast<int>((py - box.top() + 0.5) * src.height() / box.height());
        for (int px = r.left(); px <= r.right(); ++px) {
            const int sx = static_cast<int>((px - box.left() + 0.5) * src.width() / box.width());
            image_.setPixel(px, py, src.pixel(sx, sy));
        }
    }
    touched(r);
}

void SurfaceWidget::clear()
{
    followPixelRatio();
    image_.fill(backColour());
    if (isBoard()) drawBorder();
    touched(image_.rect());
}

void SurfaceWidget::paintEvent(QPaintEvent*)
{
    // The client area shows the board, and follows its ratio as it does.
    if (isBoard() && host_) return;
    followPixelRatio();
    if (board_) board_->followPixelRatio();
    QPainter p(this);
    // Paint in device pixels: the images go on the screen one to one.
    p.setWorldTransform(QTransform::fromScale(1 / ratio_, 1 / ratio_));
    p.drawImage(QPoint(0, 0), image_);
    if (board_ && board_->isVisible()) p.drawImage(boardOrigin(), board_->image_);
}

}  // namespace zz
