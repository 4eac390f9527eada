// The keys the players chose, kept by place in the [keys] group of the
// player's settings file (qt/SettingsFile.h). Only that group is theirs to
// write: anything else in the file is left as it is.
#pragma once

#include <QString>

#include "qt/SettingsFile.h"
#include "qt/input/KeyPlaces.h"

namespace zz {

// What the settings give, the defaults for whatever cannot be used; says so
// once on stderr when something could not.
KeyPlaces LoadKeyPlaces();
// Keeps the places; the trouble (and a word on stderr) when they could not
// be.
SettingsCheck SaveKeyPlaces(const KeyPlaces& places);
// The settings file, for the messages and the tests.
QString KeySettingsPath();

}  // namespace zz
