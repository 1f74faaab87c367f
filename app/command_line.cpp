#include "app/command_line.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QStringList>

namespace app {
namespace {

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
    "  --retos        abre los retos junto a la ventana (con los del archivo «retos»\n"
    "                 de la carpeta de trabajo, si lo hay)\n"
    "  -h, --help     muestra esta ayuda y termina\n"
    "  -v, --version  muestra la versión y termina\n";

// What was printed must have reached its place: a full disk under `velmo --help >file` is a
// failure, told on standard error, not a silent success.
int printed(const char* what) {
    if (std::fflush(stdout) == 0 && !std::ferror(stdout)) return 0;
    std::fprintf(stderr, "velmo: no se ha podido escribir %s: %s\n", what, std::strerror(errno));
    return 1;
}

}  // namespace

std::optional<int> handleCommandLine(int argc, char** argv, StartOptions* start) {
    if (argc <= 1) return std::nullopt;
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help({"h", "help"}, {});
    const QCommandLineOption version({"v", "version"}, {});
    const QCommandLineOption zoom(QStringLiteral("escala"), {}, QStringLiteral("N"));
    const QCommandLineOption projector(QStringLiteral("proyector"));
    const QCommandLineOption challenges(QStringLiteral("retos"));
    parser.addOption(help);
    parser.addOption(version);
    parser.addOption(zoom);
    parser.addOption(projector);
    parser.addOption(challenges);
    // Options that the toolkit itself takes; they reach it untouched.
    for (const char* name : {"platform", "platformpluginpath", "platformtheme", "plugin",
                             "qwindowgeometry", "qwindowtitle", "qwindowicon", "style",
                             "stylesheet", "display", "geometry", "session", "name", "title"})
        parser.addOption(
            QCommandLineOption(QString::fromLatin1(name), {}, QStringLiteral("valor")));
    for (const char* name : {"reverse", "nograb", "dograb", "sync", "widgetcount"})
        parser.addOption(QCommandLineOption(QString::fromLatin1(name)));

    if (!parser.parse(arguments)) {
        const QStringList unknown = parser.unknownOptionNames();
        if (!unknown.isEmpty())
            std::fprintf(stderr, "velmo: opción desconocida «%s»\n",
                         unknown.first().toLocal8Bit().constData());
        else
            std::fprintf(stderr, "velmo: %s\n", parser.errorText().toLocal8Bit().constData());
        std::fprintf(stderr, "Pruebe «velmo --help» para ver las opciones.\n");
        return 2;
    }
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
    StartOptions options;
    if (parser.isSet(zoom)) {
        bool number = false;
        const int percent = parser.value(zoom).toInt(&number);
        if (!number || percent < 100 || percent > 400) {
            std::fprintf(stderr, "velmo: la escala «%s» no es un número de 100 a 400\n",
                         parser.value(zoom).toLocal8Bit().constData());
            std::fprintf(stderr, "Pruebe «velmo --help» para ver las opciones.\n");
            return 2;
        }
        options.zoomPercent = percent;
    }
    options.projector = parser.isSet(projector);
    options.challenges = parser.isSet(challenges);
    if (start) *start = options;
    return std::nullopt;
}

}  // namespace app
