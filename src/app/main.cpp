// The program entry: the command line, the application object, the main window and the message
// loop.
#include "windows/main/Main.h"

#include "app/Check.h"
#include "app/MakeTasks.h"
#include "app/Replay.h"
#include "platform/Exceptions.h"
#include "platform/Translation.h"
#include "platform/qt/Language.h"
#include "platform/qt/TApplication.h"

#include <QByteArray>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHashSeed>
#include <QIcon>
#include <QList>
#include <QMetaObject>
#include <QString>
#include <QStringDecoder>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <utility>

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

// What the command line asks for: the file to open at start-up, if any, the work without a
// window, or an exit status when the program is to end at once (after --help, --version or a
// mistake); and the language of the run.
struct CommandLine {
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    std::optional<std::string> file;
    std::optional<ReplayRequest> batch;
    std::optional<int> exitStatus;
    std::optional<CheckRequest> check = std::nullopt;
    std::optional<MakeTasksRequest> make = std::nullopt;
    Language language = Language::Designed;
};

QString windowUsage() {
    return CommandLine::tr("Usage: kvadrilon [--help] [--version] [FILE]\n");
}

QString batchUsage() {
    return CommandLine::tr("Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] "
                           "[--worksheet OUT.pdf] MODEL\n");
}

QString checkUsage() {
    return CommandLine::tr("Usage: kvadrilon --check TASK [--csv] ANSWER...\n");
}

QString makeUsage() {
    return CommandLine::tr("Usage: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] "
                           "[--kinds KIND,...] [--steps K] --out DIR MODEL\n");
}

// The help in paragraphs, one text each for the catalog.
const char* const synopsisHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: kvadrilon [FILE]\n"
    "       kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n"
    "       kvadrilon --check TASK [--csv] ANSWER...\n"
    "       kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...]\n"
    "                 [--steps K] --out DIR MODEL\n"
    "       kvadrilon --help | --version\n"
    "Learning 3D affine transformations on a wireframe model.\n");
const char* const windowOptionsHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "  FILE                       The model file to open at start-up.\n"
                   "  -h, --help                 Displays help on commandline options.\n"
                   "  -v, --version              Displays version information.\n");
const char* const languageOptionHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "  --lang sk|en|designed      The language of this run: Slovak, English, or as\n"
                   "                             designed (the window's labels Slovak, the rest\n"
                   "                             English); without it, the one chosen last in the\n"
                   "                             window.\n");
const char* const batchOptionsHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "Without a window, needing no display (give --picture, --worksheet or both):\n"
                   "  --replay STEPS             Replays the steps file STEPS on the model first.\n"
                   "  --picture OUT.png|OUT.svg  Writes the picture: PNG pixels or SVG vectors.\n"
                   "  --worksheet OUT.pdf        Writes the worksheet, an A4 PDF.\n"
                   "  MODEL                      The model file to load.\n"
                   "An output is a new file or a regular one, and none of the files read.\n");
const char* const checkOptionsHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Checking answers to a task, without a window:\n"
    "  --check TASK               Checks each ANSWER against the task file TASK: a steps\n"
    "                             file, or the 16 entries (goal matrix) or 3 coordinates\n"
    "                             (goal point); one line an answer. Exit status 0 when\n"
    "                             every answer is solved, 1 when any is not.\n"
    "  --check DIR                Checks each ANSWER against the task of the folder DIR\n"
    "                             that its first comment line names, as Save Answer\n"
    "                             writes it; an answer naming none is refused.\n"
    "  --csv                      One CSV row an answer instead, after a header row.\n");
