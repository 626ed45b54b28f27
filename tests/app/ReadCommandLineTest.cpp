// The command line read in-process: each list of arguments to the run it asks for, the end at
// once with what it prints and its status, and the language it asks for.
#include "app/CommandLine.h"
#include "model/Steps.h"
#include "support/RowName.h"

#include <QByteArray>
#include <QList>
#include <array>
#include <filesystem>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <variant>
#include <vector>

using namespace kv;

namespace {

// Copies each argument byte for byte into a QByteArray, so a name holding a lone byte such as
// 0xE8, which is not UTF-8, reaches readCommandLine exactly as written.
QList<QByteArray> argumentsOf(const std::vector<std::string>& arguments) {
    QList<QByteArray> bytes;
    for (const std::string& argument : arguments)
        bytes << QByteArray::fromStdString(argument);
    return bytes;
}

std::string text(const QByteArray& bytes) {
    // Takes the bytes back out with no text decoding, so a described run compares directly with
    // expected strings that hold raw bytes.
    return bytes.toStdString();
}

// The run as one line, every path in its bytes.
std::string described(const WindowRequest& request) {
    // A request with no file gives just "window"; otherwise the file follows after one space.
    return "window" + (request.file ? " " + *request.file : "");
}

std::string described(const ReplayRequest& request) {
    // Each optional part is added only when set, and always in the order steps, picture,
    // worksheet, whatever order the arguments came in; the EveryOptionOfTheReplay row shows all
    // three.
    std::string line = "replay " + text(request.model);
    if (request.steps)
        line += " steps=" + text(*request.steps);
    if (request.picture)
        line += " picture=" + text(*request.picture);
    if (request.worksheet)
        line += " worksheet=" + text(*request.worksheet);
    return line;
}

std::string described(const CheckRequest& request) {
    std::string line = "check " + text(request.task) + " answers=";
    // Answers are joined with commas, and the address test against back() leaves the comma off the
    // last one, so b.ksteps then a.ksteps gives "b.ksteps,a.ksteps".
    for (const QByteArray& answer : request.answers)
        line += text(answer) + (&answer == &request.answers.back() ? "" : ",");
    // The flags come out as csv then hint, so CheckWithHints, given --hint before --csv, still
    // reads "csv hint".
    return line + (request.csv ? " csv" : "") + (request.hint ? " hint" : "");
}

std::string described(const MakeTasksRequest& request) {
    const TaskMaking& making = request.making;
    // Indexed by the goal's enum value, so the names must follow that enum's order; at() throws on
    // a value outside the three.
    constexpr std::array goals{"pose", "matrix", "point"};
    std::string kinds;
    // Kinds are named by their keyword from kindRow and joined with commas in the order the making
    // holds them; an empty list prints "default".
    for (const StepKind kind : making.kinds)
        kinds += (kinds.empty() ? "" : ",") + std::string(kindRow(kind).keyword);
    // An unset goal reads "mixed"; the numbers print in decimal, so the highest seed,
    // 18446744073709551615, shows all its digits.
    return "make " + text(request.model) + " out=" + text(request.out) +
           " count=" + std::to_string(making.count) + " seed=" + std::to_string(making.seed) +
           " goal=" + (making.goal ? goals.at(static_cast<std::size_t>(*making.goal)) : "mixed") +
           " kinds=" + (kinds.empty() ? "default" : kinds) +
           " steps=" + std::to_string(making.steps);
}

std::string described(const Ending& ending) {
    // Output and errors are each added only when not empty, so a usage mistake shows just its
    // status and errors, and the version just its status and output.
    return "ends " + std::to_string(ending.status) +
           (ending.output.isEmpty() ? "" : " output:" + text(ending.output)) +
           (ending.errors.isEmpty() ? "" : " errors:" + text(ending.errors));
}

std::string described(const Run& run) {
    // std::visit calls the overload for whichever request the Run holds; each alternative needs
    // its own described or this does not compile.
    return std::visit([](const auto& request) { return described(request); }, run);
}

// The working folder, which a file given by a relative name is found in.
std::string folder() {
    // Read when the test runs, so expected full paths hold whatever folder the tests are started
    // from.
    return std::filesystem::current_path().string();
}

// Each usage line belongs to one mode; a usage mistake ends with the line of the mode that the
// other arguments point at.
const std::string windowUsage = "Usage: kvadrilon [--help] [--version] [FILE]\n";
const std::string replayUsage = "Usage: kvadrilon --replay STEPS [--picture OUT.png|OUT.svg] "
                                "[--worksheet OUT.pdf] MODEL\n";
const std::string checkUsage = "Usage: kvadrilon --check TASK [--csv] [--hint] ANSWER...\n";
const std::string makeUsage = "Usage: kvadrilon --make-tasks N --seed S [--goal pose|matrix|point] "
                              "[--kinds KIND,...] [--steps K] [--angles A,...] [--hard] --out DIR "
                              "MODEL\n";

std::string mistake(const std::string& what, const std::string& usage) {
    // Every usage mistake ends with status 2 and nothing on output; errors hold "kvadrilon: ", the
    // message, a newline and the whole usage line. A refused output format ends with status 1 and
    // no usage instead, so those rows spell their text out in full.
    return "ends 2 errors:kvadrilon: " + what + "\n" + usage;
}

// The arguments and the run described; CWD in it stands for the working folder.
struct RunRow : NamedRow<RunRow> {
    // The first value in each row's braces initialises the NamedRow base; the arguments and the
    // expected line follow it.
    std::vector<std::string> arguments;
    std::string run;
};

class ReadCommandLineTest : public testing::TestWithParam<RunRow> {};

TEST_P(ReadCommandLineTest, asksForTheRun) {
    // Every CWD in the expected line is swapped for the working folder before comparing, so only
    // the paths that the reader makes full carry it.
    std::string expected = GetParam().run;
    for (std::size_t at = expected.find("CWD"); at != std::string::npos;
         at = expected.find("CWD", at))
        expected.replace(at, 3, folder());
    // The arguments go through readCommandLine in-process, and whatever kind of run comes back is
    // compared as one described line, so a mismatch shows both lines whole.
    EXPECT_EQ(described(readCommandLine(argumentsOf(GetParam().arguments))), expected);
}

// A whole making of 12 tasks from cube.asc, with more options before the model.
std::vector<std::string> making(const std::vector<std::string>& more) {
    // Count 12, seed 7 and out "made" are shared by every row built here; the extra options go
    // after them and the model stays last, so each row changes only what it adds.
    std::vector<std::string> arguments{"--make-tasks", "12", "--seed", "7", "--out", "made"};
    arguments.insert(arguments.end(), more.begin(), more.end());
    arguments.push_back("cube.asc");
    return arguments;
}

// A file is made absolute and plain: "models/./../cube.asc" loses its "." and ".." and becomes
// CWD/cube.asc, while an absolute path is kept. A file URL is percent-decoded byte by byte, %20 to
// a space and %E8 to that single byte. After "--" every argument is a file, even one shaped like
// an option, and --lang with its value leaves the file untouched.
INSTANTIATE_TEST_SUITE_P(
    Window, ReadCommandLineTest,
    testing::Values(
        RunRow{"NoArgumentIsTheWindowWithNoFile", {}, "window"},
        RunRow{"AFileIsOpenedByItsFullPath", {"cube.asc"}, "window CWD/cube.asc"},
        RunRow{"ARelativePathIsMadeFullAndPlain", {"models/./../cube.asc"}, "window CWD/cube.asc"},
        RunRow{
            "AnAbsolutePathStaysAsGiven", {"/tmp/models/cube.asc"}, "window /tmp/models/cube.asc"},
        RunRow{"AFileUrlNamesItsLocalFile",
               {"file:///tmp/cube%20model.asc"},
               "window /tmp/cube model.asc"},
        RunRow{"AFileUrlsEncodedByteIsTheByte",
               {"file:///tmp/kocka%E8.asc"},
               "window /tmp/kocka\xe8.asc"},
        RunRow{"ANameThatIsNotUtf8KeepsItsBytes", {"kocka\xe8.asc"}, "window CWD/kocka\xe8.asc"},
        RunRow{"AfterDoubleDashANameLikePictureIsTheFile",
               {"--", "--picture"},
               "window CWD/--picture"},
        RunRow{"AfterDoubleDashANameLikeHelpIsTheFile", {"--", "--help"}, "window CWD/--help"},
        RunRow{
            "TheLanguageAskedLeavesTheFile", {"--lang", "sk", "cube.asc"}, "window CWD/cube.asc"}),
    rowName);

// --picture or --worksheet alone asks for a replay without steps. Only the model is made full;
// steps and outputs keep the path as given, as "out.png" shows, while a file URL is decoded in any
// of these places. Capital extensions pass, so the format test ignores case, and an "=" may join
// an option to its value.
INSTANTIATE_TEST_SUITE_P(
    Replay, ReadCommandLineTest,
    testing::Values(RunRow{"APictureOfTheModelTheOutputAsGiven",
                           {"--picture", "out.png", "cube.asc"},
                           "replay CWD/cube.asc picture=out.png"},
                    RunRow{"EveryOptionOfTheReplay",
                           {"--replay", "s.ksteps", "--picture", "p.svg", "--worksheet", "w.pdf",
                            "m.asc"},
                           "replay CWD/m.asc steps=s.ksteps picture=p.svg worksheet=w.pdf"},
                    RunRow{"AWorksheetAlone",
                           {"--worksheet", "w.pdf", "m.asc"},
                           "replay CWD/m.asc worksheet=w.pdf"},
                    RunRow{"AnExtensionInCapitalsNamesTheFormat",
                           {"--picture", "P.SVG", "--worksheet", "W.PDF", "m.asc"},
                           "replay CWD/m.asc picture=P.SVG worksheet=W.PDF"},
                    RunRow{"AValueAfterAnEqualsSign",
                           {"--picture=p.png", "m.asc"},
                           "replay CWD/m.asc picture=p.png"},
                    RunRow{"FileUrlsNameTheirLocalFiles",
                           {"--replay", "file:///tmp/s%20t.ksteps", "--picture",
                            "file:///tmp/a%20b.png", "file:///tmp/m.asc"},
                           "replay /tmp/m.asc steps=/tmp/s t.ksteps picture=/tmp/a b.png"},
                    RunRow{"AnOutputNotUtf8KeepsItsBytes",
                           {"--picture", "obr\xe1zok.png", "kocka\xe8.asc"},
                           "replay CWD/kocka\xe8.asc picture=obr\xe1zok.png"},
                    RunRow{"AfterDoubleDashTheModelMayLookLikeAnOption",
                           {"--picture", "p.png", "--", "--check"},
                           "replay CWD/--check picture=p.png"}),
    rowName);

// The task and the answers are never made full, unlike a model, and the answers keep the order
// they came in; --csv and --hint may stand among them.
INSTANTIATE_TEST_SUITE_P(
    Check, ReadCommandLineTest,
    testing::Values(RunRow{"OneAnswerToATask",
                           {"--check", "t.ktask", "a.ksteps"},
                           "check t.ktask answers=a.ksteps"},
                    RunRow{"AnswersInTheOrderGivenAsCsv",
                           {"--check", "tasks", "--csv", "b.ksteps", "a.ksteps"},
                           "check tasks answers=b.ksteps,a.ksteps csv"},
                    RunRow{"CheckWithHints",
                           {"--check", "t.ktask", "--hint", "--csv", "a.ksteps"},
                           "check t.ktask answers=a.ksteps csv hint"},
                    RunRow{"UrlsAndBytesNameTheirFiles",
                           {"--check", "file:///tmp/t%20x.ktask", "odpove\xef.ksteps"},
                           "check /tmp/t x.ktask answers=odpove\xef.ksteps"}),
    rowName);

// The least making shows the defaults: a mixed goal, the default kinds and 2 steps. The highest
// seed, 18446744073709551615, is 2 to the 64th minus 1, the most a 64-bit unsigned number holds;
// the out folder is decoded from its URL but not made full.
INSTANTIATE_TEST_SUITE_P(
    MakeTasks, ReadCommandLineTest,
    testing::Values(
        RunRow{"TheLeastAMakingNeeds", making({}),
               "make CWD/cube.asc out=made count=12 seed=7 goal=mixed kinds=default steps=2"},
        RunRow{"EveryOptionAtItsHighest",
               {"--make-tasks", "99", "--seed", "18446744073709551615", "--goal", "matrix",
                "--kinds", "rotate-line,translate", "--steps", "9", "--out", "d", "m.asc"},
               "make CWD/m.asc out=d count=99 seed=18446744073709551615 goal=matrix "
               "kinds=rotate-line,translate steps=9"},
        RunRow{"EveryNumberAtItsLowest",
               {"--make-tasks", "1", "--seed", "0", "--goal", "point", "--kinds", "matrix",
                "--steps", "1", "--out", "file:///tmp/made%20here", "m.asc"},
               "make CWD/m.asc out=/tmp/made here count=1 seed=0 goal=point kinds=matrix "
               "steps=1"},
        RunRow{"APoseGoal", making({"--goal", "pose"}),
               "make CWD/cube.asc out=made count=12 seed=7 goal=pose kinds=default steps=2"}),
    rowName);

// --version or -v ends at once with status 0 and the version on output, even beside an otherwise
// whole replay or beside a count of 0 that would be refused.
INSTANTIATE_TEST_SUITE_P(
    Version, ReadCommandLineTest,
    testing::Values(
        RunRow{"TheVersion", {"--version"}, "ends 0 output:kvadrilon " KVADRILON_VERSION "\n"},
        RunRow{"TheShortVersion", {"-v"}, "ends 0 output:kvadrilon " KVADRILON_VERSION "\n"},
        RunRow{"TheVersionWinsOverTheReplay",
               {"--picture", "x.png", "--version", "m.asc"},
               "ends 0 output:kvadrilon " KVADRILON_VERSION "\n"},
        RunRow{"TheVersionWinsOverABadCount",
               {"--make-tasks", "0", "--version"},
               "ends 0 output:kvadrilon " KVADRILON_VERSION "\n"}),
    rowName);

// An unknown option is named without its dashes and keeps its raw bytes. An unknown option or
// language is reported even when --help is given too. The usage shown follows the mode named
// before "--": --check gives the check usage and --seed alone the making's, while a name after
// "--" chooses nothing, so the window usage stays.
INSTANTIATE_TEST_SUITE_P(
    Mistakes, ReadCommandLineTest,
    testing::Values(
        RunRow{"AnUnknownOption", {"--bogus"}, mistake("Unknown option 'bogus'.", windowUsage)},
        RunRow{"HelpAllIsNotOffered",
               {"--help-all"},
               mistake("Unknown option 'help-all'.", windowUsage)},
        RunRow{"AnUnknownOptionKeepsItsBytes",
               {"--x\xe8"},
               mistake("Unknown option 'x\xe8'.", windowUsage)},
        RunRow{"AnUnknownOptionBeatsTheHelp",
               {"--help", "--bogus"},
               mistake("Unknown option 'bogus'.", windowUsage)},
        RunRow{"AMissingValueSaysTheReplaysUsage",
               {"--replay"},
               mistake("Missing value after '--replay'.", replayUsage)},
        RunRow{"AnUnknownOptionBesideCheckSaysItsUsage",
               {"--check", "t", "--bogus", "a"},
               mistake("Unknown option 'bogus'.", checkUsage)},
        RunRow{"AnUnknownOptionBesideSeedSaysTheMakingsUsage",
               {"--seed", "1", "--bogus"},
               mistake("Unknown option 'bogus'.", makeUsage)},
        RunRow{"AfterDoubleDashNoNameChoosesTheUsage",
               {"--bogus", "--", "--make-tasks"},
               mistake("Unknown option 'bogus'.", windowUsage)},
        RunRow{"TwoFiles", {"a.asc", "b.asc"}, mistake("give at most one file", windowUsage)},
        RunRow{"AnUnknownLanguage",
               {"--lang", "fr"},
               mistake("--lang is sk, en or designed", windowUsage)},
        RunRow{"AnUnknownLanguageBeatsTheHelp",
               {"--help", "--lang", "fr"},
               mistake("--lang is sk, en or designed", windowUsage)},
        RunRow{"TheLanguageTwice",
               {"--lang", "sk", "--lang", "sk"},
               mistake("give --lang once", windowUsage)},
        RunRow{"AnUnknownLanguageBesideCheckSaysItsUsage",
               {"--lang", "fr", "--check", "t", "a"},
               mistake("--lang is sk, en or designed", checkUsage)}),
    rowName);

// A format the reader refuses ends with status 1, the file named first and no usage line, unlike
// the status 2 mistakes; the name keeps its raw bytes there too. Each replay option may come only
// once, and a replay needs exactly one model and at least one output.
INSTANTIATE_TEST_SUITE_P(
    ReplayMistakes, ReadCommandLineTest,
    testing::Values(
        RunRow{"ThePictureTwice",
               {"--picture", "a.png", "--picture", "b.png", "m.asc"},
               mistake("give --picture once", replayUsage)},
        RunRow{"TheStepsTwice",
               {"--replay", "a", "--replay", "b", "--worksheet", "w.pdf", "m.asc"},
               mistake("give --replay once", replayUsage)},
        RunRow{"NoModel", {"--picture", "p.png"}, mistake("give one model file", replayUsage)},
        RunRow{"TwoModels",
               {"--picture", "p.png", "a.asc", "b.asc"},
               mistake("give one model file", replayUsage)},
        RunRow{"NoOutput",
               {"--replay", "s.ksteps", "m.asc"},
               mistake("give --picture or --worksheet", replayUsage)},
        RunRow{"APictureNeitherPngNorSvgIsRefused",
               {"--picture", "p.jpg", "m.asc"},
               "ends 1 errors:kvadrilon: p.jpg: the picture is a .png or a .svg file\n"},
        RunRow{"AWorksheetThatIsNoPdfIsRefused",
               {"--worksheet", "w.png", "m.asc"},
               "ends 1 errors:kvadrilon: w.png: the worksheet is a .pdf file\n"},
        RunRow{"ARefusedOutputKeepsItsBytes",
               {"--picture", "obr\xe1zok.gif", "m.asc"},
               "ends 1 errors:kvadrilon: obr\xe1zok.gif: the picture is a .png or a .svg "
               "file\n"}),
    rowName);

// --csv and --hint belong to --check alone, and each of --check, --csv and --hint may come only
// once; a check needs at least one answer and no replay output beside it.
INSTANTIATE_TEST_SUITE_P(
    CheckMistakes, ReadCommandLineTest,
    testing::Values(RunRow{"TheTaskTwice",
                           {"--check", "a", "--check", "b", "x"},
                           mistake("give --check once", checkUsage)},
                    RunRow{"NoAnswer",
                           {"--check", "t.ktask"},
                           mistake("give one answer file or more", checkUsage)},
                    RunRow{"CheckWithAPicture",
                           {"--check", "t", "--picture", "p.png", "a"},
                           mistake("give --check without --replay, --picture or --worksheet",
                                   checkUsage)},
                    RunRow{"CsvWithoutCheck",
                           {"--csv", "a.ksteps"},
                           mistake("give --csv with --check", checkUsage)},
                    RunRow{"HintWithoutCheck",
                           {"--hint", "a.ksteps"},
                           mistake("give --hint with --check", checkUsage)},
                    RunRow{"CsvTwice",
                           {"--check", "t", "--csv", "--csv", "a"},
                           mistake("give --csv once", checkUsage)},
                    RunRow{"HintTwice",
                           {"--check", "t", "--hint", "--hint", "a"},
                           mistake("give --hint once", checkUsage)}),
    rowName);

// A count runs from 1 to 99 in bare digits, so "+5" and "twelve" fail; a seed runs from 0 to
// 18446744073709551615 and one past it fails, as does a sign. Kinds must be known, distinct and
// not empty, steps run from 1 to 9, and an empty --out is refused. --seed without --make-tasks
// still picks the making's usage, and --make-tasks refuses every check and replay option.
INSTANTIATE_TEST_SUITE_P(
    MakeTasksMistakes, ReadCommandLineTest,
    testing::Values(
        RunRow{"MakeTasksWithCheck", making({"--check", "t"}),
               mistake("give --make-tasks without --check, --csv, --hint, --replay, --picture "
                       "or --worksheet",
                       makeUsage)},
        RunRow{"MakeTasksWithCsv", making({"--csv"}),
               mistake("give --make-tasks without --check, --csv, --hint, --replay, --picture "
                       "or --worksheet",
                       makeUsage)},
        RunRow{"MakeTasksWithAPicture", making({"--picture", "p.png"}),
               mistake("give --make-tasks without --check, --csv, --hint, --replay, --picture "
                       "or --worksheet",
                       makeUsage)},
        RunRow{"ASeedWithoutMakeTasks",
               {"--seed", "1", "--out", "d", "m.asc"},
               mistake("give --make-tasks N", makeUsage)},
        RunRow{"TheCountTwice", making({"--make-tasks", "3"}),
               mistake("give --make-tasks once", makeUsage)},
        RunRow{"TheStepsTwice", making({"--steps", "1", "--steps", "2"}),
               mistake("give --steps once", makeUsage)},
        RunRow{"NoSeed",
               {"--make-tasks", "3", "--out", "d", "m.asc"},
               mistake("give --seed S", makeUsage)},
        RunRow{"NoOut",
               {"--make-tasks", "3", "--seed", "1", "m.asc"},
               mistake("give --out DIR", makeUsage)},
        RunRow{"NoModel",
               {"--make-tasks", "3", "--seed", "1", "--out", "d"},
               mistake("give one model file", makeUsage)},
        RunRow{"TwoModels",
               {"--make-tasks", "3", "--seed", "1", "--out", "d", "a.asc", "b.asc"},
               mistake("give one model file", makeUsage)},
        RunRow{"NoTasks",
               {"--make-tasks", "0", "--seed", "1", "--out", "d", "m.asc"},
               mistake("--make-tasks takes a whole number from 1 to 99", makeUsage)},
        RunRow{"MoreTasksThan99",
               {"--make-tasks", "100", "--seed", "1", "--out", "d", "m.asc"},
               mistake("--make-tasks takes a whole number from 1 to 99", makeUsage)},
        RunRow{"ACountWithASign",
               {"--make-tasks", "+5", "--seed", "1", "--out", "d", "m.asc"},
               mistake("--make-tasks takes a whole number from 1 to 99", makeUsage)},
        RunRow{"ACountInWords",
               {"--make-tasks", "twelve", "--seed", "1", "--out", "d", "m.asc"},
               mistake("--make-tasks takes a whole number from 1 to 99", makeUsage)},
        RunRow{"ANegativeSeed",
               {"--make-tasks", "3", "--seed", "-1", "--out", "d", "m.asc"},
               mistake("--seed takes a whole number from 0 to 18446744073709551615", makeUsage)},
        RunRow{"ASeedBeyond64Bits",
               {"--make-tasks", "3", "--seed", "18446744073709551616", "--out", "d", "m.asc"},
               mistake("--seed takes a whole number from 0 to 18446744073709551615", makeUsage)},
        RunRow{"AnUnknownGoal", making({"--goal", "line"}),
               mistake("--goal is pose, matrix or point", makeUsage)},
        RunRow{"AnUnknownKind", making({"--kinds", "translate,spin"}),
               mistake("--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, "
                       "each once, separated by commas",
                       makeUsage)},
        RunRow{"AKindTwice", making({"--kinds", "scale,scale"}),
               mistake("--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, "
                       "each once, separated by commas",
                       makeUsage)},
        RunRow{"NoKinds", making({"--kinds", ""}),
               mistake("--kinds takes kinds of translate, scale, rotate, rotate-line and matrix, "
                       "each once, separated by commas",
                       makeUsage)},
        RunRow{"NoSteps", making({"--steps", "0"}),
               mistake("--steps takes a whole number from 1 to 9", makeUsage)},
        RunRow{"MoreStepsThan9", making({"--steps", "10"}),
               mistake("--steps takes a whole number from 1 to 9", makeUsage)},
        RunRow{"AnEmptyOut",
               {"--make-tasks", "3", "--seed", "1", "--out", "", "m.asc"},
               mistake("--out takes a folder", makeUsage)}),
    rowName);

// The help wins over every work asked for: its whole text from the synopsis to the last note.
struct HelpRow : NamedRow<HelpRow> {
    std::vector<std::string> arguments;
};

class HelpTest : public testing::TestWithParam<HelpRow> {};

// Only the start and the end of the help are compared, so the text between may change; the help's
// synopsis starts "Usage: kvadrilon [FILE]", not with the window's usage line.
TEST_P(HelpTest, printsTheWholeHelp) {
    const auto run = readCommandLine(argumentsOf(GetParam().arguments));
    // Asserted first so that std::get below never meets another alternative and throws; on failure
    // the run that was asked for is printed instead.
    ASSERT_TRUE(std::holds_alternative<Ending>(run)) << described(run);
    const Ending& ending = std::get<Ending>(run);
    EXPECT_EQ(ending.status, 0);
    // The help goes to output only, so anything on errors fails and is shown.
    EXPECT_TRUE(ending.errors.isEmpty()) << text(ending.errors);
    EXPECT_TRUE(ending.output.startsWith("Usage: kvadrilon [FILE]\n")) << text(ending.output);
    EXPECT_TRUE(ending.output.endsWith("\nA file may be given as a file:// URL.\n"))
        << text(ending.output);
}

// The help wins over valid work and over conflicts such as two files or --make-tasks with --check,
// but, as the Mistakes rows show, not over an unknown option or language.
INSTANTIATE_TEST_SUITE_P(
    Help, HelpTest,
    testing::Values(HelpRow{"TheHelp", {"--help"}}, HelpRow{"TheShortHelp", {"-h"}},
                    HelpRow{"TheHelpWinsOverTheReplay", {"--help", "--replay", "x.ksteps"}},
                    HelpRow{"TheHelpWinsOverTwoFiles", {"a.asc", "b.asc", "--help"}},
                    HelpRow{"TheHelpWinsOverAMakingWithCheck",
                            {"--make-tasks", "3", "--check", "t", "-h"}},
                    HelpRow{"TheHelpInTheLanguageAsked", {"--lang", "en", "--help"}}),
    rowName);

// The language a run speaks when --lang names one; none, and the settings' choice speaks.
struct LanguageRow : NamedRow<LanguageRow> {
    std::vector<std::string> arguments;
    // Empty when no language is asked, when an unknown one is named, when --lang comes twice or
    // when it follows "--".
    std::optional<Language> language;
};

class AskedLanguageTest : public testing::TestWithParam<LanguageRow> {};

TEST_P(AskedLanguageTest, isTheOneNamedOnce) {
    // askedLanguage reads the arguments apart from readCommandLine and still finds --lang beside
    // an unknown option, so a mistake can be said in the language asked.
    EXPECT_EQ(askedLanguage(argumentsOf(GetParam().arguments)), GetParam().language);
}

INSTANTIATE_TEST_SUITE_P(
    Language, AskedLanguageTest,
    testing::Values(LanguageRow{"NoneAsked", {"cube.asc"}, std::nullopt},
                    LanguageRow{"Slovak", {"--lang", "sk"}, Language::Slovak},
                    LanguageRow{"EnglishAfterAnEqualsSign", {"--lang=en"}, Language::English},
                    LanguageRow{"AsDesigned", {"--lang", "designed", "--help"}, Language::Designed},
                    LanguageRow{"AMistakeIsSaidInTheLanguageAsked",
                                {"--bogus", "--lang", "sk"},
                                Language::Slovak},
                    LanguageRow{"AnUnknownOneIsNone", {"--lang", "fr"}, std::nullopt},
                    LanguageRow{"TwiceIsNone", {"--lang", "sk", "--lang", "en"}, std::nullopt},
                    LanguageRow{"AfterDoubleDashItIsAFile", {"--", "--lang", "sk"}, std::nullopt}),
    rowName);

} // namespace
