// A bare window of the program's client size and frame buttons that never moves itself: where the
// desktop puts it is where its own placement puts a window of that size.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                Qt::WindowCloseButtonHint);
    window.setWindowTitle(QStringLiteral("Ventana desnuda"));
    window.setFixedSize(367, 397);
    window.show();
    return application.exec();
}
