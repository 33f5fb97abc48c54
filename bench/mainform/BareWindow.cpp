// The yardstick: a Qt window that creates nothing, shown maximized, timed to its first paint. With
// --opengl it is made as Qt's documentation makes a window that will hold a web view: contexts
// shared and a (hidden) OpenGL child, so that it composes through OpenGL from its creation.
#include "FirstPaint.h"

#include <QApplication>
#include <QOpenGLWidget>
#include <QWidget>

#include <cstring>

int main(int argc, char* argv[]) {
    const bool openGl = argc > 1 && std::strcmp(argv[1], "--opengl") == 0;
    if (openGl) QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    QWidget window;
    if (openGl) (new QOpenGLWidget(&window))->hide();
    tovubench::ReportFirstPaint(window);
    window.showMaximized();
    return QApplication::exec();
}
