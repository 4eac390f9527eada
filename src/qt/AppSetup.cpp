#include "qt/AppSetup.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <cstdio>

#include "qt/PlatformLog.h"

// The resources are compiled into a static library: naming their
// registration here is what links them into the program.
static void InitZigzardResources() { Q_INIT_RESOURCE(zigzard2); }

namespace zz {

namespace {
std::string Env(const char* name) { return qEnvironmentVariable(name).toStdString(); }

// Set by the game for its own X connection only (see ChoosePlatform).
bool ownNoShm = false;

// Runs inside the QApplication's constructor, once the platform is up.
void SayPlatform()
{
    // The connection has read it: programs started from the game do not.
    if (ownNoShm) qunsetenv("QT_XCB_NO_MITSHM");
    const QString platform = QGuiApplication::platformName();
    qCInfo(lcPlatform, "platform %s (QT_QPA_PLATFORM=%s)", qPrintable(platform),
           qPrintable(qEnvironmentVariable("QT_QPA_PLATFORM")));
    if (platform.startsWith(QLatin1String("wayland")))
        std::fputs(
            "zigzard2: on Wayland the keys are read at the end of each tick; "
            "run it under X11 (QT_QPA_PLATFORM=xcb) to have them read live\n",
            stderr);
}
}  // namespace

std::string ChooseQtPlatform(const DisplayEnvironment& env)
{
    if (!env.qtPlatform.empty()) return "";
    if (!env.display.empty())
        return env.waylandDisplay.empty() ? "xcb" : "xcb;wayland";  // XWayland: X11 first
    if (!env.waylandDisplay.empty() || env.sessionType == "wayland") return "wayland";
    return "";
}

void ChoosePlatform()
{
    const std::string platform = ChooseQtPlatform(
        {Env("QT_QPA_PLATFORM"), Env("WAYLAND_DISPLAY"), Env("DISPLAY"), Env("XDG_SESSION_TYPE")});
    if (!platform.empty()) qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(platform));
    // A tick of a round repaints a few cells. Through shared memory, Qt
    // must wait for the X server to have read the last image before it
    // paints again: a round trip at every tick, which costs the game, the
    // server and Qt's event thread more than the few kilobytes the cells
    // weigh when sent in the request itself.
    if (!qEnvironmentVariableIsSet("QT_XCB_NO_MITSHM")) {
        qputenv("QT_XCB_NO_MITSHM", "1");
        ownNoShm = true;
    }
    qAddPreRoutine(SayPlatform);
}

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
