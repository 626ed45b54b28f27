// The command line's reading: the options, the usage lines and the help, the checks of each
// work's options, and every argument kept in its bytes through the parser's text.
#include "app/CommandLine.h"

#include "platform/Translation.h"
#include "task/Task.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringDecoder>
#include <QStringList>
#include <QUrl>
#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <limits>
#include <vector>

using namespace kv;

namespace {

// The context of the command line's texts.
struct CommandLine {
    // Gives CommandLine a static tr whose context is "CommandLine", the same context the help
    // paragraphs below are marked with, so both are found under one heading in the catalog.
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// Each usage line ends in a newline because usageError puts it straight after the one-line message
// and adds nothing after it.
QString windowUsage() {
    return CommandLine::tr("Usage: kvadrilon [--help] [--version] [FILE]\n");
}

QString replayUsage() {
    return CommandLine::tr("Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] "
                           "[--worksheet OUT.pdf] MODEL\n");
}

QString checkUsage() {
    return CommandLine::tr("Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...\n");
}

// The usage line chosen whenever any option of --make-tasks appears before --, even beside options
// of another work.
QString makeUsage() {
    return CommandLine::tr("Usage: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] "
                           "[--kinds KIND,...] [--steps K] --out DIR MODEL\n");
}

// The help in paragraphs, one text each for the catalog.
const char* const synopsisHelp = QT_TRANSLATE_NOOP(
    "CommandLine",
    "Usage: kvadrilon [FILE]\n"
    "       kvadrilon [--replay STEPS] [--picture OUT.png|OUT.svg] [--worksheet OUT.pdf] MODEL\n"
    "       kvadrilon --check TASK [--csv] [--hint] ANSWER...\n"
    "       kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] [--kinds KIND,...]\n"
    "                 [--steps K] --out DIR MODEL\n"
    "       kvadrilon --help | --version\n"
    "Learning 3D affine transformations on a wireframe model.\n");
// Only marked here for extraction; helpText looks each paragraph up when called, so the language
// in force then decides the words.
const char* const windowOptionsHelp = QT_TRANSLATE_NOOP(
    "CommandLine", "  FILE                       The model file to open at start-up.\n"
                   "  -h, --help                 Displays help on commandline options.\n"
                   "  -v, --version              Displays version information.\n");
// helpText joins this paragraph to the window options with no blank line, so --lang reads as one
// of the window's options.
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
    "  --check DIR FOLDER...      Checks learners' answers folders, as a set of tasks\n"
    "                             keeps them: a table, a learner a row (the name the\n"
    "                             answers give, else the folder's) and a task of DIR a\n"
    "                             column (solved, not solved or not tried, and the\n"
    "                             hints); a file that answers no task is named below.\n"
    "  --csv                      One CSV row an answer instead, after a header row.\n"
    "  --hint                     Adds to each answer not solved the first hint the\n"
    "                             window would give it, on the line after its own; with\n"
    "                             --csv in the columns hint and hint_steps (the steps\n"
    "                             file's lines that carry it out).\n");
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

// Paragraphs are joined with one extra newline as a blank line between them; the window options
// and --lang form a single block.
QString helpText() {
    // tr here takes the marked source text at run time, the counterpart of QT_TRANSLATE_NOOP in
    // the same context.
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
    // Stateless decoding reads each argument on its own, with no partial sequence carried over
    // from the argument before.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (!utf8.hasError())
        return text;
    // Once any byte is not UTF-8, the whole argument is kept byte by byte, valid sequences
    // included: bytes 0x61 0xC3 0xA9 0xFF give 'a', U+DCC3, U+DCA9, U+DCFF.
    text.clear();
    for (const char byte : bytes) {
        const auto value = static_cast<unsigned char>(byte);
        // A byte from 0x80 to 0xFF lands on 0xDC80 to 0xDCFF, e.g. 0xE9 becomes U+DCE9; ASCII
        // stays itself.
        text += QChar(value < 0x80 ? value : 0xDC00 + value);
    }
    return text;
}

bool isEscapedByte(QChar c) {
    return c.unicode() >= 0xDC80 && c.unicode() <= 0xDCFF;
}

// The bytes of an argument from its text: where it kept bytes as surrogates, the rest is ASCII.
QByteArray argumentBytes(const QString& text) {
    // Without escapes the text came from valid UTF-8 (or is the parser's own text), so encoding it
    // back gives the same bytes.
    if (std::none_of(text.begin(), text.end(), isEscapedByte))
        return text.toUtf8();
    QByteArray bytes;
    // With escapes, argumentText produced only ASCII and escapes, so each character is one byte:
    // U+DCE9 minus 0xDC00 gives 0xE9.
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
    // A plain path, or any URL that is not a local file, is kept in the bytes given.
    return argument;
}

// The full path, as the open dialog gives it.
std::string absolutePath(const QByteArray& argument) {
    // absolute prepends the current folder and lexically_normal drops . and .. without looking at
    // the disk: ./m/../x.kmodel run in /home/u gives /home/u/x.kmodel.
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
Ending usageError(const QString& what, const QString& usage) {
    // The message is the second member with status 2; help and version put their text in the first
    // with 0. what may quote an argument the parser saw, so argumentBytes turns its escapes back
    // into the bytes given.
    return {{}, "kvadrilon: " + argumentBytes(what) + '\n' + usage.toUtf8(), 2};
}

// An output that cannot be what its option writes: refused as a file that cannot be written.
// pattern names the file as %1, which keeps the bytes given.
Ending refusedOutput(const QString& pattern, const QByteArray& file) {
    // filled puts the file's bytes in for %1 without passing them through QString; status 1, not
    // 2, as for a file that cannot be written.
    return {{},
            "kvadrilon: " +
                QByteArray::fromStdString(filled(pattern.toStdString(), {file.toStdString()})) +
                '\n',
            1};
}

// Whether the arguments before any -- name one of options.
bool mentions(const QStringList& arguments, std::initializer_list<const char*> options) {
    // mid(1) skips the program's name. A prefix match means --check=task or --csvx also count,
    // which is enough to pick a usage line.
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
    // The order matters: arguments mixing works get the first that matches, so --check T --seed 1
    // shows the usage of --make-tasks.
    if (mentions(arguments, {"--make-tasks", "--seed", "--goal", "--kinds", "--steps", "--out"}))
        return makeUsage();
    if (mentions(arguments, {"--check", "--csv", "--hint"}))
        return checkUsage();
    if (mentions(arguments, {"--replay", "--picture", "--worksheet"}))
        return replayUsage();
    return windowUsage();
}

// Compares lowercased ASCII, so OUT.PNG and out.Svg pass.
bool hasExtension(const QByteArray& path, const char* extension) {
    return path.toLower().endsWith(extension);
}

Run replayCommandLine(const QCommandLineParser& parser,
                      const std::array<QCommandLineOption, 3>& options) {
    // More than one value means the option was repeated, e.g. two --picture give "give --picture
    // once" with its long name.
    for (const QCommandLineOption& option : options)
        if (parser.values(option).size() > 1)
            return usageError(CommandLine::tr("give --%1 once").arg(option.names().front()),
                              replayUsage());
    // Exactly one positional argument, the model; none or two are refused.
    const QStringList models = parser.positionalArguments();
    if (models.size() != 1)
        return usageError(CommandLine::tr("give one model file"), replayUsage());
    // An unset option stays empty; a set one is kept in its bytes through localPath but, unlike
    // the model, is not made absolute.
    const auto value = [&](const QCommandLineOption& option) -> std::optional<QByteArray> {
        if (!parser.isSet(option))
            return std::nullopt;
        return localPath(argumentBytes(parser.value(option)));
    };
    // The request takes its values in the batch array's order: replay, picture, worksheet.
    const ReplayRequest request{
        QByteArray::fromStdString(absolutePath(argumentBytes(models.front()))), value(options[0]),
        value(options[1]), value(options[2])};
    // --replay alone writes nothing, so at least one output is required.
    if (!request.picture && !request.worksheet)
        return usageError(CommandLine::tr("give --picture or --worksheet"), replayUsage());
    // A wrong extension is refused as an unwritable output (status 1), not as a usage mistake.
    if (request.picture && !hasExtension(*request.picture, ".png") &&
        !hasExtension(*request.picture, ".svg"))
        return refusedOutput(CommandLine::tr("%1: the picture is a .png or a .svg file"),
                             *request.picture);
    if (request.worksheet && !hasExtension(*request.worksheet, ".pdf"))
        return refusedOutput(CommandLine::tr("%1: the worksheet is a .pdf file"),
                             *request.worksheet);
    return request;
}

// How often a flag is given: a flag has no values to count.
qsizetype timesGiven(const QCommandLineParser& parser, const QCommandLineOption& flag) {
    // A flag has no values, so values() stays empty; optionNames lists a name once for each time
    // it was given, so counting the first name gives the repeats. csv and hint each have one name.
    return parser.optionNames().count(flag.names().front());
}

Run checkCommandLine(const QCommandLineParser& parser, const QCommandLineOption& check,
                     const QCommandLineOption& csv, const QCommandLineOption& hint) {
    // The positional arguments are the answers; at least one is needed.
    if (parser.values(check).size() > 1)
        return usageError(CommandLine::tr("give --check once"), checkUsage());
    for (const QCommandLineOption* flag : {&csv, &hint})
        if (timesGiven(parser, *flag) > 1)
            return usageError(CommandLine::tr("give --%1 once").arg(flag->names().front()),
                              checkUsage());
    const QStringList answers = parser.positionalArguments();
    if (answers.isEmpty())
        return usageError(CommandLine::tr("give one answer file or more"), checkUsage());
    // The task is kept in its bytes as given and not made absolute. Members in order: task,
    // answers, csv, hint.
    CheckRequest request{
        localPath(argumentBytes(parser.value(check))), {}, parser.isSet(csv), parser.isSet(hint)};
    for (const QString& answer : answers)
        request.answers.push_back(localPath(argumentBytes(answer)));
    // The error_code overload keeps a missing or unreadable path from throwing; such a path counts
    // as a file.
    const auto folders = std::ranges::count_if(request.answers, [](const QByteArray& answer) {
        std::error_code unknown;
        return std::filesystem::is_directory(answer.toStdString(), unknown);
    });
    // All answers must be folders or all files: 2 folders among 3 answers is refused, while 3
    // folders or none pass.
    if (folders > 0 && folders < std::ssize(request.answers))
        return usageError(CommandLine::tr("give answer files or answers folders, not both"),
                          checkUsage());
    // --hint is only taken with answer files, not with answers folders.
    if (folders > 0 && request.hint)
        return usageError(CommandLine::tr("give --hint with answer files"), checkUsage());
    return request;
}

// The options of --make-tasks, in the order the usage gives them.
struct MakeOptions {
    // Long names only; the third argument is the value's name, which makes each of these options
    // take a value.
    QCommandLineOption count{QStringLiteral("make-tasks"), {}, QStringLiteral("N")};
    QCommandLineOption seed{QStringLiteral("seed"), {}, QStringLiteral("S")};
    QCommandLineOption goal{QStringLiteral("goal"), {}, QStringLiteral("GOAL")};
    QCommandLineOption kinds{QStringLiteral("kinds"), {}, QStringLiteral("KINDS")};
    QCommandLineOption steps{QStringLiteral("steps"), {}, QStringLiteral("K")};
    QCommandLineOption out{QStringLiteral("out"), {}, QStringLiteral("DIR")};

    // Pointers into this object, valid as long as it lives; workOf and makeCommandLine use them
    // for the repeat check and the is-any-set check.
    std::array<const QCommandLineOption*, 6> all() const {
        return {&count, &seed, &goal, &kinds, &steps, &out};
    }
};

// A whole number from lowest to highest in plain digits, or none.
std::optional<std::uint64_t> wholeOf(const QString& text, std::uint64_t lowest,
                                     std::uint64_t highest) {
    // Only ASCII digits pass, so a sign, space or empty text is refused whatever toULongLong would
    // make of it.
    const bool digits = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c >= QLatin1Char('0') && c <= QLatin1Char('9');
    });
    bool read = false;
    // read is false when the digits overflow 64 bits: 18446744073709551616 passes the digit check
    // but is refused here.
    const std::uint64_t value = text.toULongLong(&read);
    if (!digits || !read || value < lowest || value > highest)
        return std::nullopt;
    return value;
}

