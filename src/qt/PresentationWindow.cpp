#include "qt/PresentationWindow.h"

#include <QCoreApplication>
#include <QFile>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QScreen>
#include <QStyle>

#include "qt/AppSetup.h"
#include "qt/Form1Window.h"
#include "qt/HeldKeys.h"
#include "qt/Language.h"

namespace zz {

namespace {
// The picture's line under the name is in the player's language where
// there is a picture for it: title_<language>.png beside the French
// title.png (every catalogue has one; the catalogue test sees to it).
QString TitlePicture(const QString& scale)
{
    const QString own = QStringLiteral(":/images/title_%1%2.png").arg(CurrentLanguage(), scale);
    return QFile::exists(own) ? own : QStringLiteral(":/images/title%1.png").arg(scale);
}
}  // namespace

PresentationWindow::PresentationWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      picture_(TitlePicture(QString())),
      picture2x_(TitlePicture(QStringLiteral("@2x")))
{
    setObjectName(QString::fromUtf8("formdébut"));
    setWindowTitle(QCoreApplication::translate("zz", "Présentation"));
    // The line drawn under the name, for whoever cannot read the picture;
    // the catalogues hold it, and make_pictures draws each title from them.
    setAccessibleName(QStringLiteral("Zigzard 2"));
    setAccessibleDescription(QCoreApplication::translate(
        "zz", "Jusqu'à huit serpents, un seul survivant — un jeu de Verdalon"));
    setFixedSize(500, 300);
    setCursor(Qt::PointingHandCursor);
    // It takes the keys that go on, as a click does.
    setFocusPolicy(Qt::StrongFocus);
    GuardHeldKeys();
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
}

void PresentationWindow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The double-size picture keeps the title sharp on a scaled screen. Ask
    // the device really drawn on (the window's backing store, or an image
    // when rendered), which carries the pixel ratio.
    const QPaintDevice* target = p.paintEngine() ? p.paintEngine()->paintDevice() : p.device();
    const bool scaled = (target ? target : p.device())->devicePixelRatioF() > 1.0;
    const QPixmap& picture = scaled && !picture2x_.isNull() ? picture2x_ : picture_;
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawPixmap(rect(), picture);
}

void PresentationWindow::mousePressEvent(QMouseEvent* event)
{
    pressed_ = true;
    event->accept();
}

// A click is a press and a release over the window, as anywhere else.
void PresentationWindow::mouseReleaseEvent(QMouseEvent* event)
{
    event->accept();
    if (pressed_ && rect().contains(event->position().toPoint())) Form_Click();
    pressed_ = false;
}

// Return, Enter, Space and Escape go on as a click does (a controller's A
// and Start press Return and Escape): the game needs no mouse.
void PresentationWindow::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
        case Qt::Key_Escape:
            event->accept();
            if (!event->isAutoRepeat()) Form_Click();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void PresentationWindow::Form_Click()
{
    if (clicked_) return;  // a second click queued behind the first opens nothing more
    clicked_ = true;
    auto* form1 = new Form1Window;  // loading it runs its Form_Load
    form1->show();
    form1->raise();
    form1->activateWindow();
    hide();
    emit form1Shown(form1);
    deleteLater();
}

}  // namespace zz
