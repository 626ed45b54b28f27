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

    static constexpr std::size_t capacity = 1000;

    // A step from before to after, unless their points are equal bit for bit. What could have been
    // redone is dropped; beyond the capacity, so is the oldest step.
    void record(const State& before, const State& after, const Step& step);

    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < steps.size(); }

    // The state before the last step done, which then waits to be redone; ERangeError when
    // there is none.
    const State& undo();
    // The state after the step undone last, which is then done again; ERangeError when there is
    // none.
    const State& redo();

    void clear();

    // Every step, oldest first: [0, doneCount()) are done, the rest wait to be redone.
    const std::deque<Entry>& entries() const { return steps; }
    std::size_t doneCount() const { return done; }

private:
    std::deque<Entry> steps;
    std::size_t done = 0;
};
