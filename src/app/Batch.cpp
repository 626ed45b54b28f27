// The batch work: the outputs checked, the model loaded and replayed as the window does it, every
// step of the file kept, and the outputs made offscreen and saved whole; and the answers to a
// task checked by the core's checks, one line or row each, against one task or the task of a
// folder each answer names; and the tasks made, staged beside their folder and moved into place.
#include "app/Batch.h"

#include "export/PictureFile.h"
#include "export/SaveFile.h"
#include "export/TaskDocuments.h"
#include "export/Worksheet.h"
#include "model/ModelFile.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "platform/RegularFileStream.h"
#include "platform/Translation.h"
#include "session/Lesson.h"
#include "task/AnswerFile.h"
#include "task/Task.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"
#include "task/TaskMaker.h"

#include <QCoreApplication>
#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <vector>

using namespace kv;

namespace {

// A translated pattern with its places filled by values in their bytes: a path keeps the bytes
// it was given.
std::string filledIn(const QString& pattern, std::initializer_list<std::string> values) {
    return filled(pattern.toStdString(), values);
}

// A problem that ends the run: its one line, the file names in their bytes.
struct Failure {
    QByteArray line;
};

Failure fileError(const QByteArray& what) {
    return {"kvadrilon: " + what + '\n'};
}

// The failure whose line is pattern filled with values.
Failure fileError(const QString& pattern, std::initializer_list<std::string> values) {
    return fileError(QByteArray::fromStdString(filledIn(pattern, values)));
}

Failure notAvailable(const QByteArray& path) {
    return fileError(QCoreApplication::translate("Batch", "%1 is not available"),
                     {path.toStdString()});
}

// Qt's own messages (a runtime folder it would like, a font it lacks) are not the program's; a
// fatal one ends the run with one line.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg)
        return;
    std::fputs(("kvadrilon: " + text.section(QLatin1Char('\n'), 0, 0) + '\n').toUtf8(), stderr);
    std::_Exit(1);
}

// A Qt application for fonts and colours, on the offscreen platform, which needs no display. It
// gets no argument of the command line, which it might take for one of its own. It installs the
// catalogs of the run's language.
class OffscreenApplication {
public:
    OffscreenApplication(const char* program, Language language)
        : argv{const_cast<char*>(program), nullptr}, application(offscreen(argc), argv.data()) {
        applyLanguage(language);
    }

private:
    static int& offscreen(int& count) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return count;
    }

    int argc = 1;
    std::array<char*, 2> argv;
    QGuiApplication application;
};

// The application the catalogs of the run's language need, where no font or colour is needed:
// no display at all.
class TextApplication {
public:
    TextApplication(const char* program, Language language)
        : argv{const_cast<char*>(program), nullptr}, application(argc, argv.data()) {
        applyLanguage(language);
    }

private:
    int argc = 1;
    std::array<char*, 2> argv;
    QCoreApplication application;
};

std::vector<QByteArray> outputsOf(const BatchRequest& request) {
    std::vector<QByteArray> outputs;
    for (const std::optional<QByteArray>& output : {request.picture, request.worksheet})
        if (output)
            outputs.push_back(*output);
    return outputs;
}

// Before anything is read or written: no output may replace an input or anything but a regular
// file.
void checkOutputs(const BatchRequest& request) {
    std::vector<FilePath> inputs{FilePath::fromBytes(request.model)};
    if (request.steps)
        inputs.push_back(FilePath::fromBytes(*request.steps));
    try {
        for (const QByteArray& output : outputsOf(request)) {
            refuseOutputOverInput(FilePath::fromBytes(output), inputs);
            refuseNonRegularTarget(FilePath::fromBytes(output));
        }
    } catch (const EWriteError& error) {
        throw fileError(error.what());
    }
}

// The model loaded as File > Open loads it; the reader's message is the failure.
void load(Lesson& lesson, const QByteArray& path) {
    lesson.openModel(path.toStdString(), [](const std::string& message) {
        throw fileError(QByteArray::fromStdString(message));
    });
}

