// A bare Qt window with the same size and the same number and kinds of widgets as the program's
// window, showing the same pictures, and nothing else: the yardstick for the program's start-up
// time and memory. It reads its pictures from PNG files, as a plain Qt program would.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "forms/qt/first_frame.h"

namespace {

QPixmap picture(const char* name) {
    return QPixmap(QStringLiteral(":/assets/%1.png").arg(QLatin1String(name)));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QIcon icon;
    icon.addPixmap(picture("icon16"));
    icon.addPixmap(picture("icon32"));
    application.setWindowIcon(icon);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.setFixedSize(367, 397);
    int y = 0;
    auto next = [&y](QWidget* w, int width, int height) {
        w->setGeometry(2, y % 390, width, height);
        y += 7;
    };
    for (int i = 0; i < 6; ++i) next(new QScrollBar(Qt::Horizontal, &window), 57, 20);
    for (int i = 0; i < 28; ++i) next(new QLabel(QStringLiteral("0"), &window), 28, 17);
    // The same pictures as the program's buttons, eyes and close picture.
    for (const char* name :
         {"command1", "command2", "command3", "command4", "command5", "command6"}) {
        auto* button = new QPushButton(&window);
        const QPixmap shown = picture(name);
        button->setIcon(QIcon(shown));
        button->setIconSize(shown.size());
        next(button, 25, 25);
    }
    for (int i = 0; i < 22; ++i) next(new QWidget(&window), 40, 2);  // lines and shapes
    for (const char* name : {"eye", "eye", "close"}) {
        auto* label = new QLabel(&window);
        label->setPixmap(picture(name));
        next(label, 62, 62);
    }
    auto* text = new QPlainTextEdit(&window);
    text->setReadOnly(true);
    text->hide();
    forms::qt::reportFirstFrame(window);
    window.show();
    return application.exec();
}
