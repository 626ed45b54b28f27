// ModelHistory: a bounded list of steps and the place of the last one done.
#include "model/ModelHistory.h"

#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <cstring>

namespace kv {

bool ModelHistory::record(const State& before, const State& after, const Step& step,
                          Unchanged unchanged) {
    // Byte comparison: 0.0 and -0.0 count as a change, and equal bit patterns count as none.
    if (unchanged == Unchanged::Dropped &&
        std::memcmp(&before.points, &after.points, sizeof(Points)) == 0)
        return false;
    // Drops the steps that could have been redone before the new one is added.
    steps.resize(done);
    steps.push_back({before, after, step});
    if (steps.size() > limit) {
        // Once the oldest step is gone, no kept first step remains to stop Undo.
        steps.pop_front();
        firstKept = false;
    }
    done = steps.size();
    return true;
}

const ModelHistory::State& ModelHistory::undo() {
    if (!canUndo())
        throw ERangeError(translate("Lesson", "Nothing to undo"));
    // done counts the steps done, so the step undone is at done - 1.
    return steps[--done].before;
}

const ModelHistory::State& ModelHistory::redo() {
    if (!canRedo())
        throw ERangeError(translate("Lesson", "Nothing to redo"));
    // The step redone is the first not done, at done, which then counts as done.
    return steps[done++].after;
}

void ModelHistory::clear() {
    steps.clear();
    done = 0;
    firstKept = false;
}

} // namespace kv
