#include "qt/KeysDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

#include "qt/KeyNames.h"
#include "qt/Language.h"
#include "qt/PlatformLog.h"
#include "qt/input/Gamepads.h"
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

// Whole sentences for each worm and way, in the order of the slots (blue's
// up, left, down, right, then green's): a sentence made of the headers
// reads as a list of words in every language.
constexpr const char* kListening[8] = {
    //: The player clicked blue's "up" in the keys dialog: the next key pressed steers the blue
    //: snake up. Escape gives up the choice.
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le bleu vers le haut. "
                      "Échap annule."),
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le bleu vers la gauche. "
                      "Échap annule."),
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le bleu vers le bas. "
                      "Échap annule."),
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le bleu vers la droite. "
                      "Échap annule."),
    //: The same for the green snake.
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le vert vers le haut. "
                      "Échap annule."),
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le vert vers la gauche. "
                      "Échap annule."),
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le vert vers le bas. "
                      "Échap annule."),
    QT_TRANSLATE_NOOP("zz",
                      "Appuie sur la nouvelle touche qui dirige le vert vers la droite. "
                      "Échap annule."),
};
constexpr const char* kSwapped[8] = {
    //: The key just chosen (%1, its name, such as "K") already steered the blue snake up: it
    //: now does what the key it replaces did, and the other way round.
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le bleu vers le haut : les deux touches sont "
                      "échangées."),
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le bleu vers la gauche : les deux touches sont "
                      "échangées."),
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le bleu vers le bas : les deux touches sont "
                      "échangées."),
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le bleu vers la droite : les deux touches sont "
                      "échangées."),
    //: The same for the green snake.
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le vert vers le haut : les deux touches sont "
                      "échangées."),
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le vert vers la gauche : les deux touches sont "
                      "échangées."),
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le vert vers le bas : les deux touches sont "
                      "échangées."),
    QT_TRANSLATE_NOOP("zz",
                      "%1 dirigeait déjà le vert vers la droite : les deux touches sont "
                      "échangées."),
};

// The keys a way refuses, with a word: Return and Escape, a modifier or
// lock key alone, a key that types nothing.
constexpr const char* kRefused[3] = {
    //: Return and Escape work the keys dialog (and Escape pauses a round): they are refused.
    QT_TRANSLATE_NOOP(
        "zz", "Entrée et Échap ne peuvent pas diriger un serpent. Choisis une autre touche."),
    //: Refused: Shift, Ctrl, Alt, AltGr, the Windows key, Caps Lock, Num Lock, Scroll Lock.
    QT_TRANSLATE_NOOP("zz",
                      "Une touche de modification ou de verrouillage (Maj, Ctrl, Alt, Verr. Maj…) "
                      "ne peut pas servir seule. Choisis une autre touche."),
    //: Refused: a key to which the keyboard's layout gives nothing to type.
    QT_TRANSLATE_NOOP("zz", "Cette touche ne tape rien sur ce clavier. Choisis une autre touche."),
};

QString Tr(const char* text) { return QCoreApplication::translate("zz", text); }
}  // namespace

namespace {
QString TroubleText(const PadReport& report)
{
    switch (report.trouble) {
        case PadTrouble::NotBuilt:
            //: Below the keys: the game was built without controller support.
            return Tr(QT_TRANSLATE_NOOP(
                "zz", "Cette version du jeu ne gère pas les manettes : seul le clavier dirige."));
        case PadTrouble::NoSdl:
            //: Below the keys: a controller is plugged in, but the library that reads
            //: controllers (SDL 2, Debian's package libsdl2-2.0-0) is not installed.
            return Tr(QT_TRANSLATE_NOOP(
                "zz",
                "Les manettes ne peuvent pas marcher : il manque SDL 2 (paquet libsdl2-2.0-0)."));
        case PadTrouble::OldSdl:
            //: Below the keys: the installed SDL 2 is older than the game needs.
            return Tr(QT_TRANSLATE_NOOP("zz",
                                        "Les manettes ne peuvent pas marcher : SDL 2 est trop "
                                        "ancien (il faut la version 2.24 ou plus récente)."));
        case PadTrouble::SdlFailed:
            //: Below the keys: SDL 2 is there but failed to start.
            return Tr(QT_TRANSLATE_NOOP(
                "zz", "Les manettes ne peuvent pas marcher : SDL 2 n'a pas pu démarrer."));
        case PadTrouble::NoSystem:
            //: Below the keys: the system refused the game what it needs to read controllers
            //: (a rare fault of the system, not of the player).
            return Tr(QT_TRANSLATE_NOOP(
                "zz",
                "Les manettes ne peuvent pas marcher : le système a refusé ce qu'il leur faut."));
        case PadTrouble::NotReadable:
            //: %1 is the controller's device file, such as /dev/input/js0; "input" is the name
            //: of the system's group, to keep as it is.
            return Tr(QT_TRANSLATE_NOOP("zz",
                                        "Une manette est branchée, mais tu n'as pas le droit de "
                                        "la lire (%1) : ton compte doit faire partie du groupe "
                                        "« input »."))
                .arg(QString::fromStdString(report.device));
        case PadTrouble::None:
            break;
    }
    return {};
}
}  // namespace

