#include <QApplication>

#include "app/command_line.h"
#include "app/decimal_separator.h"
#include "app/no_screen.h"
#include "app/pictures.h"
#include "app/zoom_setting.h"
#include "forms/posix/posix_file_system.h"
#include "forms/qt/first_frame.h"
#include "forms/qt/window_view.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    app::StartOptions start;
    if (const auto exitCode = app::handleCommandLine(argc, argv, &start)) return *exitCode;
    app::NoScreenExit noScreen;
    QApplication application(argc, argv);
    noScreen.opened();
    forms::PosixFileSystem files;
    // A save killed on the way leaves a hidden temporary file beside the saved colours.
    files.removeStaleTemporaries("colora");
    ui::Form1 form(files, app::userDecimalSeparator());
    if (start.vision) form.setVision(*start.vision);  // for this run; the menu changes it
    if (start.challenges) form.retos.open();  // beside the form from its first frame
    forms::qt::WindowView view(form.window, app::picture);
    forms::qt::reportFirstFrame(view);
    // The zoom of the command line is for this run; the keyboard's is kept for the next ones.
    view.setZoom(start.zoomPercent.value_or(app::savedZoomPercent()) / 100.0);
    view.onZoomChanged = [](double zoom) {
        app::saveZoomPercent(static_cast<int>(zoom * 100 + 0.5));
    };
    // Shown first: the projector is the desktop's full screen once the window is placed.
    view.show();
    if (start.projector) view.setProjector(true);
    return application.exec();
}