// Exact, case-sensitive matches; Pose, for one, is refused.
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
    // Keeps the order given; a second mention of a kind, as in scale,scale, refuses the whole
    // list.
    std::vector<StepKind> kinds;
    for (const QString& name : text.split(QLatin1Char(','))) {
        const StepKindRow* row = kindOfKeyword(name.toStdString());
        if (!row || std::ranges::find(kinds, row->kind) != kinds.end())
            return std::nullopt;
        kinds.push_back(row->kind);
    }
    return kinds;
}

Run makeCommandLine(const QCommandLineParser& parser, const MakeOptions& options) {
    // A repeated option is refused before any value is read.
    for (const QCommandLineOption* option : options.all())
        if (parser.values(*option).size() > 1)
            return usageError(CommandLine::tr("give --%1 once").arg(option->names().front()),
                              makeUsage());
    // --make-tasks itself was required by workOf before this is called; --seed and --out are
    // required here.
    if (!parser.isSet(options.seed))
        return usageError(CommandLine::tr("give --seed S"), makeUsage());
    if (!parser.isSet(options.out))
        return usageError(CommandLine::tr("give --out DIR"), makeUsage());
    const QStringList models = parser.positionalArguments();
    if (models.size() != 1)
        return usageError(CommandLine::tr("give one model file"), makeUsage());
    // The model is made absolute and the output folder kept as given; making starts from its
    // defaults and is filled in below.
    MakeTasksRequest request{QByteArray::fromStdString(absolutePath(argumentBytes(models.front()))),
                             localPath(argumentBytes(parser.value(options.out))),
                             {}};
    TaskMaking& making = request.making;
    const std::optional<std::uint64_t> count = wholeOf(parser.value(options.count), 1, mostTasks);
    if (!count)
        return usageError(CommandLine::tr("--make-tasks takes a whole number from 1 to 99"),
                          makeUsage());
    // The range check above bounds it by mostTasks, so the narrowing to int keeps the value.
    making.count = static_cast<int>(*count);
    const std::optional<std::uint64_t> seed =
        wholeOf(parser.value(options.seed), 0, std::numeric_limits<std::uint64_t>::max());
    if (!seed)
        return usageError(
            CommandLine::tr("--seed takes a whole number from 0 to 18446744073709551615"),
            makeUsage());
    making.seed = *seed;
    // Without --goal, making.goal keeps its default.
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
    // An empty value, as --out= gives, names no folder.
    if (request.out.isEmpty())
        return usageError(CommandLine::tr("--out takes a folder"), makeUsage());
    return request;
}

