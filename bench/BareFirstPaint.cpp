// A reference for the start-up baseline: a bare Qt main window of Kvadrilon's size, ending after
// its first paint; the menu bar and the caption's cost shows against it.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QuitAfterFirstPaint quit;
    QMainWindow window;
    window.setFixedSize(792, 554);
    window.show();
    return application.exec();
}
