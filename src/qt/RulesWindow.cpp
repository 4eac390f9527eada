#include "qt/RulesWindow.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>

#include "qt/AppSetup.h"
#include "qt/Language.h"
#include "shell/RulesText.h"

namespace zz {

namespace {
// Every program that has the windows has the pictures too (the flame the
// services load included), without having to ask for them.
[[maybe_unused]] const bool kResourcesReady = (InitResources(), true);
}  // namespace

QPointer<RulesWindow> RulesWindow::loaded_;

RulesWindow::RulesWindow(QWidget* parent)
    : QWidget(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName("Form2");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("zz", "Règles"));
    setFixedSize(584, 435);

    Label1 = new QLabel(this);
    Label1->setObjectName("Label1");
    Label1->setGeometry(32, 8, 513, 409);
    // Arial where there is one; Liberation Sans has the same metrics.
    QFont font;
    font.setFamilies({"Arial", "Liberation Sans"});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(9.75);
    font.setWeight(QFont::Normal);
    font.setItalic(false);
    Label1->setFont(font);
    Label1->setTextFormat(Qt::PlainText);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label1->setWordWrap(true);

    if (const QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(),
                                        screen->availableGeometry()));
    Form_Load();
}

void RulesWindow::Form_Load()
{
    // The text keeps its carriage returns; the label breaks lines on '\n'.
    QString text = GameText(kRulesText);
    text.replace(QChar('\r'), QChar('\n'));
    Label1->setText(text);
}

// Escape closes it, as it closes a dialog (a controller's B and Start
// press Escape).
void RulesWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        event->accept();
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void RulesWindow::closeEvent(QCloseEvent* event)
{
    // Unloaded from now on, although Qt deletes it only later: a "Règles"
    // chosen in between must build a new window, not show this one.
    if (loaded_ == this) loaded_ = nullptr;
    event->accept();
}

void ShowRulesWindow()
{
    if (!RulesWindow::loaded_) RulesWindow::loaded_ = new RulesWindow;
    RulesWindow* w = RulesWindow::loaded_;
    w->show();
    w->raise();
    w->activateWindow();
}

}  // namespace zz
