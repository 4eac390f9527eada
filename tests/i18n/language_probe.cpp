// Starts the game's windows in the language the environment chooses, as the
// program does, and prints every text a player reads in them, one
// "where: text" a line: the controls and menus of the main window, the
// captions the game sets during a round, the rules window, the
// presentation's title, the leaving dialog with its buttons and a box
// completed with a number, and the titles of a round's outcome box. A caption
// wider than its control, or a menu with one access key twice, adds a line
// that starts with "CUT" or "KEY". Lines starting with "FONT" give the size
// the main window's font comes down to on this desktop's font and on a few
// common ones, for comparing a language with French.
// Usage: zz_language_probe (with LANG, LANGUAGE, QT_SCALE_FACTOR ... set)
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QTimer>
#include <cstdio>
#include <map>
#include <utility>

#include "FreshSettings.h"
#include "platform/Controls.h"
#include "platform/Texts.h"
#include "qt/CaptionLabel.h"
#include "qt/Form1Window.h"
#include "qt/KeyNames.h"
#include "qt/KeysDialog.h"
#include "qt/Language.h"
#include "qt/PresentationWindow.h"
#include "qt/QtWindowServices.h"
#include "qt/RulesWindow.h"

using namespace zz;

namespace {

void Say(const QString& where, const QString& text)
{
    QString shown = text;
    shown.replace(QLatin1Char('\n'), QLatin1String("\\n"));
    std::printf("%s: %s\n", qPrintable(where), qPrintable(shown));
}

void Cut(const QString& where, const QString& text, int need, int room)
{
    std::printf("CUT %s: \"%s\" needs %d pixels, has %d\n", qPrintable(where), qPrintable(text),
                need, room);
}

// A label's text, wrapped as the label wraps it, must fit the label; a
// caption spread over its label needs its words side by side, a space
// apart at the least.
void CheckLabel(const QString& where, const QLabel* label)
{
    const QString text = label->text();
    const QFontMetrics fm(label->font());
    const QRect room = label->contentsRect();
    if (text.trimmed().contains(QLatin1String("  "))) {
        const QStringList words = text.simplified().split(QLatin1Char(' '));
        const int need = fm.horizontalAdvance(words.join(QLatin1Char(' ')));
        if (need > room.width()) Cut(where, text, need, room.width());
        return;
    }
    const QRect need = fm.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, text);
    if (need.width() > room.width() || need.height() > room.height())
        Cut(where, text, need.height() > room.height() ? need.height() : need.width(),
            need.height() > room.height() ? room.height() : room.width());
}

// A button's caption must fit the room its style leaves beside the
// indicator or inside the bevel.
void CheckButton(const QString& where, const QAbstractButton* button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    if (qobject_cast<const QCheckBox*>(button)) contents = QStyle::SE_CheckBoxContents;
    if (qobject_cast<const QRadioButton*>(button)) contents = QStyle::SE_RadioButtonContents;
    const int room = button->style()->subElementRect(contents, &option, button).width();
    const int need = button->fontMetrics().horizontalAdvance(
        QString(button->text()).remove(QRegularExpression(QStringLiteral("&(?!&)"))));
    if (need > room) Cut(where, button->text(), need, room);
}

FreshSettings* settings = nullptr;

// The main window, loaded on a desktop whose font is DESKTOP, steps its font
// down until every caption fits: the size it keeps, with the captions that
// hold it there, goes on a line of its own ("FONT ...").
void SayFont(const QString& what, const QFont& desktop)
{
    const QFont saved = QApplication::font();
    QApplication::setFont(desktop);
    {
        settings->Renew();  // each window a start of its own
        Form1Window window;
        QFont font = window.centralWidget()->font();
        const qreal size = font.pointSizeF();
        QString held;
        if (size + Form1Window::kFontStep <= desktop.pointSizeF()) {
            font.setPointSizeF(size + Form1Window::kFontStep);
            QStringList wide;
            for (const QString& name : window.CaptionsTooWide(font)) {
                const auto* w = window.findChild<QWidget*>(name);
                const auto* label = qobject_cast<const QLabel*>(w);
                const auto* button = qobject_cast<const QAbstractButton*>(w);
                wide << QStringLiteral("%1 \"%2\"")
                            .arg(name, label    ? label->text()
                                       : button ? button->text()
                                                : QString());
            }
            held = QStringLiteral(" (too wide a step up: %1)").arg(wide.join(QLatin1String(", ")));
        }
        std::printf("FONT %s: %g%s\n", qPrintable(what), size, qPrintable(held));
    }
    QApplication::setFont(saved);
}

