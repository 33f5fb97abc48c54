// The yardstick: a Qt window that creates nothing, shown maximized, timed to its first paint.
#include "FirstPaint.h"

#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    tovubench::ReportFirstPaint(window);
    window.showMaximized();
    return QApplication::exec();
}
