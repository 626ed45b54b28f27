// ModelHistory: the steps that changed the model's points, each with its description, so that
// they can be listed, undone and redone. It holds points and the line a state's picture shows,
// never pictures, and keeps the newest steps up to its capacity.
#pragma once

#include "model/Commands.h"
#include "model/Steps.h"
#include "model/Zobraz.h"

#include <cstddef>
#include <deque>
#include <optional>

namespace kv {

class ModelHistory {
public:
    using Points = decltype(Zobraz::points);

    // The model's points and, after a rotation about a line, that line, drawn beneath the model.
    struct State {
        Points points;
        std::optional<WholeLine> line = std::nullopt;
    };

    struct Entry {
        State before;
        State after;
        Step step;
    };

    // How many steps the window's undo history keeps.
    static constexpr std::size_t capacity = 1000;

    // What record does with a step that leaves every point as it was: a command's is no step to
    // undo, while a step read from a steps file keeps its place and its number.
    enum class Unchanged { Dropped, Kept };

    // Keeps the newest limit steps; a batch run's record keeps every step it is given.
    explicit ModelHistory(std::size_t limit = capacity) : limit(limit) {}

    // A step from before to after; unless unchanged is Kept, not when their points are equal bit
    // for bit. What could have been redone is dropped; beyond the limit, so is the oldest step.
    // Whether it recorded the step.
    bool record(const State& before, const State& after, const Step& step,
                Unchanged unchanged = Unchanged::Dropped);

    // The most steps kept.
    std::size_t stepLimit() const { return limit; }

    bool canUndo() const { return done > (firstKept ? 1 : 0); }
    bool canRedo() const { return done < steps.size(); }

    // The state before the last step done, which then waits to be redone; ERangeError when
    // there is none.
    const State& undo();
    // The state after the step undone last, which is then done again; ERangeError when there is
    // none.
    const State& redo();

    void clear();
    // The oldest step stays done: Undo goes back no further than it (a task's own start), while
    // the history holds it.
    void keepFirst() { firstKept = !steps.empty(); }

    // Every step, oldest first: [0, doneCount()) are done, the rest wait to be redone.
    const std::deque<Entry>& entries() const { return steps; }
    std::size_t doneCount() const { return done; }

private:
    std::size_t limit;
    std::deque<Entry> steps;
    std::size_t done = 0;
    bool firstKept = false;
};

} // namespace kv
