// The making: the tasks made from the model's digits, staged beside their folder and moved into
// place whole.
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
#include <QLocale>
#include <cerrno>
#include <cstdlib>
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

void writeTaskFolder(const std::filesystem::path& folder, const std::vector<Task>& tasks,
                     const std::string& modelFileName) {
    const std::filesystem::path solutions = folder / "solutions";
    std::error_code error;
    if (!std::filesystem::create_directory(solutions, error) || error)
        throw EWriteError(filledIn(QCoreApplication::translate("Batch", "%1 cannot be made"),
                                   {solutions.string()}));
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const std::string name = "task-" + twoDigits(i + 1) + ".ktask";
        writeWhole(folder / name, taskFileText(learnerTask(tasks[i])));
        writeWhole(solutions / name, taskFileText(tasks[i]));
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
    std::optional<std::filesystem::path> staging;
    try {
        TaskMaking making = request.making;
        making.model = modelDigitsOf(request.model);
        checkOut(out);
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
        return failed(failure);
    }
    return 0;
}
