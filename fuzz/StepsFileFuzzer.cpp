// libFuzzer target: readStepsText on arbitrary text - every step read, or one EStepsFileError
// naming a line of the text; what it reads writes back to a file that reads the same steps.
#include "model/StepsFile.h"
#include "platform/Exceptions.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

using namespace kv;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "steps file fuzzer: %s\n", what);
        std::abort();
    }
}

bool sameSteps(const std::vector<FileStep>& a, const std::vector<FileStep>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.step.kind == y.step.kind && x.step.values == y.step.values;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    std::vector<FileStep> read;
    try {
        read = readStepsText(text);
    } catch (const EStepsFileError& error) {
        check(error.line >= 1 && error.line <= lineCount, "the refused line is not in the text");
        return 0;
    }
    std::vector<Step> steps;
    for (const FileStep& step : read) {
        check(step.line >= 2 && step.line <= lineCount, "a step's line is not in the text");
        steps.push_back(step.step);
    }
    check(sameSteps(readStepsText(stepsFileText(steps)), read),
          "the steps read do not write back to the same steps");
    return 0;
}
