// The point records: a model point and its position on the picture.
#pragma once

namespace kv {

// A point in model space.
struct Point3D {
    float x = 0;
    float y = 0;
    float z = 0;
};

// A projected point in picture pixels before truncation; v grows downward.
struct Point2D {
    float u = 0;
    float v = 0;
};

// A point in whole units, as the point operations and drawLine take it.
struct WholePoint {
    int x = 0;
    int y = 0;
    int z = 0;
};

// The line of a rotation about a line, as drawn: from A's whole-number part to B's.
struct WholeLine {
    WholePoint a;
    WholePoint b;
};

} // namespace kv
