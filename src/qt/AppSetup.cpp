#include "qt/AppSetup.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

// The resources are compiled into a static library: naming their
// registration here is what links them into the program.
static void InitZigzardResources() { Q_INIT_RESOURCE(zigzard2); }

namespace zz {

void InitResources() { InitZigzardResources(); }

QTranslator* LoadQtTranslations(const QLocale& locale)
{
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(locale, "qtbase", "_",
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(translator))
        return translator;
    delete translator;
    return nullptr;
}

QIcon AppIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48, 64, 128, 256})
        icon.addFile(QString(":/icons/zigzard2-%1.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace zz
