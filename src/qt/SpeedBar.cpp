#include "qt/SpeedBar.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace zz {

SpeedBar::SpeedBar(QWidget* parent) : QScrollBar(Qt::Horizontal, parent) {}

void SpeedBar::paintEvent(QPaintEvent* event)
{
    QScrollBar::paintEvent(event);
    if (!hasFocus()) return;
    // The style's own focus frame, as on the check boxes: like theirs it
    // shows when the focus came by the keyboard (the style reads that from
    // the option's state), not after a click.
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(QPalette::Window);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

}  // namespace zz