// Every step of the file is a step of the worksheet, numbered as the file has it, even one that
// leaves every point where it was.
void replay(Lesson& lesson, const QByteArray& path) {
    try {
        lesson.replay(readStepsFile(path.toStdString()));
    } catch (const EStepsFileError& error) {
        throw fileError(path + ": " + error.what());
    } catch (const EStreamError&) {
        throw notAvailable(path);
    }
}

bool exists(const QByteArray& path) {
    struct stat file {};
    return ::stat(path.constData(), &file) == 0;
}

// Each output saved in turn; when one fails, those this run made are taken away again.
void writeOutputs(const Lesson& lesson, const BatchRequest& request) {
    Scene scene = lesson.currentScene();
    std::vector<QByteArray> made;
    try {
        if (request.picture) {
            const FilePath picture = FilePath::fromBytes(*request.picture);
            const bool existed = exists(*request.picture);
            if (isSvgPath(picture))
                saveSvg(picture, sceneLines(scene));
            else
                savePng(picture, pictureImage(scene));
            if (!existed)
                made.push_back(*request.picture);
        }
        if (request.worksheet)
            saveWorksheet(FilePath::fromBytes(*request.worksheet), lesson.history().entries(),
                          lesson.history().doneCount(), sceneLines(scene), QDate::currentDate());
    } catch (const Exception& error) {
        for (const QByteArray& file : made)
            std::remove(file.constData());
        throw fileError(error.what());
    }
}

// The bytes of a file to check, or the line that says it is not available.
std::string textOf(const QByteArray& path) {
    try {
        RegularFileStream file(path.toStdString());
        std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        if (file.bad())
            throw EReadError("Read error");
        return text;
    } catch (const EStreamError&) {
        throw notAvailable(path);
    }
}

Task taskOf(const QByteArray& path) {
    try {
        return readTaskText(textOf(path));
    } catch (const ETaskFileError& error) {
        throw fileError(path + ": " + error.what());
    }
}

// A field of a CSV row, quoted where it holds a comma, a quote or a line end (RFC 4180).
std::string csvField(const std::string& text) {
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text)
        quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
    return quoted + "\"";
}

std::string countOf(const std::optional<std::size_t>& count) {
    return count ? std::to_string(*count) : std::string();
}

std::string csvRow(std::initializer_list<std::string> fields) {
    std::string row;
    for (const std::string& field : fields)
        row += csvField(field) + ",";
    row.back() = '\r';
    return row + "\n";
}