const char* const makeOptionsHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Making tasks for a class, without a window:\n"
    "  --make-tasks N             Makes N different tasks (1 to 99) from the model MODEL.\n"
    "  --seed S                   The seed (0 to 18446744073709551615): one seed makes the\n"
    "                             same tasks on any machine.\n"
    "  --goal pose|matrix|point   The tasks' goal; without it, half poses, a quarter each\n"
    "                             matrices and points.\n"
    "  --kinds KIND,...           The kinds of step drawn, of translate, scale, rotate,\n"
    "                             rotate-line and matrix; a pose task allows only these.\n"
    "                             Without it: all but matrix, and a pose allows every kind.\n"
    "  --steps K                  The steps of each task, 1 to 9; 2 without it.\n"
    "  --out DIR                  The new or empty folder to write: DIR/task-01.ktask ...\n"
    "                             for the learners (a pose shows its target, not its\n"
    "                             steps), DIR/solutions/task-01.ktask ... whole, and\n"
    "                             DIR/sheet.pdf (the questions) and DIR/key.pdf (the key).\n");
const char* const endOptionsHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "  --                         Ends the options: every argument after it is a file.\n"
    "A file may be given as a file:// URL.\n");

QString helpText() {
    const auto translated = [](const char* paragraph) { return CommandLine::tr(paragraph); };
    const QChar gap = QLatin1Char('\n');
    return translated(synopsisHelp) + gap + translated(windowOptionsHelp) +
           translated(languageOptionHelp) + gap + translated(batchOptionsHelp) + gap +
           translated(checkOptionsHelp) + gap + translated(makeOptionsHelp) + gap +
           translated(endOptionsHelp);
}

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

