// Zigzard 2: the presentation window first; its click opens the game.
#include <QApplication>
#include <QLocale>
#include <QTimer>

#include "qt/AppSetup.h"
#include "qt/CommandLine.h"
#include "qt/DisplayCheck.h"
#include "qt/Language.h"
#include "qt/PresentationWindow.h"
#include "qt/input/Gamepads.h"

int main(int argc, char** argv)
{
    // --help and --version need no display.
    if (const int status = zz::AnswerCommandLine(argc, argv, ZZ_VERSION); status >= 0)
        return status;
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
    presentation->activateWindow();
    // Controllers work from the first window on; started once it shows.
    QTimer::singleShot(0, &app, [] { zz::Gamepads::Game(); });
    return app.exec();
}
