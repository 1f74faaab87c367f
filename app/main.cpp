#include <QApplication>

#include "app/command_line.h"
#include "app/pictures.h"
#include "forms/qt/first_frame.h"
#include "forms/qt/window_view.h"
#include "forms/posix/posix_file_system.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    if (const auto exitCode = app::handleCommandLine(argc, argv)) return *exitCode;
    QApplication application(argc, argv);
    forms::PosixFileSystem files;
    // A save killed on the way leaves a hidden temporary file beside the saved colours.
    files.removeStaleTemporaries("colora");
    ui::Form1 form(files);
    forms::qt::WindowView view(form.window, app::picture);
    forms::qt::reportFirstFrame(view);
    view.show();
    return application.exec();
}
