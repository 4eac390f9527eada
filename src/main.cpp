// Zigzard 2: the presentation window first; its click opens the game.
#include <QApplication>
#include <QLocale>

#include "qt/AppSetup.h"
#include "qt/DisplayCheck.h"
#include "qt/Language.h"
#include "qt/PresentationWindow.h"

int main(int argc, char** argv)
{
    zz::ChoosePlatform();
    zz::ExitUnlessDisplay(argc, argv);
    QApplication app(argc, argv);
    zz::DisplayReached();
    QApplication::setApplicationName("zigzard2");
    QGuiApplication::setDesktopFileName(ZZ_APP_ID);
    zz::InitResources();
    zz::InstallLanguage(QLocale().uiLanguages());
    QApplication::setWindowIcon(zz::AppIcon());

    auto* presentation = new zz::PresentationWindow;
    presentation->show();
    return app.exec();
}
