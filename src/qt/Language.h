// The player's language. French is the game's own and needs no catalogue;
// any other comes from a Qt catalogue compiled into the program, and Qt's
// own texts (the stock buttons) follow the same choice, so that no window is
// ever half in one language and half in another.
#pragma once

#include <QString>
#include <QStringList>
#include <string_view>

namespace zz {

// The language to speak for these UI languages (as QLocale::uiLanguages
// lists them, the preferred first): the first one that is French or has a
// catalogue. The C and POSIX locales mean French, as does a list in which
// nothing has a catalogue.
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogues);

// The languages the program has a catalogue for, besides French.
QStringList CatalogueLanguages();

// Chooses the language for these UI languages and installs its catalogue
// and Qt's own for it; French when a catalogue cannot be loaded. Returns the
// language spoken from now on. Once, with the application made.
QString InstallLanguage(const QStringList& uiLanguages);

// The language installed last ("fr" until then).
QString CurrentLanguage();

// A text of the game (UTF-8, French) in the player's language; texts the
// game completes with a number are found by their pattern.
QString GameText(std::string_view french);

// The captions of the message boxes' stock buttons, from the game's own
// catalogue, so that they agree with the box's text even where Qt's own
// catalogue is missing.
QString YesText();
QString NoText();
QString OkText();

}  // namespace zz
