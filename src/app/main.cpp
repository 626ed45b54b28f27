// The program entry: the command line, the application object, the main window and the message
// loop.
#include "Main.h"

#include "app/Batch.h"
#include "platform/Exceptions.h"
#include "platform/qt/TApplication.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QUrl>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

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

// The path a FILE argument names, in the bytes it was given: a name that is not valid in the
// locale's encoding still names its file. A file:// URL names its local file.
std::string pathOf(const QByteArray& argument) {
    QByteArray path = argument;
    const QUrl url = QUrl::fromEncoded(argument, QUrl::StrictMode);
    if (url.isLocalFile())
        path = QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    // The full path, as the open dialog gives it.
    return std::filesystem::absolute(path.toStdString()).lexically_normal().string();
}

// What the command line asks for: the file to open at start-up, if any, or an exit status when
// the program is to end at once (after --help, --version or a mistake).
struct CommandLine {
    std::optional<std::string> file;
    std::optional<int> exitStatus;
};

// Read by a plain QCoreApplication, so that no display is needed. The help lists the program's
// own options only.
CommandLine readCommandLine(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(KVADRILON_VERSION));
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Learning 3D affine transformations on a wireframe model."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("FILE"),
                                 QStringLiteral("The model file to open at start-up."),
                                 QStringLiteral("[FILE]"));
    const QString usage = QStringLiteral("Usage: kvadrilon [--help] [--version] [FILE]\n");
    if (!parser.parse(QCoreApplication::arguments())) {
        print(stderr, QStringLiteral("kvadrilon: %1\n").arg(parser.errorText()) + usage);
        return {{}, 2};
    }
    if (parser.isSet(help)) {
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
    // The bytes of the argument that the parser read as the file, as they were given.
    for (int i = argc - 1; i > 0; --i)
        if (QString::fromLocal8Bit(argv[i]) == files.front())
            return {pathOf(QByteArray(argv[i])), {}};
    return {pathOf(files.front().toLocal8Bit()), {}};
}

// Why no window can open, when it is already clear: X11 (Qt's default here) with no display
// named and no Wayland session to use instead.
std::optional<QString> missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") ||
                     (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (x11 && qEnvironmentVariableIsEmpty("DISPLAY"))
        return QStringLiteral("cannot open the window: DISPLAY is not set");
    return std::nullopt;
}

// Qt ends the program with a fatal message when its window system cannot start (a display that
// does not answer); the program ends instead with one line saying so. What Qt says while it
// starts is held back until it has started, then said as Qt would have said it.
struct HeldMessage {
    QtMsgType type;
    QByteArray category;
    QString text;
};
QtMessageHandler qtHandler = nullptr;
QList<HeldMessage> heldMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString reason = heldMessages.isEmpty() ? text : heldMessages.front().text;
        print(stderr, QStringLiteral("kvadrilon: cannot open the window: %1\n")
                          .arg(reason.section(QLatin1Char('\n'), 0, 0)));
        std::_Exit(1);
    }
    heldMessages.append({type, QByteArray(context.category), text});
}

void sayHeldMessages() {
    for (const HeldMessage& message : std::exchange(heldMessages, {}))
        qtHandler(message.type,
                  QMessageLogContext(nullptr, 0, nullptr, message.category.constData()),
                  message.text);
}

} // namespace

int main(int argc, char* argv[]) {
    // Work without a window starts before anything that needs a display.
    if (asksForBatch(argc, argv))
        return runBatch(argc, argv);
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    if (const std::optional<QString> missing = missingDisplay()) {
        print(stderr, QStringLiteral("kvadrilon: %1\n").arg(*missing));
        return 1;
    }
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    TApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    sayHeldMessages();
    QCoreApplication::setApplicationVersion(QStringLiteral(KVADRILON_VERSION));
    // How a desktop knows the program: its entry there, and the icon on its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvadrilon.Kvadrilon"));
    QGuiApplication::setWindowIcon(programIcon());
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        // Opened once the window is on the screen, so that a message shows over it.
        if (const std::optional<std::string> file = commandLine.file)
            QMetaObject::invokeMethod(
                Form1, [path = *file] { Form1->openFile(path); }, Qt::QueuedConnection);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}
