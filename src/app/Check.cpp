// The check: the answers to a task checked by the core's checks, one line or row each, against
// one task or the task of a folder each answer names.
#include "app/Check.h"

#include "app/Batch.h"
#include "model/StepsFile.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/RegularFileStream.h"
#include "session/TaskSet.h"
#include "task/AnswerFile.h"
#include "task/Hint.h"
#include "task/TaskFile.h"
#include "task/Verdicts.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cstdio>
#include <filesystem>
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

std::string csvRow(const std::vector<std::string>& fields) {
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

// One learner's answers folder against the tasks of a folder: a cell a task, the files that
// answer none named.
struct ClassCell {
    bool tried = false;
    bool solved = false;
    std::optional<int> hints;
};

struct ClassRow {
    std::string learner;
    std::string folder;
    std::vector<ClassCell> cells;
    std::vector<std::string> stray;
};

// The tasks of the folder in name order; a task that cannot be read ends the check.
std::vector<SetTask> classTasks(const QByteArray& folder) {
    std::vector<SetTask> tasks;
    try {
        tasks = readSetTasks(folder.toStdString());
    } catch (const Exception& error) {
        throw fileError(QByteArray(error.what()));
    }
    for (const SetTask& task : tasks)
        if (!task.task)
            throw fileError(folder + "/" + QByteArray::fromStdString(task.fileName) + ": " +
                            QByteArray::fromStdString(task.unreadable));
    return tasks;
}

// The learner is the one the answers' headers name, or the folder's own name where none does;
// a file whose name answers no task (a dot file, as a write in progress, aside) is stray.
ClassRow classRow(const QByteArray& folder, const std::vector<SetTask>& tasks) {
    namespace fs = std::filesystem;
    ClassRow row{{}, shownName(folder.toStdString()), std::vector<ClassCell>(tasks.size()), {}};
    std::vector<std::string> names;
    std::error_code error;
    for (fs::directory_iterator entry(folder.toStdString(), error), end; !error && entry != end;
         entry.increment(error))
        names.push_back(entry->path().filename().string());
    std::ranges::sort(names);
    for (const std::string& name : names) {
        if (name.starts_with('.'))
            continue;
        const auto task = std::ranges::find_if(
            tasks, [&](const SetTask& t) { return answerFileName(t.fileName) == name; });
        if (task == tasks.end()) {
            row.stray.push_back(shownName(name));
            continue;
        }
        ClassCell& cell = row.cells[static_cast<std::size_t>(task - tasks.begin())];
        cell.tried = true;
        try {
            const std::string text = textOf(folder + "/" + QByteArray::fromStdString(name));
            const AnswerVerdict verdict = checkAnswerText(*task->task, text);
            cell.solved = verdict.solved;
            cell.hints = verdict.hints;
            if (const std::optional<AnswerHeader> header = readAnswerHeader(text);
                header && row.learner.empty())
                row.learner = header->learner;
        } catch (const Failure&) {
            cell.solved = false;
        }
    }
    if (row.learner.empty()) {
        const fs::path path = fs::path(folder.toStdString()).lexically_normal();
        row.learner = (path.has_filename() ? path : path.parent_path()).filename().string();
    }
    row.learner = shownName(row.learner);
    return row;
}

std::string taskColumn(const SetTask& task) {
    return shownName(std::filesystem::path(task.fileName).stem().string());
}

// The hints as the check's lines give them, without a plural: the designed language has no
// catalog to choose one.
QString cellText(const ClassCell& cell) {
    const int hints = cell.hints.value_or(0);
    if (!cell.tried)
        return QCoreApplication::translate("Batch", "not tried");
    const QString result = cell.solved ? QCoreApplication::translate("Batch", "solved")
                                       : QCoreApplication::translate("Batch", "not solved");
    return hints > 0 ? QCoreApplication::translate("Batch", "%1, hints: %2").arg(result).arg(hints)
                     : result;
}

// The rows as a table of columns two blanks apart, each as wide as its widest cell, then a line
// for each stray file.
std::string classTable(const std::vector<SetTask>& tasks, const std::vector<ClassRow>& rows) {
    std::vector<std::vector<QString>> lines{{QCoreApplication::translate("Batch", "learner"),
                                             QCoreApplication::translate("Batch", "folder")}};
    for (const SetTask& task : tasks)
        lines[0].push_back(QString::fromStdString(taskColumn(task)));
    for (const ClassRow& row : rows) {
        std::vector<QString>& line = lines.emplace_back();
        line.push_back(QString::fromStdString(row.learner));
        line.push_back(QString::fromStdString(row.folder));
        for (const ClassCell& cell : row.cells)
            line.push_back(cellText(cell));
    }
    std::vector<qsizetype> widths(lines[0].size());
    for (const std::vector<QString>& line : lines)
        for (std::size_t i = 0; i < line.size(); ++i)
            widths[i] = std::max(widths[i], line[i].size());
    std::string table;
    for (const std::vector<QString>& line : lines) {
        QString text;
        for (std::size_t i = 0; i < line.size(); ++i)
            text += i + 1 == line.size() ? line[i] : line[i].leftJustified(widths[i] + 2);
        table += text.toStdString() + "\n";
    }
    for (const ClassRow& row : rows)
        for (const std::string& stray : row.stray)
            table += filledIn(QCoreApplication::translate(
                                  "Batch", "%1/%2: not an answer to a task of the folder"),
                              {row.folder, stray}) +
                     "\n";
    return table;
}

// The rows as CSV: the learner and the folder, a column whether each task is solved (empty where
// not tried) and one of its hints, and the stray files, "; " between them.
std::string classCsv(const std::vector<SetTask>& tasks, const std::vector<ClassRow>& rows) {
    std::vector<std::string> header{"learner", "folder"};
    for (const SetTask& task : tasks) {
        header.push_back(taskColumn(task));
        header.push_back(taskColumn(task) + " hints");
    }
    header.push_back("stray");
    std::vector<std::vector<std::string>> lines{header};
    for (const ClassRow& row : rows) {
        std::vector<std::string>& line = lines.emplace_back();
        line.push_back(row.learner);
        line.push_back(row.folder);
        for (const ClassCell& cell : row.cells) {
            line.push_back(!cell.tried ? "" : cell.solved ? "yes" : "no");
            line.push_back(cell.hints ? std::to_string(*cell.hints) : "");
        }
        std::string stray;
        for (const std::string& name : row.stray)
            stray += (stray.empty() ? "" : "; ") + name;
        line.push_back(stray);
    }
    std::string csv;
    for (const std::vector<std::string>& line : lines)
        csv += csvRow(line);
    return csv;
}

int runClassCheck(const CheckRequest& request) {
    const std::vector<SetTask> tasks = classTasks(request.task);
    std::vector<ClassRow> rows;
    for (const QByteArray& folder : request.answers)
        rows.push_back(classRow(folder, tasks));
    print(request.csv ? classCsv(tasks, rows) : classTable(tasks, rows));
    std::fflush(stdout);
    const bool allSolved = std::ranges::all_of(rows, [](const ClassRow& row) {
        return std::ranges::all_of(row.cells, &ClassCell::solved);
    });
    return allSolved ? 0 : 1;
}

} // namespace

int runCheck(const char* program, const CheckRequest& request, Language language) {
    qInstallMessageHandler(dropQtMessages);
    const TextApplication application(program, language);
    setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
    try {
        if (std::ranges::any_of(request.answers, isFolder))
            return runClassCheck(request);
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
