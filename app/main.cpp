#include <QApplication>

#include "app/command_line.h"
#include "app/decimal_separator.h"
#include "app/no_screen.h"
#include "app/pictures.h"
#include "forms/posix/posix_file_system.h"
#include "forms/qt/first_frame.h"
#include "forms/qt/window_view.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    if (const auto exitCode = app::handleCommandLine(argc, argv)) return *exitCode;
    app::NoScreenExit noScreen;
    QApplication application(argc, argv);
    noScreen.opened();
    forms::PosixFileSystem files;
    // A save killed on the way leaves a hidden temporary file beside the saved colours.
    files.removeStaleTemporaries("colora");
    ui::Form1 form(files, app::userDecimalSeparator());
    forms::qt::WindowView view(form.window, app::picture);
    forms::qt::reportFirstFrame(view);
    view.show();
    return application.exec();
}
