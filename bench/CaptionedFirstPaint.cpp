// The start-up baseline: the bare window with only what any window of Kvadrilon's kind needs, a
// menu bar with the File menu and one caption in the layout's font, ending after its first paint.
#include "QuitAfterFirstPaint.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QuitAfterFirstPaint quit;
    QMainWindow window;
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::SansSerif);
    window.setFont(font);
    window.menuBar()->addMenu(QStringLiteral("&File"))->addAction(QStringLiteral("&Open"));
    auto* caption = new QLabel(QStringLiteral("Kvadrilon"));
    window.setCentralWidget(caption);
    window.setFixedSize(792, 554);
    window.show();
    return application.exec();
}
