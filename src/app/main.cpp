// The program entry: the command line read in the run's language, then the work without a window
// it asks for, or the application object, the main window and the message loop.
#include "windows/main/Main.h"

#include "app/CommandLine.h"
#include "platform/Exceptions.h"
#include "platform/qt/Language.h"
#include "platform/qt/TApplication.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashSeed>
#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <variant>

using namespace kv;

namespace {

// The icon the program's windows show, in the sizes built into it.
QIcon programIcon() {
    QIcon icon;
    for (const char* size : {"48x48", "128x128"})
        icon.addFile(QStringLiteral(":/icons/%1/kvadrilon.png").arg(QLatin1String(size)));
    return icon;
}

void print(std::FILE* stream, const QByteArray& text) {
    std::fputs(text.constData(), stream);
}

void print(std::FILE* stream, const QString& text) {
    print(stream, text.toLocal8Bit());
}

// Why no window can open, when it is already clear: X11 (Qt's default here) with no display
// named and no Wayland session to use instead.
std::optional<QString> missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") ||
                     (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (x11 && qEnvironmentVariableIsEmpty("DISPLAY"))
        return QCoreApplication::translate("CommandLine",
                                           "cannot open the window: DISPLAY is not set");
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
// Said in the run's language before the window's application object exists to take catalogs.
QString windowFailure;

void holdStartupMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        const QString reason = heldMessages.isEmpty() ? text : heldMessages.front().text;
        print(stderr, QStringLiteral("kvadrilon: %1\n")
                          .arg(windowFailure.arg(reason.section(QLatin1Char('\n'), 0, 0))));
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

// The window, its file opened once it is on the screen.
int runWindow(int& argc, char** argv, const WindowRequest& request, Language language) {
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    TApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    sayHeldMessages();
    applyLanguage(language);
    QCoreApplication::setApplicationVersion(QStringLiteral(KVADRILON_VERSION));
    // How a desktop knows the program: its entry there, and the icon on its windows.
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.kvadrilon.Kvadrilon"));
    QGuiApplication::setWindowIcon(programIcon());
    try {
        Application->Initialize();
        Application->CreateForm(Form1);
        // Opened once the window is on the screen, so that a message shows over it.
        if (const std::optional<std::string> file = request.file)
            QMetaObject::invokeMethod(
                Form1, [path = *file] { Form1->openGiven(path); }, Qt::QueuedConnection);
        Application->Run();
    } catch (const Exception& error) {
        Application->ShowException(error);
    }
    return 0;
}

} // namespace

int main(int argc, char* argv[]) {
    // Qt's PDF writer lists its fonts in hash order: one seed for every run, so that the same
    // work writes the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    // Read before the application object of the run, so that no display is needed and every
    // argument keeps its bytes.
    const QList<QByteArray> arguments(argv + 1, argv + argc);
    const Language language = askedLanguage(arguments).value_or(savedLanguage());
    Run run;
    std::optional<QString> missing;
    {
        // The command line's texts are in the run's language, whose catalogs need an application
        // object while they are read: one that needs no display, made with argv's first argument
        // only, none it might take for one of its own. The designed texts are the sources and
        // need no catalog; start-up is quicker without it.
        int count = 1;
        std::optional<QCoreApplication> reading;
        if (language != Language::Designed)
            reading.emplace(count, argv);
        applyLanguage(language);
        run = readCommandLine(arguments);
        missing = missingDisplay();
        windowFailure = QCoreApplication::translate("CommandLine", "cannot open the window: %1");
    }
    if (const auto* ending = std::get_if<Ending>(&run)) {
        print(stdout, ending->output);
        print(stderr, ending->errors);
        return ending->status;
    }
    // Work without a window starts before anything that needs a display.
    if (const auto* replay = std::get_if<ReplayRequest>(&run))
        return runReplay(argv[0], *replay, language);
    if (const auto* check = std::get_if<CheckRequest>(&run))
        return runCheck(argv[0], *check, language);
    if (const auto* make = std::get_if<MakeTasksRequest>(&run))
        return runMakeTasks(argv[0], *make, language);
    if (missing) {
        print(stderr, QStringLiteral("kvadrilon: %1\n").arg(*missing));
        return 1;
    }
    return runWindow(argc, argv, std::get<WindowRequest>(run), language);
}