// FILE: RESULT (steps: S, hints: H), the steps for a pose answer only.
std::string answerLine(const QByteArray& path, const AnswerVerdict& verdict) {
    const std::string hints =
        verdict.hints ? std::to_string(*verdict.hints)
                      : QCoreApplication::translate("Batch", "not recorded").toStdString();
    if (verdict.steps)
        return filledIn(
                   QCoreApplication::translate("Batch", "%1: %2 (steps: %3, hints: %4)"),
                   {path.toStdString(), verdict.result, std::to_string(*verdict.steps), hints}) +
               "\n";
    return filledIn(QCoreApplication::translate("Batch", "%1: %2 (hints: %3)"),
                    {path.toStdString(), verdict.result, hints}) +
           "\n";
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

bool isFolder(const QByteArray& path) {
    struct stat file {};
    return ::stat(path.constData(), &file) == 0 && S_ISDIR(file.st_mode);
}

// The tasks an answer is checked against: the one task given, or those of a folder, each read
// once, by the name an answer's header gives.
class TaskSource {
public:
    explicit TaskSource(const QByteArray& path) : path(path), folder(isFolder(path)) {
        if (!folder)
            single = taskOf(path);
    }

    // The task for the answer's text and the task's path for the row; none with the verdict's
    // refusal when the answer names none the folder holds.
    std::optional<std::pair<const Task*, std::string>> taskFor(const std::string& answer,
                                                               AnswerVerdict& verdict) {
        if (!folder)
            return std::pair{&*single, path.toStdString()};
        const std::optional<AnswerHeader> header = readAnswerHeader(answer);
        if (header)
            verdict.hints = header->hints;
        if (!header)
            return refused(
                verdict,
                QCoreApplication::translate("Batch", "the answer names no task").toStdString());
        const std::string& name = header->taskFileName;
        if (name.empty() || name == "." || name == ".." ||
            name.find_first_of(std::string("/\0", 2)) != std::string::npos)
            return refused(
                verdict, filledIn(QCoreApplication::translate(
                                      "Batch", "the task name \"%1\" names no file of the folder"),
                                  {name}));
        const std::string taskPath = path.toStdString() + "/" + name;
        auto read = tasks.find(name);
        if (read == tasks.end())
            read = tasks.emplace(name, readIn(taskPath)).first;
        if (!read->second.task)
            return refused(verdict, read->second.refusal);
        return std::pair{&*read->second.task, taskPath};
    }

private:
    struct Read {
        std::optional<Task> task;
        std::string refusal;
    };

    static std::nullopt_t refused(AnswerVerdict& verdict, const std::string& why) {
        verdict.refused = true;
        verdict.result = filledIn(QCoreApplication::translate("Batch", "refused: %1"), {why});
        return std::nullopt;
    }

    Read readIn(const std::string& taskPath) const {
        const QByteArray bytes = QByteArray::fromStdString(taskPath);
        struct stat file {};
        if (::stat(bytes.constData(), &file) != 0 || !S_ISREG(file.st_mode))
            return {std::nullopt,
                    filledIn(QCoreApplication::translate("Batch", "no task %1"), {taskPath})};
        try {
            return {taskOf(bytes), {}};
        } catch (const Failure& failure) {
            return {std::nullopt, failure.line.mid(11).trimmed().toStdString()};
        }
    }

    QByteArray path;
    bool folder;
    std::optional<Task> single;
    std::map<std::string, Read> tasks;
};

// A file of the made folder, whole or an EWriteError.
void writeText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
    file.close();
    if (!file)
        throw EWriteError(filledIn(QCoreApplication::translate("Batch", "%1 cannot be written"),
                                   {path.string()}));
}

std::string twoDigits(std::size_t number) {
    return (number < 10 ? "0" : "") + std::to_string(number);
}

// The 72 digits of the model file, read as File > Open reads them; the reader's message is the
// failure.
ModelDigits modelDigitsOf(const QByteArray& path) {
    const ModelFileRead read = readModelFile(path.toStdString());
    if (!read.digits)
        throw fileError(QByteArray::fromStdString(read.message));
    return *read.digits;
}

// DIR must be new or an empty folder, so that nothing of a teacher's is replaced.
void checkOut(const std::filesystem::path& out) {
    std::error_code error;
    const auto status = std::filesystem::symlink_status(out, error);
    if (status.type() == std::filesystem::file_type::not_found)
        return;
    if (status.type() != std::filesystem::file_type::directory ||
        !std::filesystem::is_empty(out, error) || error)
        throw fileError(QCoreApplication::translate(
                            "Batch", "%1 is not empty: give a new folder or an empty one"),
                        {out.string()});
}

// A new folder beside out, hidden, for the files to be made in.
std::filesystem::path stagingBeside(const std::filesystem::path& out) {
    const std::filesystem::path parent = out.parent_path().empty() ? "." : out.parent_path();
    std::string pattern = (parent / ("." + out.filename().string() + ".making-XXXXXX")).string();
    if (!::mkdtemp(pattern.data()))
        throw fileError(QCoreApplication::translate("Batch", "%1 cannot be made: %2"),
                        {out.string(), std::strerror(errno)});
    // mkdtemp keeps the folder to its owner; the made one is as any new folder of the user's.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::chmod(pattern.c_str(), 0777 & ~mask);
    return pattern;
}

// The staged folder in out's place: rename replaces an empty folder whole, or fails leaving it.
void moveIntoPlace(const std::filesystem::path& staging, const std::filesystem::path& out) {
    std::error_code error;
    std::filesystem::rename(staging, out, error);
    if (error)
        throw fileError(QCoreApplication::translate("Batch", "%1 cannot be made: %2"),
                        {out.string(), error.message()});
}

} // namespace

