// Core benchmarks: the transform commands and the projection per point, the conversions against
// the standard library on the same values, and the model file reader on long files.
#include "BenchTable.h"
#include "model/Commands.h"
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "platform/Lines.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kv;

namespace {

constexpr std::uintmax_t oneGiB = 1ull << 30;
constexpr std::size_t whitespaceBytes = 100u << 20;

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// The sample cube as File > Open leaves it: loaded and fitted.
Zobraz loadedCube() {
    fileName = KVADRILON_EXAMPLES_DIR "/cube.asc";
    Zobraz model;
    model.load();
    return model;
}

// The trace as the scaling command makes it, kept no longer than one line.
class LastLine : public TStrings {
public:
    void Add(const std::string& line) override { last = line; }

    std::string last;
};

// Runs command over a fresh copy of the loaded cube's points on every iteration.
template <typename Command> void runCommand(benchmark::State& state, Command command) {
    Zobraz model = loadedCube();
    const auto start = model.points;
    for (auto _ : state) {
        model.points = start;
        command(model);
        benchmark::DoNotOptimize(model.points);
    }
}

void BM_Project(benchmark::State& state) {
    Zobraz model = loadedCube();
    for (auto _ : state) {
        for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
            const Point3D& p = model.points[i];
            model.screenPoints[i] = model.project(p.x, p.y, p.z);
        }
        benchmark::DoNotOptimize(model.screenPoints);
    }
}

void BM_TranslateModel(benchmark::State& state) {
    runCommand(state, [](Zobraz& m) { translateModel(m, 3, -2, 1); });
}

void BM_ScaleModel(benchmark::State& state) {
    LastLine trace;
    runCommand(state, [&](Zobraz& m) { scaleModel(m, 2.0f, 0.5f, 1.5f, {-150, 250, 350}, trace); });
}

void BM_RotateModel(benchmark::State& state) {
    runCommand(state, [](Zobraz& m) { rotateModel(m, 30, 45, 60, {-100, 300, 400}); });
}

// The line the line panel offers for the point A it is given.
void BM_RotateModelAboutLine(benchmark::State& state) {
    const Point3D a{-150, 250, 320};
    runCommand(state, [&](Zobraz& m) { rotateModelAboutLine(m, a, lineEndFrom(a), 90); });
}

// Singles such as the trace and the line panel show: whole coordinates, fractions left by
// rotations and scalings, the tiny residues of rotations by right angles, and a few large ones.
const std::vector<float>& sampleValues() {
    static const std::vector<float> values = [] {
        std::mt19937 random(20240601);
        std::uniform_int_distribution<int> whole(-1500, 1500);
        std::uniform_real_distribution<float> fraction(-1500.0f, 1500.0f);
        std::uniform_real_distribution<float> exponent(-20.0f, 20.0f);
        std::vector<float> made;
        for (int i = 0; i < 256; ++i) {
            made.push_back(static_cast<float>(whole(random)));
            made.push_back(fraction(random));
            made.push_back(fraction(random));
            made.push_back(std::pow(10.0f, exponent(random)));
        }
        return made;
    }();
    return values;
}

const std::vector<std::string>& sampleTexts() {
    static const std::vector<std::string> texts = [] {
        std::vector<std::string> made;
        for (const float value : sampleValues())
            made.push_back(FloatToStr(value));
        return made;
    }();
    return texts;
}

void BM_FloatToStr(benchmark::State& state) {
    const auto& values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(FloatToStr(values[i]));
        i = (i + 1) % values.size();
    }
}

// The same job done by the standard library: the widened single to 15 significant digits.
void BM_ToChars(benchmark::State& state) {
    const auto& values = sampleValues();
    std::size_t i = 0;
    for (auto _ : state) {
        char text[64];
        const auto end = std::to_chars(text, text + sizeof text, static_cast<double>(values[i]),
                                       std::chars_format::general, 15);
        benchmark::DoNotOptimize(std::string(text, end.ptr));
        i = (i + 1) % values.size();
    }
}

void BM_StrToFloat(benchmark::State& state) {
    const auto& texts = sampleTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(StrToFloat(texts[i]));
        i = (i + 1) % texts.size();
    }
}

// The same job done by the standard library: the text to an extended value.
void BM_FromChars(benchmark::State& state) {
    const auto& texts = sampleTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        long double value = 0;
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), value);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
}

// The faster parse to a double, which would round some texts twice on their way to a single.
void BM_FromCharsDouble(benchmark::State& state) {
    const auto& texts = sampleTexts();
    std::size_t i = 0;
    for (auto _ : state) {
        double value = 0;
        std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), value);
        benchmark::DoNotOptimize(value);
        i = (i + 1) % texts.size();
    }
}

// The reader's input files, made once in a folder of their own and removed at exit.
struct ReaderFiles {
    std::filesystem::path folder;
    std::filesystem::path plain;
    std::filesystem::path withTail;
    std::filesystem::path whitespaceFirst;

    ReaderFiles() {
        std::string pattern = (std::filesystem::temp_directory_path() / "kvadrilon-bench-XXXXXX");
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the reader's files");
        folder = pattern;
        plain = folder / "plain.asc";
        withTail = folder / "tail.asc";
        whitespaceFirst = folder / "whitespace.asc";

        const std::string cube = fileText(KVADRILON_EXAMPLES_DIR "/cube.asc");
        std::ofstream(plain, std::ios::binary) << cube;
        std::ofstream(withTail, std::ios::binary) << cube;
        // Sparse: the tail costs no disk, and the reader must not care what it holds.
        std::filesystem::resize_file(withTail, cube.size() + oneGiB);

        std::ofstream spaced(whitespaceFirst, std::ios::binary);
        const std::string block = [] {
            std::string made;
            while (made.size() < (1u << 16))
                made += "  \t \r\n \v\f";
            made.resize(1u << 16);
            return made;
        }();
        for (std::size_t written = 0; written < whitespaceBytes; written += block.size())
            spaced << block;
        spaced << cube;
    }

