/*
 * Splits argv into Qt's options, skipped together with their values, and the rest, which a
 * QCommandLineParser checks against -h/--help and -v/--version. AnswerCommandLine returns 0 after
 * printing help or the version, 2 after Refuse's line on stderr, and -1 to let the game start.
 * QtOptionValue uses the same table to read a Qt option's value straight from argv. Bare removes
 * one or two dashes, so "-platform" and "--platform" match alike.
 */
#include "qt/CommandLine.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QString>
#include <QStringList>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace zz {

namespace {

// Qt's own options, as QGuiApplication, QApplication and the X11 platform
// take them (and drop them from the arguments), and whether a value
// follows. Qt reads "--name" as "-name".
struct QtOption {
    std::string_view name;
    // True when the following argument is the option's value and is consumed with it.
    bool value;
};
constexpr QtOption kQtOptions[] = {
    // QGuiApplication
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowicon", true},
    {"icon", true},
    {"qwindowtitle", true},
    {"title", true},
    {"session", true},
    {"reverse", false},
    {"testability", false},
    {"nograb", false},
    {"dograb", false},
    // the X11 platform
    {"display", true},
    {"name", true},
    {"visual", true},
    {"cmap", false},
    {"sync", false},
    // QApplication
    {"style", true},
    {"stylesheet", true},
    {"widgetcount", false},
    {"graphicssystem", true},
};
// Given as "-name=value" only.
constexpr std::string_view kQtJoined[] = {"style=", "stylesheet=", "qmljsdebugger="};

// The option's name without its dash or two; empty when `arg` is none.
std::string_view Bare(const char* arg)
{
    std::string_view a(arg);
    // A lone "-" or an argument without a dash gives an empty name, which no table entry or prefix
    // matches.
    if (a.size() < 2 || a[0] != '-') return {};
    a.remove_prefix(a.starts_with("--") ? 2 : 1);
    return a;
}

const QtOption* FindQtOption(const char* arg)
{
    const std::string_view bare = Bare(arg);
    // Exact match: "-platform=xcb" is not found here and goes on to the parser.
    for (const QtOption& o : kQtOptions)
        if (bare == o.name) return &o;
    return nullptr;
}

bool IsQtJoined(const char* arg)
{
    const std::string_view bare = Bare(arg);
    // The prefix includes '=': "-style=fusion" is skipped whole, while "-style fusion" is found in
    // kQtOptions.
    for (std::string_view prefix : kQtJoined)
        if (bare.starts_with(prefix)) return true;
    return false;
}

void PrintHelp()
{
    std::fputs(
        "Usage: zigzard2 [OPTION]...\n"
        "Zigzard 2, an arcade game: block the other snakes until they die. One\n"
        "player against the computer's snakes, or two on one keyboard or with\n"
        "game controllers.\n"
        "\n"
        "  -h, --help       print this help and exit\n"
        "  -v, --version    print the version and exit\n"
        "\n"
        "Qt's own options work too, among them:\n"
        "  -platform NAME   the display system: xcb (X11), wayland, offscreen...\n"
        "  -display NAME    the X server, in place of $DISPLAY\n"
        "  -style NAME      the look of the controls (fusion, windows...)\n"
        "  -reverse         lay the windows out from right to left\n"
        "\n"
        "The game speaks the desktop's language (LANGUAGE, LC_ALL, LC_MESSAGES,\n"
        "LANG) and keeps the keys chosen in \"Partie\" > \"Touches…\" in\n"
        "$XDG_CONFIG_HOME/zigzard2/zigzard2.ini (~/.config by default).\n"
        "More in the manual page, zigzard2(6).\n",
        stdout);
}

int Refuse(const QString& why)
{
    std::fprintf(stderr, "zigzard2: %s; \"zigzard2 --help\" lists the options\n", qPrintable(why));
    return 2;
}

}  // namespace

int AnswerCommandLine(int argc, char** argv, const char* version)
{
    // Qt's options are Qt's: the parser sees the rest.
    QStringList own{QStringLiteral("zigzard2")};
    // Starts at 1 because own already holds a program name, which QCommandLineParser::parse takes
    // as its first element.
    for (int i = 1; i < argc; ++i) {
        if (IsQtJoined(argv[i])) continue;
        if (const QtOption* o = FindQtOption(argv[i])) {
            if (!o->value) continue;
            // "zigzard2 -display" ends with i == argc, and argv[i - 1] names "-display"; otherwise
            // argv[i], the value, is skipped even when it begins with a dash.
            if (++i == argc)
                return Refuse(QStringLiteral("the option %1 needs a value")
                                  .arg(QString::fromLocal8Bit(argv[i - 1])));
            continue;
        }
        own << QString::fromLocal8Bit(argv[i]);
    }

    QCommandLineParser parser;
    // "-help" and "-version" as well, in the manner of Qt's one-dash options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption showVersion(
        QStringList{QStringLiteral("v"), QStringLiteral("version")});
    parser.addOption(help);
    parser.addOption(showVersion);
    // Fails on an unknown option, or on a value given to -h or -v.
    if (!parser.parse(own)) {
        // Named as it was typed, dashes and all.
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty()) {
            QString typed = unknown.first();
            // unknownOptionNames gives the name without its dashes: "foo" is found back as
            // "--foo", and stays "foo" when no argument matches.
            for (const QString& arg : own)
                if (arg.startsWith(QLatin1Char('-')) && arg.endsWith(unknown.first())) {
                    typed = arg;
                    break;
                }
            return Refuse(QStringLiteral("unknown option \"%1\"").arg(typed));
        }
        // "--help=x" is reported as "the option --help takes no value" rather than in the parser's
        // wording.
        for (const QString& arg : own)
            if (arg.startsWith(QLatin1Char('-')) && arg.contains(QLatin1Char('=')))
                return Refuse(QStringLiteral("the option %1 takes no value")
                                  .arg(arg.left(arg.indexOf(QLatin1Char('=')))));
        QString error = parser.errorText();
        // Refuse appends "; ...", so a final period would stand mid-sentence.
        if (error.endsWith(QLatin1Char('.'))) error.chop(1);
        return Refuse(error);
    }
    if (!parser.positionalArguments().isEmpty())
        return Refuse(QStringLiteral("the game takes no argument, only options: \"%1\"")
                          .arg(parser.positionalArguments().first()));
    // Either asked more than once, or both: the help says it all.
    if (parser.isSet(help)) {
        PrintHelp();
        return 0;
    }
    if (parser.isSet(showVersion)) {
        std::printf("zigzard2 %s\n", version);
        return 0;
    }
    // Neither help nor version was asked, and nothing was refused.
    return -1;
}

std::string QtOptionValue(int argc, char** argv, const char* name)
{
    std::string value;
    // i + 1 < argc: a final argument has no value after it, so it is never read.
    for (int i = 1; i + 1 < argc; ++i) {
        const QtOption* o = FindQtOption(argv[i]);
        if (!o || !o->value) continue;
        // The value is stepped over even for another option, so "-display -platform" gives
        // -platform as the display's value, not as an option.
        ++i;
        // A later occurrence replaces an earlier one: "-platform a -platform b" gives "b".
        if (o->name == name) value = argv[i];
    }
    return value;
}

}  // namespace zz
