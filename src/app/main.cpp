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
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <array>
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

void print(std::FILE* stream, const QByteArray& text) {
    std::fputs(text.constData(), stream);
}

void print(std::FILE* stream, const QString& text) {
    print(stream, text.toLocal8Bit());
}

const QByteArray windowUsage = "Usage: kvadrilon [--help] [--version] [FILE]\n";
const QByteArray batchUsage =
    "Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n";
const QByteArray checkUsage = "Usage: kvadrilon --check TASK [--csv] ANSWER...\n";

const char* const helpText =
    "Usage: kvadrilon [FILE]\n"
    "       kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n"
    "       kvadrilon --check TASK [--csv] ANSWER...\n"
    "       kvadrilon --help | --version\n"
    "Learning 3D affine transformations on a wireframe model.\n"
    "\n"
    "  FILE                       The model file to open at start-up.\n"
    "  -h, --help                 Displays help on commandline options.\n"
    "  -v, --version              Displays version information.\n"
    "\n"
    "Without a window, needing no display (give --picture, --worksheet or both):\n"
    "  --replay STEPS             Replays the steps file STEPS on the model first.\n"
    "  --picture OUT.png|OUT.svg  Writes the picture: PNG pixels or SVG vectors.\n"
    "  --worksheet OUT.pdf        Writes the worksheet, an A4 PDF.\n"
    "  MODEL                      The model file to load.\n"
    "An output is a new file or a regular one, and none of the files read.\n"
    "\n"
    "Checking answers to a task, without a window:\n"
    "  --check TASK               Checks each ANSWER against the task file TASK: a steps\n"
    "                             file, or the 16 entries (goal matrix) or 3 coordinates\n"
    "                             (goal point); one line an answer. Exit status 0 when\n"
    "                             every answer is solved, 1 when any is not.\n"
    "  --csv                      One CSV row an answer instead, after a header row.\n"
    "\n"
    "  --                         Ends the options: every argument after it is a file.\n"
    "A file may be given as a file:// URL.\n";

// An argument as text for the parser, losing no byte: one that is not UTF-8 keeps each byte
// beyond ASCII as a lone surrogate U+DC80 to U+DCFF, which no UTF-8 text holds.
QString argumentText(const QByteArray& bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    text.clear();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        text += QChar(value < 0x80 ? value : 0xDC00 + value);
    }
    return text;
}

bool isEscapedByte(QChar c) {
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// The bytes of an argument from its text: where it kept bytes as surrogates, the rest is ASCII.
QByteArray argumentBytes(const QString& text) {
    if (std::none_of(text.begin(), text.end(), isEscapedByte))
        return text.toUtf8();
    QByteArray bytes;
    for (const QChar c : text)
        bytes += static_cast<char>(isEscapedByte(c) ? c.unicode() - 0xDC00 : c.unicode());
    return bytes;
}

// The path a file argument names, in the bytes it was given: a name that is not valid in the
// locale's encoding still names its file. A file:// URL names its local file.
QByteArray localPath(const QByteArray& argument) {
    const QUrl url = QUrl::fromEncoded(argument, QUrl::StrictMode);
    if (url.isLocalFile())
        return QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1());
    return argument;
}

// The full path, as the open dialog gives it.
std::string absolutePath(const QByteArray& argument) {
    return std::filesystem::absolute(localPath(argument).toStdString()).lexically_normal().string();
}

// What the command line asks for: the file to open at start-up, if any, the work without a
// window, or an exit status when the program is to end at once (after --help, --version or a
// mistake).
struct CommandLine {
    std::optional<std::string> file;
    std::optional<BatchRequest> batch;
    std::optional<int> exitStatus;
    std::optional<CheckRequest> check = std::nullopt;
};

CommandLine usageError(const QByteArray& what, const QByteArray& usage) {
    print(stderr, "kvadrilon: " + what + '\n' + usage);
    return {{}, {}, 2};
}

// An output that cannot be what its option writes: refused as a file that cannot be written.
CommandLine refusedOutput(const QByteArray& what) {
    print(stderr, "kvadrilon: " + what + '\n');
    return {{}, {}, 1};
}

// Whether the arguments before any -- name one of options.
bool mentions(const QStringList& arguments, std::initializer_list<const char*> options) {
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--"))
            return false;
        for (const char* option : options)
            if (argument.startsWith(QLatin1String(option)))
                return true;
    }
    return false;
}

