// A loaded model whose points lie at many distances and directions from every centre the tests
// use.
#pragma once

#include "model/Zobraz.h"

inline kv::Zobraz spreadModel() {
    kv::Zobraz model;
    model.segmentCount = kv::Zobraz::SEGMENTS_PER_MODEL;
    for (int i = 0; i < kv::Zobraz::POINTS_PER_MODEL; ++i)
        model.points[i] = {-150.0f + 37.0f * static_cast<float>(i),
                           250.0f - 11.0f * static_cast<float>(i),
                           320.0f + 23.0f * static_cast<float>(i % 5)};
    return model;
}
