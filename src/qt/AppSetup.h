// What the program sets up once, before its first window: its pictures,
// Qt's own translations for the stock buttons, and the window icon.
#pragma once

#include <QIcon>
#include <QLocale>

class QTranslator;

namespace zz {

// Registers the pictures compiled into the window library.
void InitResources();

// Installs Qt's translations for the locale (stock button captions such as
// "&Oui"/"&Non"). Returns the installed translator, owned by the
// application, or null when Qt has none for the locale.
QTranslator* LoadQtTranslations(const QLocale& locale);

// The window icon in every size it is drawn in.
QIcon AppIcon();

}  // namespace zz
