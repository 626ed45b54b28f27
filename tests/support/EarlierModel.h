// A model store as an earlier load and later transforms leave it.
#pragma once

#include "model/Zobraz.h"

// Fills every entry, the unused ones included, with values no load produces, so that any write to
// the store shows.
inline void fillWithEarlierModel(kv::Zobraz& model) {
    for (int i = 0; i < kv::Zobraz::MAX_POINTS; ++i)
        model.points[i] = {0.25f + static_cast<float>(i), -1.5f * static_cast<float>(i), 1e-3f};
}
