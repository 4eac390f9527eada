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
// catalogue, named as its catalogue is ("de", "pt_BR"). A catalogue for the
// language and country is taken before one for the language alone, and one
// for another country of the same language before French ("pt-PT" reads
// "pt_BR"). The C and POSIX locales mean French; a list in which nothing
// has a catalogue means English (French without an English catalogue).
QString ChooseLanguage(const QStringList& uiLanguages, const QStringList& catalogues);

// The languages the program has a catalogue for, besides French.
QStringList CatalogueLanguages();

// Chooses the language for these UI languages and installs its catalogue
// and Qt's own for it; a catalogue that cannot be loaded leaves the choice
// to the next language of the list, and French in the end. Returns the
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
