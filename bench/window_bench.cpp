// The cost of the window's reactions, end to end: the program's procedure, the binding's update of
// the widgets and the repaint of what changed, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "app/pictures.h"
#include "forms/posix/posix_file_system.h"
#include "forms/qt/window_view.h"
#include "model/vision.h"
#include "ui/form1.h"

namespace {

// A window started in a folder of 22 saved colours, painted once.
struct Shown {
    forms::PosixFileSystem files;
    ui::Form1 form{files, '.'};
    forms::qt::WindowView view{form.window, app::picture};
    Shown() {
        view.show();
        QCoreApplication::processEvents();
        view.repaint();
    }
    // The program's handling of one piece of input, then the repaints it asks for, done at once
    // as the event loop would do them.
    void react(const std::function<void()>& action) {
        view.dispatch(action);
        QCoreApplication::processEvents();
    }
};

void InkChange(benchmark::State& state) {
    Shown s;
    int value = 0;
    for (auto _ : state) {
        value = value == 50 ? 51 : 50;
        s.react([&] { s.form.HScroll4.setValue(value); });
    }
}
BENCHMARK(InkChange);

void PaintWholeWindow(benchmark::State& state) {
    Shown s;
    s.react([&] { s.form.HScroll4.setValue(50); });
    // The whole client area: the surface and every widget over it.
    for (auto _ : state) s.view.repaint();
}
BENCHMARK(PaintWholeWindow);

void PaintSurfaceOnce(benchmark::State& state) {
    Shown s;
    s.react([&] { s.form.HScroll4.setValue(50); });
    QImage image(s.view.size(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&image);
        s.view.paintSurface(painter, image.rect());
    }
}
BENCHMARK(PaintSurfaceOnce);

void LightChange(benchmark::State& state) {
    Shown s;
    int value = 0;
    for (auto _ : state) {
        value = value == 100 ? 101 : 100;
        s.react([&] { s.form.HScroll1.setValue(value); });
    }
}
BENCHMARK(LightChange);

// The same with a challenge on beside the form: its distance, hint and speech follow each step.
void LightChangeWithAChallenge(benchmark::State& state) {
    Shown s;
    s.react([&] { s.form.retos.open(); });
    int value = 0;
    for (auto _ : state) {
        value = value == 100 ? 101 : 100;
        s.react([&] { s.form.HScroll1.setValue(value); });
    }
}
BENCHMARK(LightChangeWithAChallenge);

void SwatchClick(benchmark::State& state) {
    Shown s;
    int swatch = 0;
    for (auto _ : state) {
        swatch = swatch == 0 ? 1 : 0;  // two saved colours far apart: all six bars move
        s.react([&] { s.form.palette.Label7_Click(swatch); });
    }
}
BENCHMARK(SwatchClick);

// A view for other eyes chosen, then the normal view again: every widget, picture and the surface
// repainted through the filter, at 100 % and at 200 %, the most the offscreen screen fits.
void ViewChosen(benchmark::State& state) {
    Shown s;
    s.view.setZoom(static_cast<double>(state.range(0)) / 100);
    s.react([&] { s.form.HScroll4.setValue(50); });
    bool other = false;
    for (auto _ : state) {
        other = !other;
        s.react(
            [&] { s.form.setVision(other ? model::Vision::protanopia : model::Vision::normal); });
        s.view.repaint();
    }
}
BENCHMARK(ViewChosen)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

void GuardadosFullPalette(benchmark::State& state) {
    Shown s;
    for (auto _ : state) s.form.palette.guardados();
}
BENCHMARK(GuardadosFullPalette);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    QTemporaryDir folder;
    QByteArray colours;
    for (int i = 0; i < 22; ++i)  // 22 colours; the first two differ in every light and ink
        colours += i == 0 ? " 255, 0, 0\r\n" : i == 1 ? " 0, 128, 255\r\n" : " 10, 20, 30\r\n";
    QFile file(folder.filePath(QStringLiteral("colora")));
    if (!file.open(QIODevice::WriteOnly) || file.write(colours) != colours.size()) return 1;
    file.close();
    QDir::setCurrent(folder.path());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
