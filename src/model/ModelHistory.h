// ModelHistory: the steps that changed the model's points, each with its description, so that
// they can be listed, undone and redone. It holds points only, never pictures, and keeps the
// newest steps up to its capacity.
#pragma once

#include "model/Steps.h"
#include "model/Zobraz.h"

#include <cstddef>
#include <deque>

class ModelHistory {
public:
    using Points = decltype(Zobraz::points);

    struct Entry {
        Points before;
        Points after;
        Step step;
    };

    static constexpr std::size_t capacity = 1000;

    // A step from before to after, unless they are equal bit for bit. What could have been redone
    // is dropped; beyond the capacity, so is the oldest step.
    void record(const Points& before, const Points& after, const Step& step);

    bool canUndo() const { return done > 0; }
    bool canRedo() const { return done < steps.size(); }

    // The points before the last step done, which then waits to be redone; ERangeError when
    // there is none.
    const Points& undo();
    // The points after the step undone last, which is then done again; ERangeError when there is
    // none.
    const Points& redo();

    void clear();

    // Every step, oldest first: [0, doneCount()) are done, the rest wait to be redone.
    const std::deque<Entry>& entries() const { return steps; }
    std::size_t doneCount() const { return done; }

private:
    std::deque<Entry> steps;
    std::size_t done = 0;
};
