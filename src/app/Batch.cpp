// The batch work: the outputs checked, the model loaded and replayed as the window does it, every
// step of the file kept, and the outputs made offscreen and saved whole; and the answers to a
// task checked by the core's checks, one line or row each.
#include "app/Batch.h"

#include "export/PictureFile.h"
#include "export/SaveFile.h"
#include "export/Worksheet.h"
#include "model/Lesson.h"
#include "model/Task.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "platform/Messages.h"
#include "platform/RegularFileStream.h"

#include <QDate>
#include <QGuiApplication>
#include <QLocale>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// A problem that ends the run: its one line, the file names in their bytes.
struct Failure {
    QByteArray line;
};

Failure fileError(const QByteArray& what) {
    return {"kvadrilon: " + what + '\n'};
}

// Qt's own messages (a runtime folder it would like, a font it lacks) are not the program's; a
// fatal one ends the run with one line.
void dropQtMessages(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type != QtFatalMsg)
        return;
    std::fputs(("kvadrilon: " + text.section(QLatin1Char('\n'), 0, 0) + '\n').toUtf8(), stderr);
    std::_Exit(1);
}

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
    std::optional<std::string> message;
    const MessageHandler previous =
        setMessageHandler([&](const std::string& text) { message = text; });
    lesson.openModel(path.toStdString());
    setMessageHandler(previous);
    if (message)
        throw fileError(QByteArray::fromStdString(*message));
}

// Every step of the file is a step of the worksheet, numbered as the file has it, even one that
// leaves every point where it was.
void replay(Lesson& lesson, const QByteArray& path) {
    try {
        lesson.replay(readStepsFile(path.toStdString()));
    } catch (const EStepsFileError& error) {
        throw fileError(path + ": " + error.what());
    } catch (const EStreamError&) {
        throw fileError(path + " is not available");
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
        throw fileError(path + " is not available");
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
    std::string line = path.toStdString() + ": " + verdict.result + " (";
    if (verdict.steps)
        line += "steps: " + std::to_string(*verdict.steps) + ", ";
    line += "hints: " + (verdict.hints ? std::to_string(*verdict.hints) : "not recorded") + ")\n";
    return line;
}

void print(const std::string& text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
}

} // namespace

int runBatch(const char* program, const BatchRequest& request) {
    qInstallMessageHandler(dropQtMessages);
    // Fonts and colours come from a Qt application; the offscreen platform needs no display. It
    // gets no argument of the command line, which it might take for one of its own.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    std::array<char*, 2> argv{const_cast<char*>(program), nullptr};
    QGuiApplication application(argc, argv.data());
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

int runCheck(const CheckRequest& request) {
    qInstallMessageHandler(dropQtMessages);
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    try {
        const Task task = taskOf(request.task);
        if (request.csv)
            print(csvRow({"file", "task", "solved", "steps", "hints", "result"}));
        bool allSolved = true;
        for (const QByteArray& answer : request.answers) {
            AnswerVerdict verdict;
            try {
                verdict = checkAnswerText(task, textOf(answer));
            } catch (const Failure&) {
                verdict.refused = true;
                verdict.result = "refused: not available";
            }
            allSolved = allSolved && verdict.solved;
            const std::string hints = verdict.hints ? std::to_string(*verdict.hints) : "";
            print(request.csv ? csvRow({answer.toStdString(), request.task.toStdString(),
                                        verdict.solved ? "yes" : "no", countOf(verdict.steps),
                                        hints, verdict.result})
                              : answerLine(answer, verdict));
        }
        std::fflush(stdout);
        return allSolved ? 0 : 1;
    } catch (const Failure& failure) {
        std::fputs(failure.line.constData(), stderr);
        return 1;
    }
}
