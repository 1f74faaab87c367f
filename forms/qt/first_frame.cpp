#include "forms/qt/first_frame.h"

#include <sys/resource.h>

#include <ctime>
#include <fstream>

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

namespace forms::qt {
namespace {

class FirstFrame final : public QObject {
public:
    // The window owns its filter, so the filter goes with it.
    FirstFrame(QByteArray file, QObject* window) : QObject(window), file_(std::move(file)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !done_) {
            done_ = true;
            // After this paint event returns, the frame is flushed to the screen.
            QTimer::singleShot(0, this, [this] {
                timespec now{};
                clock_gettime(CLOCK_REALTIME, &now);
                rusage usage{};
                getrusage(RUSAGE_SELF, &usage);
                std::ofstream(file_.constData())
                    << static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec << ' '
                    << usage.ru_maxrss << '\n';
                QCoreApplication::quit();
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QByteArray file_;
    bool done_ = false;
};

}  // namespace

void reportFirstFrame(QWidget& window) {
    const QByteArray file = qgetenv("VELMO_FIRST_FRAME");
    if (file.isEmpty()) return;
    window.installEventFilter(new FirstFrame(file, &window));
}

}  // namespace forms::qt