QString ControllersText(const PadReport& report)
{
    QStringList lines;
    if (QString trouble = TroubleText(report); !trouble.isEmpty()) lines << trouble;
    //: Below the keys: the name of the controller that steers the blue snake, as its maker
    //: calls it (such as "Xbox 360 Controller").
    if (!report.steering[0].empty())
        lines << Tr(QT_TRANSLATE_NOOP("zz", "Manette du bleu : %1"))
                     .arg(QString::fromStdString(report.steering[0]));
    if (!report.steering[1].empty())
        //: The same for the green snake.
        lines << Tr(QT_TRANSLATE_NOOP("zz", "Manette du vert : %1"))
                     .arg(QString::fromStdString(report.steering[1]));
    if (lines.isEmpty())
        //: Below the keys, when no controller is plugged in.
        lines << Tr(QT_TRANSLATE_NOOP("zz",
                                      "Aucune manette n'est branchée. La première que tu branches "
                                      "dirige le bleu, la deuxième le vert."));
    return lines.join(QLatin1Char('\n'));
}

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
    // Room for the longest word, so the window keeps its size whatever it
    // says (measured at the narrowest the label can be).
    status_->setMinimumWidth(status_->fontMetrics().averageCharWidth() * 44);
    QStringList words{Hint()};
    for (const char* text : kRefused) words << Tr(text);
    for (const char* text : kListening) words << Tr(text);
    for (const char* text : kSwapped) words << Tr(text).arg(QStringLiteral("W"));
    int tallest = 0;
    for (const QString& word : words)
        tallest = std::max(tallest, status_->fontMetrics()
                                        .boundingRect(QRect(0, 0, status_->minimumWidth(), 100000),
                                                      Qt::TextWordWrap, word)
                                        .height());
    status_->setMinimumHeight(tallest);

    // Which controllers steer, or why none can: the player who plugs one in
    // reads it here, in the game's window.
    pads_ = new QLabel;
    pads_->setObjectName(QStringLiteral("keysPads"));
    pads_->setWordWrap(true);
    pads_->setMinimumWidth(status_->minimumWidth());
    padsTimer_.setInterval(500);
    connect(&padsTimer_, &QTimer::timeout, this, &KeysDialog::SayPads);
    padsTimer_.start();
    SayPads();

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
    layout->addWidget(pads_);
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
    //: Below the keys, while no direction waits for its key.
    return QCoreApplication::translate(
        "zz",
        "Clique sur une direction, puis appuie sur la nouvelle touche. Échap met toujours en "
        "pause.");
}

void KeysDialog::SayPads()
{
    const Gamepads* pads = keys_.Pads();
    const QString text = ControllersText(pads ? pads->Report() : PadReport{});
    if (text != pads_->text()) pads_->setText(text);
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
    Say(Tr(kListening[slot]));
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
        Say(Tr(kRefused[0]));
        return;
    }
    if (IsModifier(key.key())) {
        Say(Tr(kRefused[1]));
        return;
    }
    if (code == 0 || (keys_.HasLiveKeys() && !keys_.HasKey(code))) {
        Say(Tr(kRefused[2]));
        return;
    }
    const auto swapped = places_.Bind(PlayerOf(slot), WayOf(slot), code);
    qCInfo(
        lcPlatform, "keys dialog: %s is key %d (%s)%s",
        SettingName(PlayerOf(slot), WayOf(slot)).c_str(), code, qPrintable(KeyName(keys_, code)),
        swapped ? (", swapped with " + SettingName(swapped->first, swapped->second)).c_str() : "");
    StopListening(swapped ? Tr(kSwapped[KeyPlaces::Slot(swapped->first, swapped->second)])
                                .arg(KeyName(keys_, code))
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