int runBatch(const char* program, const BatchRequest& request, Language language) {
    qInstallMessageHandler(dropQtMessages);
    const OffscreenApplication application(program, language);
    // Numbers in the worksheet as the window shows them: with the locale's decimal separator.
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    try {
        checkOutputs(request);
        NoTrace trace;
        Lesson lesson(trace, std::numeric_limits<std::size_t>::max());
        load(lesson, request.model);
        if (request.steps)
            replay(lesson, *request.steps);
        writeOutputs(lesson, request);
    } catch (const Failure& failure) {
        std::fputs(failure.line.constData(), stderr);
        return 1;
    }
    return 0;
}

int runCheck(const char* program, const CheckRequest& request, Language language) {
    qInstallMessageHandler(dropQtMessages);
    const TextApplication application(program, language);
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    try {
        TaskSource source(request.task);
        if (request.csv)
            print(csvRow({"file", "task", "solved", "steps", "hints", "result"}));
        bool allSolved = true;
        for (const QByteArray& answer : request.answers) {
            AnswerVerdict verdict;
            std::string taskPath;
            try {
                const std::string text = textOf(answer);
                if (const auto task = source.taskFor(text, verdict)) {
                    verdict = checkAnswerText(*task->first, text);
                    taskPath = task->second;
                }
            } catch (const Failure&) {
                verdict.refused = true;
                verdict.result =
                    QCoreApplication::translate("Batch", "refused: not available").toStdString();
            }
            allSolved = allSolved && verdict.solved;
            const std::string hints = verdict.hints ? std::to_string(*verdict.hints) : "";
            print(request.csv
                      ? csvRow({answer.toStdString(), taskPath, verdict.solved ? "yes" : "no",
                                countOf(verdict.steps), hints, verdict.result})
                      : answerLine(answer, verdict));
        }
        std::fflush(stdout);
        return allSolved ? 0 : 1;
    } catch (const Failure& failure) {
        std::fputs(failure.line.constData(), stderr);
        return 1;
    }
}

void writeTaskFolder(const std::filesystem::path& folder, const std::vector<Task>& tasks,
                     const std::string& modelFileName) {
    const std::filesystem::path solutions = folder / "solutions";
    std::error_code error;
    if (!std::filesystem::create_directory(solutions, error) || error)
        throw EWriteError(filledIn(QCoreApplication::translate("Batch", "%1 cannot be made"),
                                   {solutions.string()}));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = "task-" + twoDigits(i + 1) + ".ktask";
        writeText(folder / name, taskFileText(learnerTask(tasks[i])));
        writeText(solutions / name, taskFileText(tasks[i]));
    }
    // The tasks are the same on every machine; the documents show numbers as the window does,
    // with the locale's decimal separator.
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    const QString source = QString::fromStdString(modelFileName);
    const auto document = [&](const char* name) {
        return FilePath::fromBytes(QByteArray::fromStdString((folder / name).string()));
    };
    saveQuestionSheet(document("sheet.pdf"), tasks, source, QDate::currentDate());
    saveAnswerKey(document("key.pdf"), tasks, source, QDate::currentDate());
}

int runMakeTasks(const char* program, const MakeTasksRequest& request, Language language) {
    qInstallMessageHandler(dropQtMessages);
    const OffscreenApplication application(program, language);
    const std::filesystem::path out = request.out.toStdString();
    std::optional<std::filesystem::path> staging;
    try {
        TaskMaking making = request.making;
        making.model = modelDigitsOf(request.model);
        checkOut(out);
        std::vector<Task> tasks;
        try {
            tasks = makeTasks(making);
        } catch (const ETaskMakeError& error) {
            throw fileError(request.model + ": " + error.what());
        }
        staging = stagingBeside(out);
        try {
            writeTaskFolder(*staging, tasks,
                            std::filesystem::path(request.model.toStdString()).filename().string());
        } catch (const EWriteError& error) {
            throw fileError(error.what());
        }
        moveIntoPlace(*staging, out);
    } catch (const Failure& failure) {
        if (staging) {
            std::error_code ignored;
            std::filesystem::remove_all(*staging, ignored);
        }
        std::fputs(failure.line.constData(), stderr);
        return 1;
    }
    return 0;
}
