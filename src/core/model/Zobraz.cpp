// The model store's globals and fitting.
#include "model/Zobraz.h"

#include "platform/FloatRules.h"

std::string fileName;

namespace kv {

void Zobraz::fitToScreen() {
    for (int i = 0; i < 2 * segmentCount; ++i) {
        Point3D& p = points[i];
        // Each of the first 2 * segmentCount points is worked out in long double and rounded to
        // single once: a digit of 1 gives x -50, y 350, z 420.
        p = {roundToSingle(static_cast<long double>(p.x) * 100 - 150),
             roundToSingle(static_cast<long double>(p.y) * 100 + 250),
             roundToSingle(static_cast<long double>(p.z) * 100 + 320)};
    }
}

} // namespace kv