// The parser's own mistakes, in Qt's words and context, which Qt's catalogs leave untranslated in
// some languages: the program's catalog carries them.
[[maybe_unused]] constexpr std::array parserMistakes{
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

// what in the bytes of the arguments it names.
CommandLine usageError(const QString& what, const QString& usage) {
    print(stderr, "kvadrilon: " + argumentBytes(what) + '\n' + usage.toUtf8());
    return {{}, {}, 2};
}

// An output that cannot be what its option writes: refused as a file that cannot be written.
// pattern names the file as %1, which keeps the bytes given.
CommandLine refusedOutput(const QString& pattern, const QByteArray& file) {
    print(stderr,
          "kvadrilon: " +
              QByteArray::fromStdString(filled(pattern.toStdString(), {file.toStdString()})) +
              '\n');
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
QString usageFor(const QStringList& arguments) {
    if (mentions(arguments, {"--make-tasks", "--seed", "--goal", "--kinds", "--steps", "--out"}))
        return makeUsage();
    if (mentions(arguments, {"--check", "--csv"}))
        return checkUsage();
    if (mentions(arguments, {"--replay", "--picture", "--worksheet"}))
        return batchUsage();
    return windowUsage();
}

bool hasExtension(const QByteArray& path, const char* extension) {
    return path.toLower().endsWith(extension);
}

CommandLine batchCommandLine(const QCommandLineParser& parser,
                             const std::array<QCommandLineOption, 3>& options) {
    for (const QCommandLineOption& option : options)
        if (parser.values(option).size() > 1)
            return usageError(CommandLine::tr("give --%1 once").arg(option.names().front()),
                              batchUsage());
    const QStringList models = parser.positionalArguments();
    if (models.size() != 1)
        return usageError(CommandLine::tr("give one model file"), batchUsage());
    const auto value = [&](const QCommandLineOption& option) -> std::optional<QByteArray> {
        if (!parser.isSet(option))
            return std::nullopt;
        return localPath(argumentBytes(parser.value(option)));
    };
    const ReplayRequest request{
        QByteArray::fromStdString(absolutePath(argumentBytes(models.front()))), value(options[0]),
        value(options[1]), value(options[2])};
    if (!request.picture && !request.worksheet)
        return usageError(CommandLine::tr("give --picture or --worksheet"), batchUsage());
    if (request.picture && !hasExtension(*request.picture, ".png") &&
        !hasExtension(*request.picture, ".svg"))
        return refusedOutput(CommandLine::tr("%1: the picture is a .png or a .svg file"),
                             *request.picture);
    if (request.worksheet && !hasExtension(*request.worksheet, ".pdf"))
        return refusedOutput(CommandLine::tr("%1: the worksheet is a .pdf file"),
                             *request.worksheet);
    return {{}, request, {}};
}

CommandLine checkCommandLine(const QCommandLineParser& parser, const QCommandLineOption& check,
                             const QCommandLineOption& csv) {
    if (parser.values(check).size() > 1)
        return usageError(CommandLine::tr("give --check once"), checkUsage());
    const QStringList answers = parser.positionalArguments();
    if (answers.isEmpty())
        return usageError(CommandLine::tr("give one answer file or more"), checkUsage());
    CheckRequest request{localPath(argumentBytes(parser.value(check))), {}, parser.isSet(csv)};
    for (const QString& answer : answers)
        request.answers.push_back(localPath(argumentBytes(answer)));
    return {{}, {}, {}, request};
}

// The options of --make-tasks, in the order the usage gives them.
struct MakeOptions {
    QCommandLineOption count{QStringLiteral("make-tasks"), {}, QStringLiteral("N")};
    QCommandLineOption seed{QStringLiteral("seed"), {}, QStringLiteral("S")};
    QCommandLineOption goal{QStringLiteral("goal"), {}, QStringLiteral("GOAL")};
    QCommandLineOption kinds{QStringLiteral("kinds"), {}, QStringLiteral("KINDS")};
    QCommandLineOption steps{QStringLiteral("steps"), {}, QStringLiteral("K")};
    QCommandLineOption out{QStringLiteral("out"), {}, QStringLiteral("DIR")};

    std::array<const QCommandLineOption*, 6> all() const {
        return {&count, &seed, &goal, &kinds, &steps, &out};
    }
};

// A whole number from lowest to highest in plain digits, or none.
std::optional<std::uint64_t> wholeOf(const QString& text, std::uint64_t lowest,
                                     std::uint64_t highest) {
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool read = false;
    const std::uint64_t value = text.toULongLong(&read);
    if (!digits || !read || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

std::optional<TaskGoal> goalOf(const QString& text) {
    if (text == QLatin1String("pose"))
        return TaskGoal::Pose;
    if (text == QLatin1String("matrix"))
        return TaskGoal::Matrix;
    if (text == QLatin1String("point"))
        return TaskGoal::Point;
    return std::nullopt;
}

// The kinds of a comma list, as the task file's allow line names them, none twice; or none.
std::optional<std::vector<StepKind>> kindsOf(const QString& text) {
    std::vector<StepKind> kinds;
    for (const QString& name : text.split(QLatin1Char(','))) {
        const StepKindRow* row = kindOfKeyword(name.toStdString());
        if (!row || std::ranges::find(kinds, row->kind) != kinds.end())
            return std::nullopt;
        kinds.push_back(row->kind);
    }
    return kinds;
}

CommandLine makeCommandLine(const QCommandLineParser& parser, const MakeOptions& options) {
    for (const QCommandLineOption* option : options.all())
        if (parser.values(*option).size() > 1)
            return usageError(CommandLine::tr("give --%1 once").arg(option->names().front()),
                              makeUsage());
    if (!parser.isSet(options.seed))
        return usageError(CommandLine::tr("give --seed S"), makeUsage());
    if (!parser.isSet(options.out))
        return usageError(CommandLine::tr("give --out DIR"), makeUsage());
    const QStringList models = parser.positionalArguments();
    if (models.size() != 1)
        return usageError(CommandLine::tr("give one model file"), makeUsage());
    MakeTasksRequest request{QByteArray::fromStdString(absolutePath(argumentBytes(models.front()))),
                             localPath(argumentBytes(parser.value(options.out))),
                             {}};
    TaskMaking& making = request.making;
    const std::optional<std::uint64_t> count = wholeOf(parser.value(options.count), 1, mostTasks);
    if (!count)
        return usageError(CommandLine::tr("--make-tasks takes a whole number from 1 to 99"),
                          makeUsage());
    making.count = static_cast<int>(*count);
    const std::optional<std::uint64_t> seed =
        wholeOf(parser.value(options.seed), 0, std::numeric_limits<std::uint64_t>::max());
    if (!seed)
        return usageError(
            CommandLine::tr("--seed takes a whole number from 0 to 18446744073709551615"),
            makeUsage());
    making.seed = *seed;
    if (parser.isSet(options.goal)) {
        making.goal = goalOf(parser.value(options.goal));
        if (!making.goal)
            return usageError(CommandLine::tr("--goal is pose, matrix or point"), makeUsage());
    }
    if (parser.isSet(options.kinds)) {
        const std::optional<std::vector<StepKind>> kinds = kindsOf(parser.value(options.kinds));
        if (!kinds)
            return usageError(CommandLine::tr("--kinds takes kinds of translate, scale, rotate, "
                                              "rotate-line and matrix, each once, separated by "
                                              "commas"),
                              makeUsage());
        making.kinds = *kinds;
    }
    if (parser.isSet(options.steps)) {
        const std::optional<std::uint64_t> steps =
            wholeOf(parser.value(options.steps), 1, mostSteps);
        if (!steps)
            return usageError(CommandLine::tr("--steps takes a whole number from 1 to 9"),
                              makeUsage());
        making.steps = static_cast<int>(*steps);
    }
    if (request.out.isEmpty())
        return usageError(CommandLine::tr("--out takes a folder"), makeUsage());
    CommandLine commandLine;
    commandLine.make = request;
    return commandLine;
}

// The options of the command line, and the arguments as the parser reads them.
struct Options {
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption lang{QStringLiteral("lang"), {}, QStringLiteral("LANGUAGE")};
    std::array<QCommandLineOption, 3> batch{
        QCommandLineOption(QStringLiteral("replay"), {}, QStringLiteral("STEPS")),
        QCommandLineOption(QStringLiteral("picture"), {}, QStringLiteral("OUT")),
        QCommandLineOption(QStringLiteral("worksheet"), {}, QStringLiteral("OUT"))};
    QCommandLineOption check{QStringLiteral("check"), {}, QStringLiteral("TASK")};
    QCommandLineOption csv{QStringLiteral("csv")};
    MakeOptions make;
};

// What the arguments parsed ask for, said in the run's language. --help and --version win over
// everything else asked for.
CommandLine workOf(const QCommandLineParser& parser, bool parsed, const Options& options,
                   const QStringList& arguments) {
    if (!parsed)
        return usageError(parser.errorText(), usageFor(arguments));
    if (parser.values(options.lang).size() > 1)
        return usageError(CommandLine::tr("give --lang once"), usageFor(arguments));
    if (parser.isSet(options.lang) && !languageOfCode(parser.value(options.lang)))
        return usageError(CommandLine::tr("--lang is sk, en or designed"), usageFor(arguments));
    if (parser.isSet(options.help)) {
        print(stdout, helpText());
        return {{}, {}, 0};
    }
    if (parser.isSet(options.version)) {
        print(stdout, QByteArray("kvadrilon " KVADRILON_VERSION "\n"));
        return {{}, {}, 0};
    }
    const auto& [replay, picture, worksheet] = options.batch;
    const MakeOptions& make = options.make;
    const bool batchSet = parser.isSet(replay) || parser.isSet(picture) || parser.isSet(worksheet);
    const bool makeSet = std::ranges::any_of(
        make.all(), [&](const QCommandLineOption* option) { return parser.isSet(*option); });
    const bool checkSet = parser.isSet(options.check);
    const bool csvSet = parser.isSet(options.csv);
    if (makeSet && (batchSet || checkSet || csvSet))
        return usageError(CommandLine::tr("give --make-tasks without --check, --csv, --replay, "
                                          "--picture or --worksheet"),
                          makeUsage());
    if (makeSet && !parser.isSet(make.count))
        return usageError(CommandLine::tr("give --make-tasks N"), makeUsage());
    if (makeSet)
        return makeCommandLine(parser, make);
    if (checkSet && batchSet)
        return usageError(
            CommandLine::tr("give --check without --replay, --picture or --worksheet"),
            checkUsage());
    if (checkSet)
        return checkCommandLine(parser, options.check, options.csv);
    if (csvSet)
        return usageError(CommandLine::tr("give --csv with --check"), checkUsage());
    if (batchSet)
        return batchCommandLine(parser, options.batch);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(CommandLine::tr("give at most one file"), windowUsage());
    if (files.isEmpty())
        return {};
    return {absolutePath(argumentBytes(files.front())), {}, {}};
}

// Read before the application object of the run, so that no display is needed and every
// argument keeps its bytes; its language, --lang's or else the one the settings keep, is applied
// first, so that the help and the mistakes are said in it: for a language other than the
// designed one, in reading, an application object that needs no display, made with count and
// argv's first argument only, none it might take for one of its own.
CommandLine readCommandLine(int argc, char** argv, std::optional<QCoreApplication>& reading,
                            int& count) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << argumentText(QByteArray(argv[i]));
    QCommandLineParser parser;
    const Options options;
    const MakeOptions& make = options.make;
    parser.addOptions({options.help, options.version, options.lang, options.batch[0],
                       options.batch[1], options.batch[2], options.check, options.csv, make.count,
                       make.seed, make.goal, make.kinds, make.steps, make.out});
    const bool parsed = parser.parse(arguments);
    const std::optional<Language> asked = parser.values(options.lang).size() == 1
                                              ? languageOfCode(parser.value(options.lang))
                                              : std::nullopt;
    const Language language = asked.value_or(savedLanguage());
    // The designed texts are the sources and need no catalog; start-up is quicker without the
    // application object.
    if (language != Language::Designed)
        reading.emplace(count, argv);
    applyLanguage(language);
    CommandLine commandLine = workOf(parser, parsed, options, arguments);
    commandLine.language = appliedLanguage();
    return commandLine;
}

// Why no window can open, when it is already clear: X11 (Qt's default here) with no display
// named and no Wayland session to use instead.
std::optional<QString> missingDisplay() {
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    const bool x11 = platform.startsWith("xcb") ||
                     (platform.isEmpty() && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"));
    if (x11 && qEnvironmentVariableIsEmpty("DISPLAY"))
        return CommandLine::tr("cannot open the window: DISPLAY is not set");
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

} // namespace

int main(int argc, char* argv[]) {
    // Qt's PDF writer lists its fonts in hash order: one seed for every run, so that the same
    // work writes the same bytes.
    QHashSeed::setDeterministicGlobalSeed();
    CommandLine commandLine;
    std::optional<QString> missing;
    {
        // The command line's texts are in the run's language, whose catalogs need an application
        // object while they are read: made there when the language is not the designed one.
        int count = 1;
        std::optional<QCoreApplication> reading;
        commandLine = readCommandLine(argc, argv, reading, count);
        missing = missingDisplay();
        windowFailure = CommandLine::tr("cannot open the window: %1");
    }
    if (commandLine.exitStatus)
        return *commandLine.exitStatus;
    // Work without a window starts before anything that needs a display.
    if (commandLine.batch)
        return runReplay(argv[0], *commandLine.batch, commandLine.language);
    if (commandLine.check)
        return runCheck(argv[0], *commandLine.check, commandLine.language);
    if (commandLine.make)
        return runMakeTasks(argv[0], *commandLine.make, commandLine.language);
    if (missing) {
        print(stderr, QStringLiteral("kvadrilon: %1\n").arg(*missing));
        return 1;
    }
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    TApplication application(argc, argv);
    qInstallMessageHandler(qtHandler);
    sayHeldMessages();
    applyLanguage(commandLine.language);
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
