// The time of one zoom step, from the key's action to the window's first frame painted at the new
// size, on the display the environment gives (a 3840 x 2160 Xvfb screen for the README's figures).
// Usage: DISPLAY=:N build/bench/zoom_step [rounds]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>

#include "app/pictures.h"
#include "forms/posix/posix_file_system.h"
#include "forms/qt/window_view.h"
#include "ui/form1.h"

namespace {

// Counts the window's paint events.
class Paints final : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sits on the window alone, so paints of its child widgets don't count. It runs
        // before the window handles the event, but processEvents returns only after that handling.
        if (event->type() == QEvent::Paint) ++count;
        return QObject::eventFilter(watched, event);
    }
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    // An even count gives the upper of the two middle values: 21 times give index 10, 4 give index
    // 2. No rounds give 0.
    return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    QTemporaryDir folder;  // no colour files: an empty palette
    // Done before the form is built, so that file names relative to the current folder resolve in
    // the empty one.
    QDir::setCurrent(folder.path());
    forms::PosixFileSystem files;
    ui::Form1 form(files, '.');
    forms::qt::WindowView view(form.window, app::picture);
    Paints paints;
    view.installEventFilter(&paints);
    view.show();
    while (paints.count == 0) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);

    // times[k] holds the step from kZooms[k - 1] to kZooms[k], so times[0] stays empty.
    std::vector<std::vector<double>> times(std::size(forms::qt::WindowView::kZooms));
    for (int round = 0; round < rounds; ++round)
        for (std::size_t step = 1; step < times.size(); ++step) {
            // Read before setZoom, so that a paint made inside that call also ends the wait below.
            const int before = paints.count;
            QElapsedTimer timer;
            timer.start();
            view.setZoom(forms::qt::WindowView::kZooms[step]);
            while (paints.count == before)
                QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            // Nanoseconds to milliseconds, keeping the fraction: 2500000 becomes 2.5.
            times[step].push_back(timer.nsecsElapsed() / 1e6);
            // After the largest zoom the window goes back to 1, untimed. Waiting for that paint
            // keeps it from being counted as the first frame of the next round's first step.
            if (step + 1 == times.size()) {
                view.setZoom(1);
                const int reset = paints.count;
                while (paints.count == reset)
                    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
            }
        }
    std::printf("screen %dx%d, ratio %g, %d rounds, medians of one step up to its first frame:\n",
                view.screen()->geometry().width(), view.screen()->geometry().height(),
                view.devicePixelRatioF(), rounds);
    for (std::size_t step = 1; step < times.size(); ++step)
        std::printf("  %3.0f %% -> %3.0f %%  %7.2f ms\n",
                    forms::qt::WindowView::kZooms[step - 1] * 100,
                    forms::qt::WindowView::kZooms[step] * 100, median(times[step]));
    return 0;
}