// The options of the command line.
struct Options {
    // Only help and version have short names, -h and -v.
    QCommandLineOption help{QStringList{QStringLiteral("h"), QStringLiteral("help")}};
    QCommandLineOption version{QStringList{QStringLiteral("v"), QStringLiteral("version")}};
    QCommandLineOption lang{QStringLiteral("lang"), {}, QStringLiteral("LANGUAGE")};
    // The order replay, picture, worksheet is relied on by replayCommandLine's indices and by the
    // structured binding in workOf.
    std::array<QCommandLineOption, 3> batch{
        QCommandLineOption(QStringLiteral("replay"), {}, QStringLiteral("STEPS")),
        QCommandLineOption(QStringLiteral("picture"), {}, QStringLiteral("OUT")),
        QCommandLineOption(QStringLiteral("worksheet"), {}, QStringLiteral("OUT"))};
    QCommandLineOption check{QStringLiteral("check"), {}, QStringLiteral("TASK")};
    QCommandLineOption csv{QStringLiteral("csv")};
    QCommandLineOption hint{QStringLiteral("hint")};
    MakeOptions make;
};

// What the arguments parsed ask for, said in the run's language. --help and --version win over
// everything else asked for.
Run workOf(const QCommandLineParser& parser, bool parsed, const Options& options,
           const QStringList& arguments) {
    // After a failed parse, the usage is chosen from the raw arguments.
    if (!parsed)
        return usageError(parser.errorText(), usageFor(arguments));
    // --lang is checked before --help, so a wrong or repeated --lang is refused even beside
    // --help.
    if (parser.values(options.lang).size() > 1)
        return usageError(CommandLine::tr("give --lang once"), usageFor(arguments));
    if (parser.isSet(options.lang) && !languageOfCode(parser.value(options.lang)))
        return usageError(CommandLine::tr("--lang is sk, en or designed"), usageFor(arguments));
    // The help is written in the locale's encoding, for the terminal.
    if (parser.isSet(options.help))
        return Ending{helpText().toLocal8Bit(), {}, 0};
    // KVADRILON_VERSION must be a string literal for this concatenation to compile.
    if (parser.isSet(options.version))
        return Ending{"kvadrilon " KVADRILON_VERSION "\n", {}, 0};
    const auto& [replay, picture, worksheet] = options.batch;
    const MakeOptions& make = options.make;
    const bool batchSet = parser.isSet(replay) || parser.isSet(picture) || parser.isSet(worksheet);
    const bool makeSet = std::ranges::any_of(
        make.all(), [&](const QCommandLineOption* option) { return parser.isSet(*option); });
    const bool checkSet = parser.isSet(options.check);
    const bool checkFlagSet = parser.isSet(options.csv) || parser.isSet(options.hint);
    // --make-tasks excludes every other work; this is checked before --check so a mix gets the
    // make usage.
    if (makeSet && (batchSet || checkSet || checkFlagSet))
        return usageError(CommandLine::tr("give --make-tasks without --check, --csv, --hint, "
                                          "--replay, --picture or --worksheet"),
                          makeUsage());
    // Any other make option, such as --seed alone, without --make-tasks N is refused here.
    if (makeSet && !parser.isSet(make.count))
        return usageError(CommandLine::tr("give --make-tasks N"), makeUsage());
    if (makeSet)
        return makeCommandLine(parser, make);
    if (checkSet && batchSet)
        return usageError(
            CommandLine::tr("give --check without --replay, --picture or --worksheet"),
            checkUsage());
    if (checkSet)
        return checkCommandLine(parser, options.check, options.csv, options.hint);
    // --csv or --hint without --check is refused rather than ignored.
    if (parser.isSet(options.csv))
        return usageError(CommandLine::tr("give --csv with --check"), checkUsage());
    if (parser.isSet(options.hint))
        return usageError(CommandLine::tr("give --hint with --check"), checkUsage());
    if (batchSet)
        return replayCommandLine(parser, options.batch);
    // With no work option, the positional arguments are the window's file: none or one.
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1)
        return usageError(CommandLine::tr("give at most one file"), windowUsage());
    if (files.isEmpty())
        return WindowRequest{};
    return WindowRequest{absolutePath(argumentBytes(files.front()))};
}

