#include "qt/KeysDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>

#include "qt/KeyNames.h"
#include "qt/Language.h"
#include "qt/PlatformLog.h"
#include "qt/input/KeyState.h"

namespace zz {

namespace {

bool IsModifier(int key)
{
    switch (key) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Meta:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_CapsLock:
        case Qt::Key_NumLock:
        case Qt::Key_ScrollLock:
        case Qt::Key_Super_L:
        case Qt::Key_Super_R:
        case Qt::Key_Hyper_L:
        case Qt::Key_Hyper_R:
        case Qt::Key_Mode_switch:
            return true;
        default:
            return false;
    }
}

Player PlayerOf(std::size_t slot) { return slot < 4 ? Player::Blue : Player::Green; }
Way WayOf(std::size_t slot) { return kWays[slot % 4]; }
}  // namespace

KeysDialog::KeysDialog(KeyState& keys, QWidget* parent)
    : QDialog(parent), keys_(keys), places_(keys.Places())
{
    setObjectName(QStringLiteral("keysDialog"));
    setWindowTitle(QCoreApplication::translate("zz", "Touches"));
    auto* grid = new QGridLayout;
    for (Player p : kPlayers) {
        auto* head = new QLabel(PlayerText(p));
        head->setAlignment(Qt::AlignCenter);
        grid->addWidget(head, 0, p == Player::Blue ? 1 : 2);
    }
    for (Way w : kWays) {
        const int row = 1 + static_cast<int>(w);
        grid->addWidget(new QLabel(WayText(w)), row, 0);
        for (Player p : kPlayers) {
            const std::size_t slot = KeyPlaces::Slot(p, w);
            auto* button = new QPushButton;
            button->setObjectName(QString::fromStdString(SettingName(p, w)));
            button->setMinimumWidth(button->fontMetrics().horizontalAdvance(QLatin1Char('M')) * 8);
            connect(button, &QPushButton::clicked, this, [this, slot] { Listen(slot); });
            grid->addWidget(button, row, p == Player::Blue ? 1 : 2);
            buttons_[slot] = button;
        }
    }
    status_ = new QLabel;
    status_->setObjectName(QStringLiteral("keysStatus"));
    status_->setWordWrap(true);
    // Room for the longest word in two lines, so the window keeps its size.
    status_->setMinimumWidth(status_->fontMetrics().averageCharWidth() * 44);
    status_->setMinimumHeight(status_->fontMetrics().lineSpacing() * 3);

    notKept_ = new QLabel;
    notKept_->setObjectName(QStringLiteral("keysNotKept"));
    notKept_->setWordWrap(true);
    notKept_->setMinimumWidth(status_->minimumWidth());
    notKept_->hide();

    auto* buttons = new QDialogButtonBox;
    QPushButton* ok = buttons->addButton(OkText(), QDialogButtonBox::AcceptRole);
    buttons->addButton(QCoreApplication::translate("zz", "Annuler"), QDialogButtonBox::RejectRole);
    QPushButton* defaults = buttons->addButton(QCoreApplication::translate("zz", "Par défaut"),
                                               QDialogButtonBox::ResetRole);
    ok->setObjectName(QStringLiteral("keysOk"));
    defaults->setObjectName(QStringLiteral("keysDefaults"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(defaults, &QPushButton::clicked, this, [this] {
        places_ = KeyPlaces::Defaults();
        StopListening(Hint());
        Rename();
    });
    for (QPushButton* b : buttons_) b->setAutoDefault(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(grid);
    layout->addWidget(status_);
    layout->addWidget(notKept_);
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    // Tab goes row by row, blue then green, then the dialog's buttons.
    QWidget* previous = nullptr;
    for (QWidget* w : {static_cast<QWidget*>(buttons_[0]), static_cast<QWidget*>(buttons_[4]),
                       static_cast<QWidget*>(buttons_[1]), static_cast<QWidget*>(buttons_[5]),
                       static_cast<QWidget*>(buttons_[2]), static_cast<QWidget*>(buttons_[6]),
                       static_cast<QWidget*>(buttons_[3]), static_cast<QWidget*>(buttons_[7]),
                       static_cast<QWidget*>(defaults), static_cast<QWidget*>(ok)}) {
        if (previous) setTabOrder(previous, w);
        previous = w;
    }

    Rename();
    Say(Hint());
    buttons_[0]->setFocus();
    // Keys reach the dialog's window before any of its buttons: a key meant
    // for a way never presses a button.
    qApp->installEventFilter(this);
}

KeysDialog::~KeysDialog()
{
    if (qApp) qApp->removeEventFilter(this);
}

void KeysDialog::SayNotKept(const QString& why)
{
    notKept_->setText(why);
    notKept_->setVisible(!why.isEmpty());
    qCInfo(lcPlatform, "keys dialog: says \"%s\"", qPrintable(why));
}

void KeysDialog::accept()
{
    const QString why = keeper_ ? keeper_(places_) : QString();
    // Said once: OK again closes the dialog, the keys serving until the
    // game ends.
    if (!why.isEmpty() && (notKept_->isHidden() || why != notKept_->text())) {
        SayNotKept(why);
        return;
    }
    QDialog::accept();
}

QString KeysDialog::Hint() const
{
    return QCoreApplication::translate(
        "zz",
        "Cliquez sur une direction, puis appuyez sur sa touche. Échap met toujours en "
        "pause.");
}

void KeysDialog::Say(const QString& word)
{
    status_->setText(word);
    qCInfo(lcPlatform, "keys dialog: says \"%s\"", qPrintable(word));
}

void KeysDialog::Rename()
{
    for (std::size_t slot = 0; slot < buttons_.size(); ++slot)
        buttons_[slot]->setText(listening_ == slot ? QStringLiteral("…")
                                                   : KeyName(keys_, places_.code[slot]));
}

void KeysDialog::Listen(std::size_t slot)
{
    listening_ = slot;
    qCInfo(lcPlatform, "keys dialog: %s listens for its key",
           SettingName(PlayerOf(slot), WayOf(slot)).c_str());
    Rename();
    Say(QCoreApplication::translate("zz", "Appuyez sur la nouvelle touche : %1, %2. Échap annule.")
            .arg(PlayerText(PlayerOf(slot)), WayText(WayOf(slot))));
}

void KeysDialog::StopListening(const QString& word)
{
    listening_.reset();
    Rename();
    Say(word);
}

void KeysDialog::Take(const QKeyEvent& key, int code)
{
    const std::size_t slot = *listening_;
    if (key.key() == Qt::Key_Escape || code == place::Escape) {
        StopListening(Hint());
        return;
    }
    if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter || code == place::Return ||
        code == place::KeypadEnter) {
        Say(QCoreApplication::translate(
            "zz", "Entrée et Échap servent à cette fenêtre. Choisissez une autre touche."));
        return;
    }
    if (IsModifier(key.key())) {
        Say(QCoreApplication::translate(
            "zz",
            "Une touche de modification seule ne peut pas servir. Choisissez une autre "
            "touche."));
        return;
    }
    if (code == 0 || (keys_.HasLiveKeys() && !keys_.HasKey(code))) {
        Say(QCoreApplication::translate(
            "zz", "Cette touche ne tape rien sur ce clavier. Choisissez une autre touche."));
        return;
    }
    const auto swapped = places_.Bind(PlayerOf(slot), WayOf(slot), code);
    qCInfo(
        lcPlatform, "keys dialog: %s is key %d (%s)%s",
        SettingName(PlayerOf(slot), WayOf(slot)).c_str(), code, qPrintable(KeyName(keys_, code)),
        swapped ? (", swapped with " + SettingName(swapped->first, swapped->second)).c_str() : "");
    StopListening(swapped ? QCoreApplication::translate(
                                "zz", "%1 servait déjà (%2, %3) : les deux touches sont échangées.")
                                .arg(KeyName(keys_, code), PlayerText(swapped->first),
                                     WayText(swapped->second))
                          : Hint());
    buttons_[slot]->setFocus();
}

bool KeysDialog::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Each key once, where it first reaches this dialog: at its window.
    if ((type != QEvent::KeyPress && type != QEvent::KeyRelease) || watched != windowHandle())
        return false;
    const auto& key = static_cast<const QKeyEvent&>(*event);
    const int code = PlaceOfKeyEvent(key);
    const int held = code != 0 ? code : -key.key();
    if (type == QEvent::KeyRelease) {
        if (!key.isAutoRepeat()) down_.erase(held);
        return listening_.has_value();
    }
    // A key held since before (the one that opened the way, one just bound)
    // binds nothing and presses nothing while it repeats.
    const bool repeat = key.isAutoRepeat() || down_.count(held) > 0;
    down_.insert(held);
    if (!listening_) return repeat && code != 0 && key.key() != Qt::Key_Tab;
    if (!repeat) Take(key, code);
    return true;
}

}  // namespace zz
