// The check: the answers to a task checked by the core's checks, one line or row each, against
// one task or the task of a folder each answer names.
#include "app/Check.h"

#include "app/Batch.h"
#include "model/StepsFile.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/RegularFileStream.h"
#include "task/AnswerFile.h"
#include "task/Hint.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <QCoreApplication>
#include <QLocale>
#include <cstdio>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <utility>

using namespace kv;

namespace {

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

// A file's name as a line and a cell show it, so that no name breaks a line or a row and every
// line and row is UTF-8: a line end or tab as \n or \t, another control character as \xHH, and
// in a name that is no UTF-8 every byte beyond ASCII as \xHH.
std::string shownName(const std::string& name) {
    const QByteArray bytes = QByteArray::fromStdString(name);
    const bool utf8 = QString::fromUtf8(bytes).toUtf8() == bytes;
    std::string shown;
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '\n')
            shown += "\\n";
        else if (c == '\t')
            shown += "\\t";
        else if (byte < 0x20 || byte == 0x7F || (byte >= 0x80 && !utf8))
            shown += QStringLiteral("\\x%1").arg(byte, 2, 16, QLatin1Char('0')).toStdString();
        else
            shown += c;
    }
    return shown;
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
std::string answerLine(const std::string& name, const AnswerVerdict& verdict) {
    const std::string hints =
        verdict.hints ? std::to_string(*verdict.hints)
                      : QCoreApplication::translate("Batch", "not recorded").toStdString();
    if (verdict.steps)
        return filledIn(QCoreApplication::translate("Batch", "%1: %2 (steps: %3, hints: %4)"),
                        {name, verdict.result, std::to_string(*verdict.steps), hints}) +
               "\n";
    return filledIn(QCoreApplication::translate("Batch", "%1: %2 (hints: %3)"),
                    {name, verdict.result, hints}) +
           "\n";
}

// The hint of an answer not solved, as the window words it, and the steps file's lines that carry
// it out; none for an answer solved or refused.
struct AnswerHint {
    std::string text;
    std::string steps;
};

std::optional<AnswerHint> hintFor(const Task& task, const std::string& answer,
                                  const AnswerVerdict& verdict) {
    if (verdict.solved || verdict.refused)
        return std::nullopt;
    const Hint hint = answerHint(task, answer);
    const std::string file = stepsFileText(hint.route);
    std::string steps = file.substr(file.find('\n') + 1);
    if (!steps.empty())
        steps.pop_back();
    return AnswerHint{hintText(hint), steps};
}

// The hint on the line after the verdict's, each of its lines indented.
std::string hintLines(const AnswerHint& hint) {
    std::string text = "  " + QCoreApplication::translate("Batch", "hint: %1")
                                  .arg(QString::fromStdString(hint.text))
                                  .toStdString();
    for (std::size_t at = text.find('\n'); at != std::string::npos; at = text.find('\n', at + 3))
        text.insert(at + 1, "  ");
    return text + "\n";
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

    // The task's path for the row of an answer that cannot be read: the one task given, or none
    // of a folder's.
    std::string onlyTask() const { return folder ? std::string() : path.toStdString(); }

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

} // namespace

int runCheck(const char* program, const CheckRequest& request, Language language) {
    qInstallMessageHandler(dropQtMessages);
    const TextApplication application(program, language);
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    try {
        TaskSource source(request.task);
        if (request.csv && request.hint)
            print(csvRow(
                {"file", "task", "solved", "steps", "hints", "result", "hint", "hint_steps"}));
        else if (request.csv)
            print(csvRow({"file", "task", "solved", "steps", "hints", "result"}));
        bool allSolved = true;
        for (const QByteArray& answer : request.answers) {
            AnswerVerdict verdict;
            std::string taskPath = source.onlyTask();
            std::optional<AnswerHint> hint;
            try {
                const std::string text = textOf(answer);
                if (const auto task = source.taskFor(text, verdict)) {
                    verdict = checkAnswerText(*task->first, text);
                    taskPath = task->second;
                    if (request.hint)
                        hint = hintFor(*task->first, text, verdict);
                }
            } catch (const Failure&) {
                verdict.refused = true;
                verdict.result =
                    QCoreApplication::translate("Batch", "refused: not available").toStdString();
            }
            allSolved = allSolved && verdict.solved;
            const std::string hints = verdict.hints ? std::to_string(*verdict.hints) : "";
            const std::string name = shownName(answer.toStdString());
            if (request.csv && request.hint)
                print(csvRow({name, shownName(taskPath), verdict.solved ? "yes" : "no",
                              countOf(verdict.steps), hints, verdict.result, hint ? hint->text : "",
                              hint ? hint->steps : ""}));
            else if (request.csv)
                print(csvRow({name, shownName(taskPath), verdict.solved ? "yes" : "no",
                              countOf(verdict.steps), hints, verdict.result}));
            else
                print(answerLine(name, verdict) + (hint ? hintLines(*hint) : ""));
        }
        std::fflush(stdout);
        return allSolved ? 0 : 1;
    } catch (const Failure& failure) {
        return failed(failure);
    }
}
