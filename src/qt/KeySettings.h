// The keys the players chose, kept by place in the user's settings (an INI
// file in the desktop's per-user place: $XDG_CONFIG_HOME/zigzard2/ on
// Linux). Only the [keys] group is the game's to write: anything else in
// the file is left as it is.
#pragma once

#include <QString>

#include "qt/input/KeyPlaces.h"

namespace zz {

// What the settings give, the defaults for whatever cannot be used; says so
// once on stderr when something could not.
KeyPlaces LoadKeyPlaces();
// Keeps the places; false (and a word on stderr) when they could not be.
bool SaveKeyPlaces(const KeyPlaces& places);
// The settings file, for the messages and the tests.
QString KeySettingsPath();

}  // namespace zz
