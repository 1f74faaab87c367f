// A bare Qt window with the same size and the same number and kinds of widgets as the program's
// window, and nothing else: the yardstick for the program's start-up time and memory.
#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

#include "forms/qt/first_frame.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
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
    for (int i = 0; i < 6; ++i) next(new QPushButton(&window), 25, 25);
    for (int i = 0; i < 22; ++i) next(new QWidget(&window), 40, 2);  // lines and shapes
    for (int i = 0; i < 3; ++i) next(new QLabel(&window), 62, 62);
    auto* text = new QPlainTextEdit(&window);
    text->setReadOnly(true);
    text->hide();
    forms::qt::reportFirstFrame(window);
    window.show();
    return application.exec();
}
