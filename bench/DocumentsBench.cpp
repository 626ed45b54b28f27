// The question sheet and the answer key of 30 tasks written as PDF, as a run that makes 30 tasks
// writes them: both within 2 s, beside the baseline of an empty PDF page written in the same run.
#include "BenchTable.h"
#include "export/TaskDocuments.h"
#include "model/Task.h"
#include "support/ExamplePath.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples = 5;
constexpr int taskCount = 30;
constexpr double targetMilliseconds = 2000;

std::vector<double> timed(const std::function<void()>& work) {
    std::vector<double> times;
    for (int i = 0; i < samples; ++i) {
        const auto start = Clock::now();
        work();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    return times;
}

// The three example tasks over and over, one of each goal in turn.
std::vector<Task> tasks() {
    const std::vector<Task> examples{readTaskFile(examplePath("cube-turn.ktask")),
                                     readTaskFile(examplePath("prism-matrix.ktask")),
                                     readTaskFile(examplePath("pyramid-point.ktask"))};
    std::vector<Task> all;
    for (int i = 0; i < taskCount; ++i)
        all.push_back(examples[static_cast<std::size_t>(i) % examples.size()]);
    return all;
}

} // namespace

int main(int argc, char* argv[]) {
    QGuiApplication application(argc, argv);
    QTemporaryDir folder;
    const std::vector<Task> all = tasks();
    const QDate date(2026, 12, 17);

    const double baseline = median(timed([&] {
        QPdfWriter writer(folder.filePath(QStringLiteral("empty.pdf")));
        QPainter painter(&writer);
    }));
    const double documents = median(timed([&] {
        saveQuestionSheet(folder.filePath(QStringLiteral("sheet.pdf")), all,
                          QStringLiteral("tasks.asc"), date);
        saveAnswerKey(folder.filePath(QStringLiteral("key.pdf")), all, QStringLiteral("tasks.asc"),
                      date);
    }));
    std::fprintf(stderr, "documents: empty page %.3f ms, sheet and key of %d tasks %.3f ms\n",
                 baseline, taskCount, documents);
    printTargetRow("Question sheet and answer key, 30 tasks", formatted(documents, "ms"),
                   formatted(baseline, "ms"), documents / baseline, "<= 2000 ms",
                   documents <= targetMilliseconds);
    return 0;
}