    ~ReaderFiles() {
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }
};

const ReaderFiles& readerFiles() {
    static const ReaderFiles files;
    return files;
}

void loadEach(benchmark::State& state, const std::filesystem::path& path) {
    fileName = path.string();
    Zobraz model;
    for (auto _ : state) {
        model.load();
        benchmark::DoNotOptimize(model.points);
    }
    if (model.points[0].x != -150)
        state.SkipWithError("the model did not load");
}

void BM_LoadPlain(benchmark::State& state) {
    loadEach(state, readerFiles().plain);
}

void BM_LoadWithTail(benchmark::State& state) {
    loadEach(state, readerFiles().withTail);
}

void BM_LoadWhitespaceFirst(benchmark::State& state) {
    loadEach(state, readerFiles().whitespaceFirst);
}

BENCHMARK(BM_Project);
BENCHMARK(BM_TranslateModel);
BENCHMARK(BM_ScaleModel);
BENCHMARK(BM_RotateModel);
BENCHMARK(BM_RotateModelAboutLine);
BENCHMARK(BM_FloatToStr);
BENCHMARK(BM_ToChars);
BENCHMARK(BM_StrToFloat);
BENCHMARK(BM_FromChars);
BENCHMARK(BM_FromCharsDouble);
BENCHMARK(BM_LoadPlain);
BENCHMARK(BM_LoadWithTail);
BENCHMARK(BM_LoadWhitespaceFirst);

// Shows Google Benchmark's own report on stderr and keeps each benchmark's median CPU time: on a
// shared machine the time the process ran is steadier than the time on the clock.
class MedianKeeper : public benchmark::ConsoleReporter {
public:
    MedianKeeper() : ConsoleReporter(OO_Tabular) {
        SetOutputStream(&std::cerr);
        SetErrorStream(&std::cerr);
    }

    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median")
                nanoseconds[run.run_name.function_name] =
                    run.GetAdjustedCPUTime() * unitInNanoseconds(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    double operator[](const std::string& name) const {
        const auto found = nanoseconds.find(name);
        return found == nanoseconds.end() ? NAN : found->second;
    }

private:
    static double unitInNanoseconds(benchmark::TimeUnit unit) {
        switch (unit) {
        case benchmark::kSecond:
            return 1e9;
        case benchmark::kMillisecond:
            return 1e6;
        case benchmark::kMicrosecond:
            return 1e3;
        default:
            return 1;
        }
    }

    std::map<std::string, double> nanoseconds;
};

void printRows(const MedianKeeper& cpu) {
    const std::pair<const char*, const char*> commands[] = {
        {"project, per point", "BM_Project"},
        {"translateModel (Apply), per point", "BM_TranslateModel"},
        {"scaleModel with trace (Button1), per point", "BM_ScaleModel"},
        {"rotateModel (Button2), per point", "BM_RotateModel"},
        {"rotateModelAboutLine (Button3), per point", "BM_RotateModelAboutLine"},
    };
    for (const auto& [figure, name] : commands)
        printReportRow(figure, formatted(cpu[name] / Zobraz::POINTS_PER_MODEL, "ns"));

    printRatioReportRow("FloatToStr vs std::to_chars, per call",
                        formatted(cpu["BM_FloatToStr"], "ns"), formatted(cpu["BM_ToChars"], "ns"),
                        cpu["BM_FloatToStr"] / cpu["BM_ToChars"]);
    printRatioReportRow("StrToFloat vs std::from_chars, per call",
                        formatted(cpu["BM_StrToFloat"], "ns"), formatted(cpu["BM_FromChars"], "ns"),
                        cpu["BM_StrToFloat"] / cpu["BM_FromChars"]);
    printRatioReportRow("  StrToFloat vs std::from_chars to a double",
                        formatted(cpu["BM_StrToFloat"], "ns"),
                        formatted(cpu["BM_FromCharsDouble"], "ns"),
                        cpu["BM_StrToFloat"] / cpu["BM_FromCharsDouble"]);
    printAtMostRow("load, 1 GiB tail vs none", formatted(cpu["BM_LoadWithTail"] / 1e3, "us"),
                   formatted(cpu["BM_LoadPlain"] / 1e3, "us"),
                   cpu["BM_LoadWithTail"] / cpu["BM_LoadPlain"], 1.1);
    const double mibPerSecond =
        static_cast<double>(whitespaceBytes) / (1 << 20) / (cpu["BM_LoadWhitespaceFirst"] / 1e9);
    printReportRow("load, 100 MiB leading whitespace", formatted(mibPerSecond, "MiB/s"));
}

} // namespace

int main(int argc, char* argv[]) {
    // Repetitions interleaved at random, so that a noisy moment hits a figure and its baseline
    // alike; the command line can override any of these.
    std::vector<char*> arguments{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=9", "--benchmark_min_time=0.05",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& option : defaults)
        arguments.push_back(option.data());
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    int count = static_cast<int>(arguments.size());
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 1;
    readerFiles();
    MedianKeeper median;
    benchmark::RunSpecifiedBenchmarks(&median);
    benchmark::Shutdown();
    printRows(median);
    return 0;
}
