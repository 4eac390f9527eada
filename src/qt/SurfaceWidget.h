// A drawing surface that keeps what is drawn on it: every drawing goes into
// an off-screen image in the screen's device pixels, and the window repaints
// from that image. The touched rectangles alone go to the screen, at the
// next pass of the event loop, copied from the image into the window's
// backing store where that is exact (see putOnScreen), else repainted; a
// round's moves go at once, without that pass (showBoard).
//
// Two kinds: a window's client area, where a drawing unit is a logical
// pixel, and the board, a child of the client area with a flat border, whose
// drawing units are spread over the pixels inside that border. The client
// area shows the board as part of its own picture, so that the frame drawn
// around the board and the board's border share one pixel grid (see
// PixelGrid.h) and come out whole and alike on all four sides at any scale.
#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <optional>

#include "qt/PixelGrid.h"

namespace zz {

class SurfaceWidget : public QWidget {
    Q_OBJECT
public:
    // `size`: the surface's logical size, which is also its size in drawing
    // units. `border`: a flat black border of that many logical pixels
    // inside that size (the board's), or 0 (a client area).
    SurfaceWidget(QSize size, int border, QWidget* parent = nullptr);

    // Makes this client area show `board`, one of its children, as part of
    // its own picture.
    void host(SurfaceWidget* board);

    QSize drawingSize() const { return size_; }
    int border() const { return border_; }

    // Set by the game; until then a client area is white and the board has
    // the desktop's window-background colour (white on a standard desktop).
    void setBackColour(const QColor& c) { back_ = c; }
    QColor backColour() const;

    // Units x1 <= x < x2, y1 <= y < y2 (the corners in either order).
    void fillBox(int x1, int y1, int x2, int y2, const QColor& c);
    // The one-unit rim of that same area.
    void boxOutline(int x1, int y1, int x2, int y2, const QColor& c);
    void drawPicture(const QImage& picture, int x, int y);
    void clear();

    // A client area's touched board cells go to the screen now, from the
    // board's image, without waiting for the event loop and without
    // repainting any other widget; what cannot go (the window not on the
    // screen, a control over a cell) waits for the next pass as before.
    void showBoard();

    // The retained drawing in device pixels (the board's with its border),
    // and where a box of units lies in it; for tests.
    const QImage& image() const { return image_; }
    QRect deviceBox(int x1, int y1, int x2, int y2) const;
    // Where the hosted board's image lies in this client area's image.
    QPoint boardOrigin() const;
    // The pixel ratio the image is drawn at.
    qreal ratio() const { return ratio_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool isBoard() const { return border_ > 0; }
    MirroredAxis xAxis() const;
    MirroredAxis yAxis() const;
    BoardAxis boardAxis(int units, int pixels) const;
    QSize imageSize(qreal ratio) const;
    QPoint innerOrigin() const;  // the board's drawing area in its image
    void followPixelRatio();
    void drawBorder();
    void fill(const QRect& r, const QColor& c);
    void touched(const QRect& deviceRect);
    void present();
    bool putOnScreen(const QRegion& region);
    bool paintOnScreen(const QRegion& region);
    QBackingStore* storeFor(const QRegion& inTop) const;

    QSize size_;
    int border_;
    std::optional<QColor> back_;
    qreal ratio_ = 1;
    QImage image_;
    QPointer<SurfaceWidget> board_;  // a client area's board
    QPointer<SurfaceWidget> host_;   // the board's client area
    QRegion pending_;                // touched, not yet on the screen (logical)
};

}  // namespace zz
