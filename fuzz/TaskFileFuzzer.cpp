// libFuzzer target: readTaskText on arbitrary text - a whole task read (its steps or, for a pose,
// its target), or one ETaskFileError naming a line of the text; what it reads writes back to a
// task file that reads the same task.
#include "platform/Exceptions.h"
#include "task/Task.h"
#include "task/TaskFile.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>

using namespace kv;

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "task file fuzzer: %s\n", what);
        std::abort();
    }
}

bool sameTask(const Task& a, const Task& b) {
    const bool sameSteps =
        std::equal(a.steps.begin(), a.steps.end(), b.steps.begin(), b.steps.end(),
                   [](const auto& x, const auto& y) {
                       return x.step.kind == y.step.kind && x.step.values == y.step.values;
                   });
    // The target's numbers by their bits: a text that reads back the same gives the same bits.
    const bool sameTarget =
        a.target.has_value() == b.target.has_value() &&
        (!a.target || std::memcmp(a.target->data(), b.target->data(), sizeof(*a.target)) == 0);
    return sameSteps && sameTarget && a.title == b.title && a.prompt == b.prompt &&
           a.model == b.model && a.goal == b.goal && a.point == b.point && a.allowed == b.allowed &&
           a.atMost == b.atMost && a.tolerance == b.tolerance && a.teacherSteps == b.teacherSteps;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const int lineCount = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
    Task task;
    try {
        task = readTaskText(text);
    } catch (const ETaskFileError& error) {
        check(error.line >= 1 && error.line <= lineCount, "the refused line is not in the text");
        return 0;
    }
    check(task.steps.empty() == task.target.has_value(),
          "a task read has neither steps nor a target, or both");
    for (const FileStep& step : task.steps)
        check(step.line >= 2 && step.line <= lineCount, "a step's line is not in the text");
    check(sameTask(readTaskText(taskFileText(task)), task),
          "the task read does not write back to the same task");
    return 0;
}