// The arguments as the parser reads them, which takes the first for the program's name.
struct Parsed {
    // arguments starts with a program name and the given bytes follow it, so none of them is taken
    // as that name.
    explicit Parsed(const QList<QByteArray>& bytes);

    Options options;
    QStringList arguments{QStringLiteral("kvadrilon")};
    QCommandLineParser parser;
    bool parsed = false;
};

Parsed::Parsed(const QList<QByteArray>& bytes) {
    for (const QByteArray& argument : bytes)
        arguments << argumentText(argument);
    const MakeOptions& make = options.make;
    // Every option of every work is registered together, so the parser accepts any mix and the
    // work functions decide what is refused.
    parser.addOptions({options.help, options.version, options.lang, options.batch[0],
                       options.batch[1], options.batch[2], options.check, options.csv, options.hint,
                       make.count, make.seed, make.goal, make.kinds, make.steps, make.out});
    // parse, unlike process, prints nothing and does not exit; a failure is kept in parsed and
    // errorText.
    parsed = parser.parse(arguments);
}

} // namespace

// Parses the arguments by itself, so the language can be asked for apart from readCommandLine; a
// missing or repeated --lang gives none.
std::optional<Language> askedLanguage(const QList<QByteArray>& arguments) {
    const Parsed read(arguments);
    if (read.parser.values(read.options.lang).size() != 1)
        return std::nullopt;
    return languageOfCode(read.parser.value(read.options.lang));
}

Run readCommandLine(const QList<QByteArray>& arguments) {
    // Parses again from the same bytes, so the result does not depend on askedLanguage having been
    // called.
    const Parsed read(arguments);
    return workOf(read.parser, read.parsed, read.options, read.arguments);
}
