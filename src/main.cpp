// Zigzard 2: the presentation window first; its click opens the game.
#include <QApplication>
#include <QLocale>

#include "qt/AppSetup.h"
#include "qt/PresentationWindow.h"

int main(int argc, char** argv)
{
    zz::ChoosePlatform();
    QApplication app(argc, argv);
    QApplication::setApplicationName("zigzard2");
    QGuiApplication::setDesktopFileName("zigzard2");
    zz::InitResources();
    zz::LoadQtTranslations(QLocale());  // "Oui"/"Non" on a French desktop
    QApplication::setWindowIcon(zz::AppIcon());

    auto* presentation = new zz::PresentationWindow;
    presentation->show();
    return app.exec();
}
