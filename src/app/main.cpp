// The program entry: the command line, the application object, the main window and the message
// loop.
#include "Main.h"

#include "app/Batch.h"
#include "platform/Exceptions.h"
#include "platform/qt/TApplication.h"

#include <QCommandLineParser>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QMetaObject>
#include <QString>
#include <cstdio>
#include <optional>

namespace {

// The icon the program's windows show, in the sizes built into it.
QIcon programIcon() {
    QIcon icon;
    for (const char* size : {"48x48", "128x128"})
        icon.addFile(QStringLiteral(":/icons/%1/kvadrilon.png").arg(QLatin1String(size)));
    return icon;
}

void print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// What the command line asks for: the file to open at start-up, if any, or an exit status when
// the program is to end at once (after --help, --version or a mistake).
struct CommandLine {
    std::optional<QString> file;
    std::optional<int> exitStatus;
};

CommandLine readCommandLine() {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Learning 3D affine transformations on a wireframe model."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The model file to open at start-up."),
                                 QStringLiteral("[FILE]"));
    const QString usage = QStringLiteral("Usage: kvadrilon [--help] [--version] [FILE]\n");
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QStringLiteral("kvadrilon: %1\n").arg(parser.errorText()) + usage);
        return {{}, 2};
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        print(stdout, parser.helpText());
        return {{}, 0};
    }
    if (parser.isSet(version)) {
        print(stdout, QStringLiteral("kvadrilon %1\n").arg(QCoreApplication::applicationVersion()));
        return {{}, 0};
    }
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        print(stderr, QStringLiteral("kvadrilon: give at most one file\n") + usage);
        return {{}, 2};
    }
    if (files.isEmpty())
        return {};
    // The full path, as the open dialog gives it.
    return {QFileInfo(files.front()).absoluteFilePath(), {}};
}

} // namespace

int main(int argc, char* argv[]) {
    // Work without a window starts before anything that needs a display.
    if (asksForBatch(argc, argv))
        return runBatch(argc, argv);
    TApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KVADRILON_VERSION));
    const CommandLine commandLine = readCommandLine();
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    // How a desktop knows the program: its entry there, and the icon on its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvadrilon.Kvadrilon"));
    QGuiApplication::setWindowIcon(programIcon());
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        // Opened once the window is on the screen, so that a message shows over it.
        if (const std::optional<QString> file = commandLine.file)
            QMetaObject::invokeMethod(
                Form1, [path = *file] { Form1->openFile(path); }, Qt::QueuedConnection);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
