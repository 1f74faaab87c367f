/*
 * Turns the program's arguments into either an exit code or a filled StartOptions, using Qt's
 * parser. handleCommandLine declares the options, parses, and then settles the outcome in a fixed
 * order: the parser's own complaints, help, version, stray arguments, and last the values of
 * --escala and --vision. When parsing fails with no unknown option, whatIsWrong walks the same
 * arguments again to word the mistake, with the same two toolkit lists that the parser was given.
 */
#include "app/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace app {
namespace {

// The range of --escala and the names of --vision stand here as plain text and again in the checks
// or messages of handleCommandLine, so they have to change together.
constexpr const char* kHelp =
    "Uso: velmo [opción]\n"
    "Mezcla de colores Velmo: enseña cómo se mezclan la luz (rojo, verde y azul)\n"
    "y las tintas (magenta, amarillo y cian).\n"
    "\n"
    "Los colores guardados se leen y se escriben en el archivo «colora» de la\n"
    "carpeta de trabajo; los ejemplos, en «colorpre».\n"
    "\n"
    "Opciones:\n"
    "  --escala N     abre la ventana al N %, de 100 a 400 (Ctrl + más y Ctrl + menos\n"
    "                 la cambian; Ctrl + 0 vuelve al 100 %)\n"
    "  --proyector    abre la ventana a pantalla completa, tan grande como quepa\n"
    "                 (F11 entra y sale; Esc sale)\n"
    "  --vision NOMBRE  muestra los colores como los ve otro ojo: normal, protanopia,\n"
    "                 deuteranopia, tritanopia o acromatopsia (solo esa vez; el menú\n"
    "                 de la ventana, con el botón derecho, también la cambia)\n"
    "  --retos        abre los retos junto a la ventana (con los del archivo «retos»\n"
    "                 de la carpeta de trabajo, si lo hay)\n"
    "  -h, --help     muestra esta ayuda y termina\n"
    "  -v, --version  muestra la versión y termina\n";

// The toolkit's own options: those that take a value and those that do not.
const QStringList kToolkitValued = {"platform",
                                    "platformpluginpath",
                                    "platformtheme",
                                    "plugin",
                                    "qwindowgeometry",
                                    "qwindowtitle",
                                    "qwindowicon",
                                    "style",
                                    "stylesheet",
                                    "display",
                                    "geometry",
                                    "session",
                                    "name",
                                    "title"};
// A name in the wrong list breaks the reading: were `style` here, `fusion` in `-style fusion`
// would count as a positional argument and the start would be refused.
const QStringList kToolkitFlags = {"reverse", "nograb", "dograb", "sync", "widgetcount"};

// What was printed must have reached its place: a full disk under `velmo --help >file` is a
// failure, told on standard error, not a silent success.
int printed(const char* what) {
    // Buffered output may fail only at the flush; ferror adds failures of earlier writes, which a
    // flush that succeeds would hide.
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "velmo: no se ha podido escribir %s: %s\n", what, std::strerror(errno));
    return 1;
}

