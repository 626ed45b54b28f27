// A class's tasks made as a teacher makes them: the whole program run with --make-tasks 30, the
// tasks, their solutions, the question sheet and the answer key written, within 2 s; and a class
// of 30 answers folders of 12 answers each checked with --check DIR FOLDER..., within 2 s; each
// beside the baseline of the same program run with --version, which starts and ends it, in the
// same run.
#include "BenchTable.h"
#include "support/ExamplePath.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples = 5;
constexpr double targetMilliseconds = 2000;

// The program run to its end, in milliseconds; the bench stops when it fails.
double runMilliseconds(const QStringList& arguments) {
    QProcess program;
    const auto start = Clock::now();
    program.start(QStringLiteral(KVADRILON_PROGRAM), arguments);
    if (!program.waitForFinished(60000) || program.exitCode() != 0) {
        program.kill();
        std::fprintf(stderr, "kvadrilon %s failed: %s\n", qPrintable(arguments.join(' ')),
                     program.readAllStandardError().constData());
        std::exit(1);
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The lines after "steps" of a solution: a pose answer that solves its task.
QByteArray solutionSteps(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        std::exit(1);
    const QByteArray text = file.readAll();
    return "kvadrilon-steps 1\n" + text.mid(text.indexOf("\nsteps\n") + 7);
}

// Twelve pose tasks and, beside them, 30 learners' folders holding an answer to each; the
// arguments of the check.
QStringList madeClass(const QString& folder) {
    const QString tasks = QDir(folder).filePath(QStringLiteral("tasks"));
    runMilliseconds({"--make-tasks", "12", "--seed", "7", "--goal", "pose", "--out", tasks,
                     QString::fromStdString(examplePath("cube.asc"))});
    QStringList arguments{"--check", tasks};
    for (int learner = 1; learner <= 30; ++learner) {
        const QString answers = QDir(folder).filePath(QStringLiteral("answers-%1").arg(learner));
        QDir().mkpath(answers);
        for (int task = 1; task <= 12; ++task) {
            QFile file(QStringLiteral("%1/task-%2-answer.ksteps")
                           .arg(answers)
                           .arg(task, 2, 10, QLatin1Char('0')));
            if (!file.open(QIODevice::WriteOnly))
                std::exit(1);
            file.write(solutionSteps(QStringLiteral("%1/solutions/task-%2.ktask")
                                         .arg(tasks)
                                         .arg(task, 2, 10, QLatin1Char('0'))));
        }
        arguments << answers;
    }
    return arguments;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    std::vector<double> version;
    std::vector<double> make;
    for (int i = 0; i < samples; ++i) {
        version.push_back(runMilliseconds({QStringLiteral("--version")}));
        const QString out = QDir(folder.path()).filePath(QStringLiteral("class-%1").arg(i));
        make.push_back(runMilliseconds({"--make-tasks", "30", "--seed", QString::number(i), "--out",
                                        out, QString::fromStdString(examplePath("cube.asc"))}));
    }
    const QStringList check = madeClass(folder.path());
    std::vector<double> checked;
    for (int i = 0; i < samples; ++i)
        checked.push_back(runMilliseconds(check));
    const double baseline = median(version);
    const double made = median(make);
    const double classChecked = median(checked);
    std::fprintf(stderr, "make-tasks: --version %.1f ms, --make-tasks 30 %.1f ms\n", baseline,
                 made);
    printTargetRow("--make-tasks 30 with sheet and key", formatted(made, "ms"),
                   formatted(baseline, "ms"), made / baseline, "<= 2000 ms",
                   made <= targetMilliseconds);
    std::fprintf(stderr, "check: --check DIR with 30 folders of 12 answers %.1f ms\n",
                 classChecked);
    printTargetRow("--check of 30 answers folders of 12", formatted(classChecked, "ms"),
                   formatted(baseline, "ms"), classChecked / baseline, "<= 2000 ms",
                   classChecked <= targetMilliseconds);
    return 0;
}
