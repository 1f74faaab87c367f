#include <QApplication>

#include "app/pictures.h"
#include "forms/qt/window_view.h"
#include "forms/text_file.h"
#include "ui/form1.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    application.setWindowIcon(app::windowIcon());
    forms::PosixFileSystem files;
    ui::Form1 form(files);
    forms::qt::WindowView view(form.window, app::picture);
    view.show();
    return application.exec();
}
