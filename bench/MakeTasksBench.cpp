// A class's tasks made as a teacher makes them: the whole program run with --make-tasks 30, the
// tasks, their solutions, the question sheet and the answer key written, within 2 s; beside the
// baseline of the same program run with --version, which starts and ends it, in the same run.
#include "BenchTable.h"
#include "support/ExamplePath.h"

#include <QCoreApplication>
#include <QDir>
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
    const double baseline = median(version);
    const double made = median(make);
    std::fprintf(stderr, "make-tasks: --version %.1f ms, --make-tasks 30 %.1f ms\n", baseline,
                 made);
    printTargetRow("--make-tasks 30 with sheet and key", formatted(made, "ms"),
                   formatted(baseline, "ms"), made / baseline, "<= 2000 ms",
                   made <= targetMilliseconds);
    return 0;
}
