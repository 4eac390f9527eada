// The names of the keys as the player's keyboard shows them: the letter the
// active layout types at a place ("W" on QWERTY where AZERTY has "Z"), the
// desktop's word for the others ("Left", "Gauche"...). Where the layout is
// not known (no X server), a place is named as AZERTY names it.
#pragma once

#include <QString>

#include "qt/input/KeyPlaces.h"

namespace zz {

class KeyState;

QString KeyName(const KeyState& keys, int keycode);

// The main window's captions for the two worms' keys, in the language of
// the game: green's always names its four keys; blue's names the arrows as
// arrows while they are its keys.
QString GreenKeysCaption(const KeyState& keys);
QString BlueKeysCaption(const KeyState& keys);

// The headers of the keys dialog's columns (players) and rows (ways).
QString PlayerText(Player p);
QString WayText(Way w);

}  // namespace zz
