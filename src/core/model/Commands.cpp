// The transform commands: whole-number parts, the chains of point operations, all or nothing.
#include "model/Commands.h"

#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/FloatRules.h"
#include "platform/Translation.h"

namespace kv {

namespace {

WholePoint wholeOf(Point3D p) {
    return {truncToInt32(p.x), truncToInt32(p.y), truncToInt32(p.z)};
}

// A centre as the moves to it and back take it: the whole-number parts of the centre and of its
// negation.
struct WholeCentre {
    WholePoint there;
    WholePoint back;
};

WholeCentre wholeCentreOf(Point3D centre) {
    return {wholeOf(centre), wholeOf({-centre.x, -centre.y, -centre.z})};
}

// Runs chain on every endpoint of the model in turn. If any step fails, every endpoint is put
// back as it was, so no command leaves the model half done.
template <typename Chain> void transformEndpoints(Zobraz& model, Chain chain) {
    const auto before = model.points;
    try {
        for (int i = 0; i < 2 * model.segmentCount; ++i)
            model.points[i] = chain(model.points[i]);
    } catch (...) {
        model.points = before;
        throw;
    }
}

Point3D toCentre(Zobraz& model, const WholeCentre& c, Point3D p) {
    return model.translate(c.back.x, c.back.y, c.back.z, p);
}

Point3D fromCentre(Zobraz& model, const WholeCentre& c, Point3D p) {
    return model.translate(c.there.x, c.there.y, c.there.z, p);
}

} // namespace

Step translateModel(Zobraz& model, int dx, int dy, int dz) {
    transformEndpoints(model, [&](Point3D p) { return model.translate(dx, dy, dz, p); });
    return translateStep(dx, dy, dz);
}

Step scaleModel(Zobraz& model, float sx, float sy, float sz, Point3D centre, TStrings& trace) {
    const WholeCentre c = wholeCentreOf(centre);
    transformEndpoints(model, [&](Point3D p) {
        p = toCentre(model, c, p);
        p = model.scale(sx, sy, sz, p, trace);
        return fromCentre(model, c, p);
    });
    return scaleStep(sx, sy, sz, c.there);
}

Step rotateModel(Zobraz& model, float alpha, float beta, float gamma, Point3D centre) {
    const int aboutX = truncToInt32(alpha);
    const int aboutY = truncToInt32(beta);
    const int aboutZ = truncToInt32(gamma);
    const WholeCentre c = wholeCentreOf(centre);
    transformEndpoints(model, [&](Point3D p) {
        p = toCentre(model, c, p);
        p = model.rotateX(aboutX, p);
        p = model.rotateY(aboutY, p);
        p = model.rotateZ(aboutZ, p);
        return fromCentre(model, c, p);
    });
    return rotateStep(aboutX, aboutY, aboutZ, c.there);
}

Step rotateModelAboutLine(Zobraz& model, Point3D a, Point3D b, float angle) {
    const WholeCentre pivot = wholeCentreOf(a);
    const WholeLine line{pivot.there, wholeOf(b)};
    const int turn = truncToInt32(angle);
    const Step step = rotateLineStep(turn, line);
    if (turn == 0)
        return step;
    if (line.a.x == line.b.x && line.a.y == line.b.y && line.a.z == line.b.z)
        throw EInvalidOp(translate("Commands", "A line through two equal points has no direction"));
    // Named, not a structured binding: clang 14, which builds the fuzzers, cannot capture one.
    const LineAngles angles = lineAngles(line);
    const double heading = angles.heading;
    const double elevation = angles.elevation;
    transformEndpoints(model, [&](Point3D p) {
        p = toCentre(model, pivot, p);
        p = model.rotateZRadians(-heading, p);
        p = model.rotateYRadians(elevation, p);
        p = model.rotateX(turn, p);
        p = model.rotateYRadians(-elevation, p);
        p = model.rotateZRadians(heading, p);
        return fromCentre(model, pivot, p);
    });
    return step;
}

Step applyMatrixModel(Zobraz& model, const AffineEntries& entries) {
    const auto row = [&](int r) {
        return std::array{entries[4 * r], entries[4 * r + 1], entries[4 * r + 2],
                          entries[4 * r + 3]};
    };
    const std::array rows{row(0), row(1), row(2)};
    transformEndpoints(model, [&](Point3D p) {
        return Point3D{exactAffineToSingle(rows[0], p.x, p.y, p.z),
                       exactAffineToSingle(rows[1], p.x, p.y, p.z),
                       exactAffineToSingle(rows[2], p.x, p.y, p.z)};
    });
    return matrixStep(entries);
}

Point3D lineEndFrom(Point3D a) {
    return {roundToSingle(a.x - 70.0L), roundToSingle(a.y + 50.0L), roundToSingle(a.z + 135.0L)};
}

} // namespace kv