// The parser's own messages are English: the two mistakes it reports besides an unknown option, a
// value missing after an option that takes one and a value given to one that takes none, are told
// in Spanish, naming the option as it was written.
std::string whatIsWrong(const QCommandLineParser& parser, const QStringList& arguments) {
    for (int i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        // After a bare `--` the parser takes the rest as positional arguments, so the mistake
        // cannot lie there.
        if (argument == QLatin1String("--")) break;
        if (!argument.startsWith(QLatin1Char('-'))) continue;
        // One dash or two name the same option in the parser's mode. For `--escala=150`, `name`
        // ends as `escala` and `written` as `--escala`; with no equals sign, left(-1) gives the
        // whole argument.
        QString name = argument;
        while (name.startsWith(QLatin1Char('-'))) name.remove(0, 1);
        const qsizetype equals = name.indexOf(QLatin1Char('='));
        const bool given = equals >= 0;
        if (given) name.truncate(equals);
        const QByteArray written =
            argument.left(given ? argument.indexOf(QLatin1Char('=')) : -1).toLocal8Bit();
        const bool takesValue = name == QLatin1String("escala") ||
                                name == QLatin1String("vision") || kToolkitValued.contains(name);
        const bool isFlag = name == QLatin1String("proyector") || name == QLatin1String("help") ||
                            name == QLatin1String("h") || name == QLatin1String("version") ||
                            name == QLatin1String("v") || kToolkitFlags.contains(name);
        // The parser takes the next argument as the value even when it starts with a dash, so a
        // value is missing only if the option comes last.
        if (takesValue && !given && i + 1 == arguments.size())
            return "falta el valor de «" + written.toStdString() + "»";
        if (isFlag && given) return "la opción «" + written.toStdString() + "» no lleva valor";
        if (takesValue && !given) ++i;  // its value
    }
    return "no se entiende la línea de órdenes";
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char** argv, StartOptions* start) {
    if (argc <= 1) return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    // parse needs no application object, and unlike process it reports a failure instead of ending
    // the program.
    QCommandLineParser parser;
    // Without this mode `-style` would be read as five one-letter options; `-h` and `-v` still
    // match their short names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    const QCommandLineOption zoom(QStringLiteral("escala"), {}, QStringLiteral("N"));
    const QCommandLineOption projector(QStringLiteral("proyector"));
    const QCommandLineOption challenges(QStringLiteral("retos"));
    const QCommandLineOption vision(QStringLiteral("vision"), {}, QStringLiteral("NOMBRE"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(projector);
    parser.addOption(challenges);
    parser.addOption(vision);
    // Options that the toolkit itself takes; they reach it untouched.
    for (const QString& name : kToolkitValued)
        parser.addOption(QCommandLineOption(name, {}, QStringLiteral("valor")));
    for (const QString& name : kToolkitFlags) parser.addOption(QCommandLineOption(name));

    // This check precedes help, so `velmo --help --otra` gives 2 and prints no help. An empty list
    // of unknown names means that a value is missing or unwanted.
    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            std::fprintf(stderr, "velmo: opción desconocida «%s»\n",
                         unknown.first().toLocal8Bit().constData());
        else
            std::fprintf(stderr, "velmo: %s\n", whatIsWrong(parser, arguments).c_str());
        std::fprintf(stderr, "Pruebe «velmo --help» para ver las opciones.\n");
        return 2;
    }
    // Help precedes the remaining checks: `velmo --help algo` prints it and gives 0 if the text
    // could be written.
    if (parser.isSet(help)) {
        std::fputs(kHelp, stdout);
        return printed("la ayuda");
    }
    if (parser.isSet(version)) {
        std::printf("Mezcla de colores Velmo %s\n", VELMO_VERSION);
        return printed("la versión");
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "velmo: argumento inesperado «%s»\n",
                     parser.positionalArguments().first().toLocal8Bit().constData());
        std::fprintf(stderr, "Pruebe «velmo --help» para ver las opciones.\n");
        return 2;
    }
    // Gathered in a local copy, so that a refusal below leaves the caller's `start` as it was.
    StartOptions options;
    if (parser.isSet(zoom)) {
        bool number = false;
        // A repeated option counts with its last value. toInt clears `number` for text such as
        // `150%` or an empty value; 100 and 400 pass, 99 and 401 do not.
        const int percent = parser.value(zoom).toInt(&number);
        if (!number || percent < 100 || percent > 400) {
            std::fprintf(stderr, "velmo: la escala «%s» no es un número de 100 a 400\n",
                         parser.value(zoom).toLocal8Bit().constData());
            std::fprintf(stderr, "Pruebe «velmo --help» para ver las opciones.\n");
            return 2;
        }
        // Without --escala this stays empty, and main takes the saved zoom instead.
        options.zoomPercent = percent;
    }
    options.projector = parser.isSet(projector);
    options.challenges = parser.isSet(challenges);
    if (parser.isSet(vision)) {
        const QByteArray word = parser.value(vision).toUtf8();
        options.vision = model::visionFromWord(std::string_view(word.constData(), word.size()));
        // Empty here means an unknown word; it must not go on, since empty otherwise stands for no
        // --vision given.
        if (!options.vision) {
            std::fprintf(stderr,
                         "velmo: la vista «%s» no es normal, protanopia, deuteranopia, tritanopia "
                         "ni acromatopsia\n",
                         parser.value(vision).toLocal8Bit().constData());
            std::fprintf(stderr, "Pruebe «velmo --help» para ver las opciones.\n");
            return 2;
        }
    }
    if (start) *start = options;
    return std::nullopt;
}

}  // namespace app
