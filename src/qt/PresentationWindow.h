// The presentation window, formdébut: the title picture, borderless, and
// nothing else. A click on it (or Return, Space, Escape) opens the main
// window and closes it for good.
#pragma once

#include <QPixmap>
#include <QWidget>

namespace zz {

class PresentationWindow : public QWidget {
    Q_OBJECT
public:
    explicit PresentationWindow(QWidget* parent = nullptr);

signals:
    // Emitted with the main window the click has just shown.
    void form1Shown(QWidget* form1);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Click();

    QPixmap picture_;    // 500 x 300
    QPixmap picture2x_;  // 1000 x 600, for screens of more than one pixel per unit
    bool pressed_ = false;
    bool clicked_ = false;
};

}  // namespace zz