void CheckAccessKeys(const QString& where, const QList<QAction*>& actions)
{
    std::map<QChar, QString> seen;
    for (const QAction* a : actions) {
        const QString text = a->text();
        for (qsizetype i = 0; i + 1 < text.size(); ++i) {
            if (text[i] != QLatin1Char('&')) continue;
            if (text[i + 1] == QLatin1Char('&')) {
                ++i;
                continue;
            }
            const QChar key = text[i + 1].toLower();
            if (seen.count(key))
                std::printf("KEY %s: \"%s\" and \"%s\" share the access key %s\n",
                            qPrintable(where), qPrintable(seen[key]), qPrintable(text),
                            qPrintable(QString(key)));
            seen[key] = text;
            break;
        }
    }
}

void CheckMenu(const QMenu* menu)
{
    CheckAccessKeys(menu->objectName(), menu->actions());
    for (const QAction* a : menu->actions())
        if (a->menu()) CheckMenu(a->menu());
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never the player's settings: their chosen keys would change the texts.
    FreshSettings fresh;
    settings = &fresh;
    QApplication app(argc, argv);
    std::printf("language: %s\n", qPrintable(InstallLanguage(QLocale().uiLanguages())));

    {
        PresentationWindow presentation;
        Say(QStringLiteral("presentation title"), presentation.windowTitle());
        Say(QStringLiteral("presentation picture"), presentation.accessibleDescription());
    }

    // The font each desktop font gives the main window, and the captions
    // that keep it from the next size up.
    SayFont(QStringLiteral("desktop"), QApplication::font());
    for (const char* family : {"DejaVu Sans", "Liberation Sans"})
        for (qreal size : {9.0, 10.0, 11.0, 12.0}) {
            QFont desktop(QString::fromLatin1(family));
            desktop.setPointSizeF(size);
            SayFont(QStringLiteral("%1 %2").arg(QLatin1String(family)).arg(size), desktop);
        }

    fresh.Renew();
    Form1Window form;
    form.show();
    QApplication::processEvents();
    QtWindowServices& ws = form.services();

    for (const CtlSpec& place : kControls) {
        const QString where = QString::fromUtf8(place.name.data(), place.name.size());
        if (place.kind == CtlKind::Menu) {
            QAction* a = ws.Action(place.id);
            Say(where, a->text());
            if (place.parent == Ctl::Count) {
                const QRect at = form.menuBar()->actionGeometry(a);
                if (at.isEmpty() || !form.menuBar()->rect().contains(at))
                    Cut(where, a->text(), at.right(), form.menuBar()->width());
            }
        } else if (place.kind == CtlKind::MenuItem) {
            Say(where, ws.Action(place.id)->text());
        } else if (auto* label = qobject_cast<QLabel*>(ws.Widget(place.id))) {
            if (label->text().isEmpty()) continue;
            Say(where, label->text());
            CheckLabel(where, label);
        } else if (auto* button = qobject_cast<QAbstractButton*>(ws.Widget(place.id))) {
            Say(where, button->text());
            CheckButton(where, button);
        }
    }
    CheckAccessKeys(QStringLiteral("menu bar"), form.menuBar()->actions());
    for (const QAction* a : form.menuBar()->actions()) CheckMenu(a->menu());

    // The keys dialog, and the captions of keys a player chose.
    QAction* keysItem = form.findChild<QAction*>(QStringLiteral("mnukeys"));
    Say(QStringLiteral("mnukeys"), keysItem->text());
    keysItem->trigger();
    if (auto* dialog = form.findChild<KeysDialog*>()) {
        QApplication::processEvents();
        Say(QStringLiteral("keys title"), dialog->windowTitle());
        QStringList words;
        // What it shows: a word kept for when the settings cannot be kept
        // is hidden.
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            if (!label->isHidden()) words << label->text();
        Say(QStringLiteral("keys words"), words.join(QLatin1String(" | ")));
        QStringList buttons;
        for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
            buttons << button->text();
            CheckButton(QStringLiteral("keys button"), button);
        }
        Say(QStringLiteral("keys buttons"), buttons.join(QLatin1String(" | ")));
        // A way waiting for its key says so in a sentence of its own.
        dialog
            ->findChild<QPushButton*>(
                QString::fromStdString(SettingName(Player::Green, Way::Right)))
            ->click();
        const auto* status = dialog->findChild<QLabel*>(QStringLiteral("keysStatus"));
        Say(QStringLiteral("keys listening"), status->text());
        CheckLabel(QStringLiteral("keys listening"), status);
        dialog->reject();
    }
    KeyPlaces chosen = KeyPlaces::Defaults();
    for (auto [way, place] :
         {std::pair{Way::Up, 31}, {Way::Left, 44}, {Way::Down, 45}, {Way::Right, 46}})
        chosen.Set(Player::Blue, way, place);  // I, J, K and L
    ws.Keys().SetPlaces(chosen);
    for (Ctl c : {Ctl::Label5, Ctl::Label6}) {
        const QString where = c == Ctl::Label5 ? QStringLiteral("Label5 chosen keys")
                                               : QStringLiteral("Label6 chosen keys");
        auto* label = qobject_cast<QLabel*>(ws.Widget(c));
        Say(where, label->text());
        CheckLabel(where, label);
    }
    ws.Keys().SetPlaces(KeyPlaces::Defaults());

    // The captions the game sets as it goes, at their widest.
    ws.SetCaption(Ctl::Command1, "Reprendre");
    Say(QStringLiteral("Command1 paused"),
        qobject_cast<QAbstractButton*>(ws.Widget(Ctl::Command1))->text());
    CheckButton(QStringLiteral("Command1 paused"),
                qobject_cast<QAbstractButton*>(ws.Widget(Ctl::Command1)));
    for (int lives : {0, 1, 4}) {
        const QString where = QStringLiteral("Label1 lives %1").arg(lives);
        ws.SetVisible(Ctl::Label1, true);
        ws.SetCaption(Ctl::Label1, WithNumber(lives >= 2 ? kLivesLeftMany : kLivesLeftOne, lives));
        auto* label = qobject_cast<QLabel*>(ws.Widget(Ctl::Label1));
        Say(where, label->text());
        CheckLabel(where, label);
    }

    ShowRulesWindow();
    RulesWindow* rules = RulesWindow::Loaded();
    Say(QStringLiteral("rules title"), rules->windowTitle());
    Say(QStringLiteral("rules first line"),
        rules->label1()->text().section(QLatin1Char('\n'), 0, 0));
    CheckLabel(QStringLiteral("rules"), rules->label1());
    rules->close();

    // The leaving dialog, answered No, and the box that follows.
    int boxes = 0;
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        const QString where = QStringLiteral("box %1").arg(++boxes);
        Say(where + QStringLiteral(" title"), box->windowTitle());
        Say(where + QStringLiteral(" text"), box->text());
        QStringList buttons;
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        buttons.sort();
        Say(where + QStringLiteral(" buttons"), buttons.join(QLatin1String(" | ")));
        if (QAbstractButton* yes = box->button(QMessageBox::Yes))
            Say(where + QStringLiteral(" yes"), yes->text());
        box->button(box->buttons().size() == 2 ? QMessageBox::No : QMessageBox::Ok)->click();
    });
    answer.start(10);
    form.close();
    // A box whose text the game completes with a number.
    ws.MessageBox(WithNumber(kNextLevel, 3), "Passage de niveau :", MsgIcon::Information,
                  MsgButtons::Ok);
    // Qt's own catalogue in the same language, for whatever text Qt itself
    // would put in a dialog.
    Say(QStringLiteral("Qt's own Cancel"), QCoreApplication::translate("QPlatformTheme", "Cancel"));
    // The titles a round's outcome box can have in one game and the other.
    Say(QStringLiteral("outcome titles"),
        GameText("fin du jeu :") + QStringLiteral(" | ") + GameText("Le joueur gagne :"));
    // The two players' lines, on the usual keys and on keys of their own.
    QStringList winners;
    for (const char* line : {"Le joueur bleu, qui a les fleches, gagne !",
                             "Le joueur vert, qui a les lettres, gagne !", "Le joueur bleu gagne !",
                             "Le joueur vert gagne !"})
        winners << GameText(line);
    Say(QStringLiteral("outcome two players"), winners.join(QLatin1String(" | ")));
    return 0;
}
