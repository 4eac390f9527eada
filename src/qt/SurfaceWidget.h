// A drawing surface that keeps what is drawn on it: every drawing goes into
// an off-screen image at the screen's pixel ratio (crisp at 200 %), and the
// widget repaints from that image. A change asks for a repaint of the
// touched rectangle only.
#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace zz {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    // `size` is the drawing area in pixels; `border` a flat frame of that
    // many pixels just outside it.
    SurfaceWidget(QSize size, int border, QWidget* parent = nullptr);

    QSize drawingSize() const { return size_; }
    int border() const { return border_; }

    void setBackColour(const QColor& c) { back_ = c; }
    QColor backColour() const { return back_; }

    // Pixels x1 <= x < x2, y1 <= y < y2 (the corners in either order).
    void fillBox(int x1, int y1, int x2, int y2, const QColor& c);
    // The one-pixel rim of that same area.
    void boxOutline(int x1, int y1, int x2, int y2, const QColor& c);
    void drawPicture(const QImage& picture, int x, int y);
    void clear();

    // The retained drawing, for tests.
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    static QRect Box(int x1, int y1, int x2, int y2);
    void fill(const QRect& r, const QColor& c);
    void touched(const QRect& r);
    void followPixelRatio();

    QSize size_;
    int border_;
    QColor back_ = Qt::white;
    QImage image_;
};

}  // namespace zz
