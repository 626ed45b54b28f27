// The making: the tasks made from the model's digits and written into their folder, new or empty,
// which a failure leaves as it found it.
#include "app/MakeTasks.h"

#include "app/Batch.h"
#include "export/SaveFile.h"
#include "export/TaskDocuments.h"
#include "model/ModelFile.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "task/TaskFile.h"

#include <QCoreApplication>
#include <QDate>
#include <QIODevice>
#include <QLocale>
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <optional>
#include <sys/stat.h>
#include <system_error>

using namespace kv;

namespace {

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

// What stands in DIR's place that is no folder, each with its refusal.
struct NoFolderRow {
    bool (*is)(mode_t);
    const char* refusal;
};

constexpr std::array noFolders{
    NoFolderRow{[](mode_t mode) { return S_ISREG(mode); },
                QT_TRANSLATE_NOOP("Batch", "%1 is a file: give a new folder or an empty one")},
    NoFolderRow{[](mode_t mode) { return S_ISCHR(mode) || S_ISBLK(mode); },
                QT_TRANSLATE_NOOP("Batch", "%1 is a device: give a new folder or an empty one")},
    NoFolderRow{[](mode_t) { return true; },
                QT_TRANSLATE_NOOP("Batch", "%1 is no folder: give a new folder or an empty one")},
};

Failure systemFailure(const char* pattern, const std::filesystem::path& path, int error) {
    return fileError(QCoreApplication::translate("Batch", pattern),
                     {path.string(), std::strerror(error)});
}

// DIR made when new, or taken as it is when an empty folder (a mount point, a folder in a
// read-only parent, a link to one), so that nothing of a teacher's is replaced; true when made
// here.
bool prepareOut(const std::filesystem::path& out) {
    struct stat at {};
    if (::stat(out.c_str(), &at) == 0) {
        if (!S_ISDIR(at.st_mode)) {
            const auto row = std::ranges::find_if(
                noFolders, [&](const NoFolderRow& r) { return r.is(at.st_mode); });
            throw fileError(QCoreApplication::translate("Batch", row->refusal), {out.string()});
        }
        std::error_code error;
        const bool empty = std::filesystem::is_empty(out, error);
        if (error)
            throw systemFailure(QT_TRANSLATE_NOOP("Batch", "%1 cannot be read: %2"), out,
                                error.value());
        if (!empty)
            throw fileError(QCoreApplication::translate(
                                "Batch", "%1 is not empty: give a new folder or an empty one"),
                            {out.string()});
        return false;
    }
    const int missing = errno;
    struct stat link {};
    if (missing == ENOENT && ::lstat(out.c_str(), &link) == 0)
        throw fileError(QCoreApplication::translate(
                            "Batch", "%1 is a link to nothing: give a new folder or an empty one"),
                        {out.string()});
    if (missing != ENOENT || ::mkdir(out.c_str(), 0777) != 0)
        throw systemFailure(QT_TRANSLATE_NOOP("Batch", "%1 cannot be made: %2"), out,
                            missing != ENOENT ? missing : errno);
    return true;
}

// What a failed make wrote taken away: DIR itself when made here, else all in it, which was
// empty.
void removeMade(const std::filesystem::path& out, bool made) {
    std::error_code ignored;
    if (made) {
        std::filesystem::remove_all(out, ignored);
        return;
    }
    for (const auto& entry : std::filesystem::directory_iterator(out, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

// A task file written whole, or EWriteError naming it and the system's reason.
void writeTaskFile(const std::filesystem::path& path, const std::string& text) {
    const QByteArray bytes = QByteArray::fromStdString(text);
    saveFile(FilePath::fromBytes(QByteArray::fromStdString(path.string())),
             [&](QIODevice& file) { return file.write(bytes) == bytes.size(); });
}

} // namespace

void writeTaskFolder(const std::filesystem::path& folder, const std::vector<Task>& tasks,
                     const std::string& modelFileName) {
    const std::filesystem::path solutions = folder / "solutions";
    if (::mkdir(solutions.c_str(), 0777) != 0)
        throw EWriteError(filledIn(QCoreApplication::translate("Batch", "%1 cannot be made: %2"),
                                   {solutions.string(), std::strerror(errno)}));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = "task-" + twoDigits(i + 1) + ".ktask";
        writeTaskFile(folder / name, taskFileText(learnerTask(tasks[i])));
        writeTaskFile(solutions / name, taskFileText(tasks[i]));
    }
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
    std::optional<bool> made;
    try {
        TaskMaking making = request.making;
        making.model = modelDigitsOf(request.model);
        made = prepareOut(out);
        // The prompts are text, written once in the run's language and the locale's decimal
        // separator, as the sheet, the key and the task window show numbers; the steps, points
        // and targets of the files keep a full stop.
        setDecimalSeparator(QLocale::system().decimalPoint().toStdString());
        std::vector<Task> tasks;
        try {
            tasks = makeTasks(making);
        } catch (const ETaskMakeError& error) {
            throw fileError(request.model + ": " + error.what());
        }
        try {
            writeTaskFolder(out, tasks,
                            std::filesystem::path(request.model.toStdString()).filename().string());
        } catch (const EWriteError& error) {
            throw fileError(error.what());
        }
    } catch (const Failure& failure) {
        if (made)
            removeMade(out, *made);
        return failed(failure);
    }
    return 0;
}
