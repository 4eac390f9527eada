#include "qt/KeyNames.h"

#include <xkbcommon/xkbcommon.h>

#include <QCoreApplication>
#include <QKeySequence>

#include "qt/Language.h"
#include "qt/input/KeyState.h"

namespace zz {

namespace {
// Keys whose name is a word, not what they type: the desktop's own words.
int QtKeyOfKeysym(Keysym sym)
{
    struct Named {
        Keysym sym;
        int key;
    };
    static constexpr Named kNamed[] = {
        {0xff51, Qt::Key_Left},   {0xff52, Qt::Key_Up},         {0xff53, Qt::Key_Right},
        {0xff54, Qt::Key_Down},   {0xff50, Qt::Key_Home},       {0xff57, Qt::Key_End},
        {0xff55, Qt::Key_PageUp}, {0xff56, Qt::Key_PageDown},   {0xff63, Qt::Key_Insert},
        {0xffff, Qt::Key_Delete}, {0xff08, Qt::Key_Backspace},  {0xff09, Qt::Key_Tab},
        {0x0020, Qt::Key_Space},  {0xff96, Qt::Key_Left},       {0xff97, Qt::Key_Up},
        {0xff98, Qt::Key_Right},  {0xff99, Qt::Key_Down},       {0xff95, Qt::Key_Home},
        {0xff9c, Qt::Key_End},    {0xff9a, Qt::Key_PageUp},     {0xff9b, Qt::Key_PageDown},
        {0xff9e, Qt::Key_Insert}, {0xff9f, Qt::Key_Delete},     {0xff13, Qt::Key_Pause},
        {0xff61, Qt::Key_Print},  {0xff14, Qt::Key_ScrollLock}, {0xff67, Qt::Key_Menu},
    };
    for (const Named& n : kNamed)
        if (n.sym == sym) return n.key;
    if (sym >= 0xffbe && sym <= 0xffc9) return Qt::Key_F1 + static_cast<int>(sym - 0xffbe);
    return 0;
}

QString NameOfKeysym(Keysym sym)
{
    // The arrows as their keys show them.
    static constexpr char16_t kArrows[] = {u'←', u'↑', u'→', u'↓'};
    if (sym >= 0xff51 && sym <= 0xff54) return QString(QChar(kArrows[sym - 0xff51]));
    if (const int key = QtKeyOfKeysym(sym)) {
        const bool keypad = sym >= 0xff95 && sym <= 0xff9f;
        return QKeySequence(keypad ? key | Qt::KeypadModifier : key)
            .toString(QKeySequence::NativeText);
    }
    const char32_t c = xkb_keysym_to_utf32(sym);
    if (c > 0x20 && c != 0x7f) return QString::fromUcs4(&c, 1).toUpper();
    char name[64] = {};
    if (xkb_keysym_get_name(sym, name, sizeof name) > 0) return QString::fromLatin1(name);
    return {};
}

}  // namespace

QString KeyName(const KeyState& keys, int keycode)
{
    if (keys.HasLiveKeys())
        if (const Keysym sym = keys.NameSymbolAt(keycode))
            if (QString name = NameOfKeysym(sym); !name.isEmpty()) return name;
    // No layout to ask: the arrows by their words, the letters where AZERTY has them.
    switch (keycode) {
        case place::Left:
            return NameOfKeysym(0xff51);
        case place::Up:
            return NameOfKeysym(0xff52);
        case place::Right:
            return NameOfKeysym(0xff53);
        case place::Down:
            return NameOfKeysym(0xff54);
        default:
            break;
    }
    if (const char c = AzertyLetterAt(keycode)) return QString(QChar(c).toUpper());
    return QStringLiteral("#%1").arg(keycode);
}

QString GreenKeysCaption(const KeyState& keys)
{
    const KeyPlaces& p = keys.Places();
    return QCoreApplication::translate("zz", "Le vert a les touches %1,%2,%3 et %4")
        .arg(KeyName(keys, p.At(Player::Green, Way::Left)),
             KeyName(keys, p.At(Player::Green, Way::Down)),
             KeyName(keys, p.At(Player::Green, Way::Right)),
             KeyName(keys, p.At(Player::Green, Way::Up)));
}

QString BlueKeysCaption(const KeyState& keys)
{
    const KeyPlaces& p = keys.Places();
    const KeyPlaces d = KeyPlaces::Defaults();
    bool arrows = true;
    for (Way w : kWays) arrows = arrows && p.At(Player::Blue, w) == d.At(Player::Blue, w);
    if (arrows) return GameText("Le bleu a les fleches");
    return QCoreApplication::translate("zz", "Le bleu a les touches %1,%2,%3 et %4")
        .arg(KeyName(keys, p.At(Player::Blue, Way::Left)),
             KeyName(keys, p.At(Player::Blue, Way::Down)),
             KeyName(keys, p.At(Player::Blue, Way::Right)),
             KeyName(keys, p.At(Player::Blue, Way::Up)));
}

QString PlayerText(Player p)
{
    if (p == Player::Blue)
        //: A column's header in the keys dialog, over the blue snake's four keys (a header,
        //: not the start of a sentence).
        return QCoreApplication::translate("zz", "Le bleu");
    //: A column's header in the keys dialog, over the green snake's four keys.
    return QCoreApplication::translate("zz", "Le vert");
}

QString WayText(Way w)
{
    switch (w) {
        case Way::Up:
            //: A row's header in the keys dialog: the direction its keys steer a snake.
            return QCoreApplication::translate("zz", "Haut");
        case Way::Left:
            return QCoreApplication::translate("zz", "Gauche");
        case Way::Down:
            return QCoreApplication::translate("zz", "Bas");
        case Way::Right:
            return QCoreApplication::translate("zz", "Droite");
    }
    return {};
}

}  // namespace zz
