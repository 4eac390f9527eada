// The speed bar: a horizontal scroll bar that shows a focus mark when the
// keyboard brings it the focus, as the buttons and boxes beside it do.
// Fusion, the game's usual style, draws none on a scroll bar, so a player
// steering with Tab alone would not see where they are.
#pragma once

#include <QScrollBar>

namespace zz {

class SpeedBar : public QScrollBar {
    Q_OBJECT
public:
    explicit SpeedBar(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace zz
