// Start-up benchmark: starts Kvadrilon's first-paint program, the bare Qt window and the bare
// window with a menu and a caption in turn, waits for each, and compares Kvadrilon's wall time and
// peak resident memory with those of the window with a menu and a caption, the least a window of
// its kind starts with; that window's own cost over the bare one is reported beside. Each ratio is
// the median of the ratios within a round, so that the machine's load, which drifts between
// rounds, weighs on both sides of each.
#include "BenchTable.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int warmUps = 2;
constexpr int runs = 41;
// A program that has not painted by then is stuck.
constexpr unsigned timeLimitSeconds = 60;

struct Sample {
    double milliseconds;
    double maxResidentKiB;
};

// Starts program with no arguments, its output discarded, and waits for it to end. settings is
// the folder it keeps its settings in: an empty one, so that no choice saved on this machine, such
// as a language with its catalogs, changes what is measured.
Sample runOnce(const char* program, const char* settings) {
    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child < 0)
        throw std::runtime_error("fork failed");
    if (child == 0) {
        const int devNull = open("/dev/null", O_WRONLY);
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
        setenv("XDG_CONFIG_HOME", settings, 1);
        // A pending alarm survives exec and ends a program that never paints.
        alarm(timeLimitSeconds);
        execl(program, program, static_cast<char*>(nullptr));
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child)
        throw std::runtime_error("wait4 failed");
    const auto end = std::chrono::steady_clock::now();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(program) + " did not end normally");
    return {std::chrono::duration<double, std::milli>(end - start).count(),
            static_cast<double>(usage.ru_maxrss)};
}

struct Series {
    std::vector<double> milliseconds;
    std::vector<double> maxResidentKiB;

    void add(Sample sample) {
        milliseconds.push_back(sample.milliseconds);
        maxResidentKiB.push_back(sample.maxResidentKiB);
    }
};

// The median of the ratios of measured to baseline, round by round.
double pairedRatio(const std::vector<double>& measured, const std::vector<double>& baseline) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < measured.size(); ++i)
        ratios.push_back(measured[i] / baseline[i]);
    return median(ratios);
}

} // namespace

int main() {
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    const std::string where = std::string(" (") + (platform ? platform : "default platform") + ")";
    const std::array<const char*, 3> programs{KVADRILON_FIRST_PAINT, BARE_FIRST_PAINT,
                                              CAPTIONED_FIRST_PAINT};
    std::array<Series, 3> series;
    char settings[] = "/tmp/startup_bench-XXXXXX";
    if (!mkdtemp(settings)) {
        std::fprintf(stderr, "startup_bench: no folder for the settings\n");
        return 1;
    }
    try {
        for (int i = 0; i < warmUps; ++i)
            for (const char* program : programs)
                runOnce(program, settings);
        // In turn, each round starting with the next program, so none always runs first.
        for (int i = 0; i < runs; ++i)
            for (std::size_t k = 0; k < programs.size(); ++k) {
                const std::size_t p = (i + k) % programs.size();
                series[p].add(runOnce(programs[p], settings));
            }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        rmdir(settings);
        return 1;
    }
    // None of the programs writes its settings before its first paint.
    rmdir(settings);
    const auto& [kvadrilon, bare, captioned] = series;
    for (int i = 0; i < runs; ++i)
        std::fprintf(stderr,
                     "run %2d: kvadrilon %7.1f ms %7.0f KiB, bare %7.1f ms %7.0f KiB, "
                     "captioned %7.1f ms %7.0f KiB\n",
                     i, kvadrilon.milliseconds[i], kvadrilon.maxResidentKiB[i],
                     bare.milliseconds[i], bare.maxResidentKiB[i], captioned.milliseconds[i],
                     captioned.maxResidentKiB[i]);
    const double wall = median(kvadrilon.milliseconds);
    const double bareWall = median(bare.milliseconds);
    const double captionedWall = median(captioned.milliseconds);
    const double memory = median(kvadrilon.maxResidentKiB);
    const double bareMemory = median(bare.maxResidentKiB);
    const double captionedMemory = median(captioned.maxResidentKiB);
    printAtMostRow("start-up to first paint, wall" + where, formatted(wall, "ms"),
                   formatted(captionedWall, "ms"),
                   pairedRatio(kvadrilon.milliseconds, captioned.milliseconds), 1.1);
    printAtMostRow("start-up to first paint, peak RSS" + where, formatted(memory / 1024, "MiB"),
                   formatted(captionedMemory / 1024, "MiB"),
                   pairedRatio(kvadrilon.maxResidentKiB, captioned.maxResidentKiB), 1.1);
    printRatioReportRow("start-up, bare window with menu and caption, wall" + where,
                        formatted(captionedWall, "ms"), formatted(bareWall, "ms"),
                        pairedRatio(captioned.milliseconds, bare.milliseconds));
    printRatioReportRow("start-up, bare window with menu and caption, peak RSS" + where,
                        formatted(captionedMemory / 1024, "MiB"),
                        formatted(bareMemory / 1024, "MiB"),
                        pairedRatio(captioned.maxResidentKiB, bare.maxResidentKiB));
    return 0;
}