// The usage line for a mistake: that of the work the arguments name.
QByteArray usageFor(const QStringList& arguments) {
    if (mentions(arguments, {"--check", "--csv"}))
        return checkUsage;
    if (mentions(arguments, {"--replay", "--picture", "--worksheet"}))
        return batchUsage;
    return windowUsage;
}

bool hasExtension(const QByteArray& path, const char* extension) {
    return path.toLower().endsWith(extension);
}

CommandLine batchCommandLine(const QCommandLineParser& parser,
                             const std::array<QCommandLineOption, 3>& options) {
    for (const QCommandLineOption& option : options)
        if (parser.values(option).size() > 1)
            return usageError("give --" + option.names().front().toLatin1() + " once", batchUsage);
    const QStringList models = parser.positionalArguments();
    if (models.size() != 1)
        return usageError("give one model file", batchUsage);
    const auto value = [&](const QCommandLineOption& option) -> std::optional<QByteArray> {
        if (!parser.isSet(option))
            return std::nullopt;
        return localPath(argumentBytes(parser.value(option)));
    };
    const BatchRequest request{
        QByteArray::fromStdString(absolutePath(argumentBytes(models.front()))), value(options[0]),
        value(options[1]), value(options[2])};
    if (!request.picture && !request.worksheet)
        return usageError("give --picture or --worksheet", batchUsage);
    if (request.picture && !hasExtension(*request.picture, ".png") &&
        !hasExtension(*request.picture, ".svg"))
        return refusedOutput(*request.picture + ": the picture is a .png or a .svg file");
    if (request.worksheet && !hasExtension(*request.worksheet, ".pdf"))
        return refusedOutput(*request.worksheet + ": the worksheet is a .pdf file");
    return {{}, request, {}};
}

CommandLine checkCommandLine(const QCommandLineParser& parser, const QCommandLineOption& check,
                             const QCommandLineOption& csv) {
    if (parser.values(check).size() > 1)
        return usageError("give --check once", checkUsage);
    const QStringList answers = parser.positionalArguments();
    if (answers.isEmpty())
        return usageError("give one answer file or more", checkUsage);
    CheckRequest request{localPath(argumentBytes(parser.value(check))), {}, parser.isSet(csv)};
    for (const QString& answer : answers)
        request.answers.push_back(localPath(argumentBytes(answer)));
    return {{}, {}, {}, request};
}

// Read with no application object, so that no display is needed and every argument keeps its
// bytes. --help and --version win over everything else asked for.
CommandLine readCommandLine(int argc, char** argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << argumentText(QByteArray(argv[i]));
    QCommandLineParser parser;
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const std::array<QCommandLineOption, 3> batch{
        QCommandLineOption(QStringLiteral("replay"), {}, QStringLiteral("STEPS")),
        QCommandLineOption(QStringLiteral("picture"), {}, QStringLiteral("OUT")),
        QCommandLineOption(QStringLiteral("worksheet"), {}, QStringLiteral("OUT"))};
    const QCommandLineOption check(QStringLiteral("check"), {}, QStringLiteral("TASK"));
    const QCommandLineOption csv(QStringLiteral("csv"));
    parser.addOptions({help, version, batch[0], batch[1], batch[2], check, csv});
    if (!parser.parse(arguments))
        return usageError(argumentBytes(parser.errorText()), usageFor(arguments));
    if (parser.isSet(help)) {
        print(stdout, QByteArray(helpText));
        return {{}, {}, 0};
    }
    if (parser.isSet(version)) {
        print(stdout, QByteArray("kvadrilon " KVADRILON_VERSION "\n"));
        return {{}, {}, 0};
    }
    const bool batchSet =
        parser.isSet(batch[0]) || parser.isSet(batch[1]) || parser.isSet(batch[2]);
    if (parser.isSet(check) && batchSet)
        return usageError("give --check without --replay, --picture or --worksheet", checkUsage);
    if (parser.isSet(check))
        return checkCommandLine(parser, check, csv);
    if (parser.isSet(csv))
        return usageError("give --csv with --check", checkUsage);
    if (batchSet)
        return batchCommandLine(parser, batch);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError("give at most one file", windowUsage);
    if (files.isEmpty())
        return {};
    return {absolutePath(argumentBytes(files.front())), {}, {}};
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
    const CommandLine commandLine = readCommandLine(argc, argv);
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    // Work without a window starts before anything that needs a display.
    if (commandLine.batch)
        return runBatch(argv[0], *commandLine.batch);
    if (commandLine.check)
        return runCheck(*commandLine.check);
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
