// The program entry: the application object, the main window and the message loop.
#include "Main.h"

#include "platform/Exceptions.h"
#include "platform/qt/TApplication.h"

#include <QGuiApplication>
#include <QIcon>
#include <QString>

namespace {

// The icon the program's windows show, in the sizes built into it.
QIcon programIcon() {
    QIcon icon;
    for (const char* size : {"48x48", "128x128"})
        icon.addFile(QStringLiteral(":/icons/%1/kvadrilon.png").arg(QLatin1String(size)));
    return icon;
}

} // namespace

int main(int argc, char* argv[]) {
    TApplication application(argc, argv);
    // How a desktop knows the program: its entry there, and the icon on its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvadrilon.Kvadrilon"));
    QGuiApplication::setWindowIcon(programIcon());
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
