// The four transform commands on the model store: each runs a fixed chain of point operations on
// every endpoint in use, all or nothing. Centres, angles and the line's ends act as their
// whole-number parts; a whole part beyond the 32-bit range raises ERangeError, a result beyond the
// single range EOverflow, and either leaves every point as it was.
#pragma once

#include "geometry/Points.h"
#include "model/Steps.h"

namespace kv {

class TStrings;
class Zobraz;

// Each command returns the step it did, with the values it acted with.

// Moves every point by the offsets.
Step translateModel(Zobraz& model, int dx, int dy, int dz);

// Scales every point by sx, sy, sz about centre; three trace lines a point.
Step scaleModel(Zobraz& model, float sx, float sy, float sz, Point3D centre, TStrings& trace);

// Turns every point about centre: about X by alpha, then about Y by beta, then about Z by gamma,
// each in whole degrees.
Step rotateModel(Zobraz& model, float alpha, float beta, float gamma, Point3D centre);

// Turns every point by angle, in whole degrees, about the line from a to b, right-handed about the
// direction a to b, with a as the pivot. An angle whose whole part is 0 moves nothing. A line
// whose ends are equal has no direction: with a non-zero angle that raises EInvalidOp. The step's
// line is the one to draw.
Step rotateModelAboutLine(Zobraz& model, Point3D a, Point3D b, float angle);

// Moves every point by the affine map of entries, each coordinate the exact product rounded once
// to single.
Step applyMatrixModel(Zobraz& model, const AffineEntries& entries);

// The second point the line panel offers for a first point a: a moved by (-70, +50, +135).
Point3D lineEndFrom(Point3D a);

} // namespace kv
