#include "app/no_screen.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <QMessageLogContext>
#include <QString>
#include <QtGlobal>

namespace app {
namespace {

// The one line a user sees when the program is started away from any desktop.
constexpr const char* kNoScreen =
    "velmo: no se ha podido abrir ninguna pantalla; el programa necesita un escritorio gráfico\n";

struct HeldMessage {
    QtMsgType type;
    std::string category;
    QString text;
};

// A message handler is a plain function, so what it holds lives here; only main() starts it.
std::vector<HeldMessage> held;
QtMessageHandler previous = nullptr;

void holdOrExit(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Qt ends with a fatal message when no platform plugin could open a screen.
    if (type == QtFatalMsg) {
        std::fputs(kNoScreen, stderr);
        std::fflush(stderr);
        std::_Exit(1);
    }
    held.push_back({type, context.category ? context.category : "", text});
}

}  // namespace

NoScreenExit::NoScreenExit() {
    previous = qInstallMessageHandler(holdOrExit);
}

NoScreenExit::~NoScreenExit() {
    opened();
}

void NoScreenExit::opened() {
    if (open_) return;
    open_ = true;
    qInstallMessageHandler(previous);
    for (const HeldMessage& message : held) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.c_str());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

}  // namespace app
