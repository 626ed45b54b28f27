// Routes a learner can type: the model's shape paired with the target's segment by segment, each
// pairing's affine map read as a few steps of the allowed kinds, and every route tried through the
// commands before it is offered.
#include "task/Route.h"

#include "model/EigenNames.h"
#include "model/StepText.h"
#include "model/StepsFile.h"
#include "model/Zobraz.h"
#include "platform/Exceptions.h"
#include "platform/Lines.h"
#include "task/Verdicts.h"

#include <Eigen/Dense>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <set>
#include <utility>

namespace kv {

namespace {

using Eigen::Matrix3d;
using Points = ModelHistory::Points;
using Route = std::vector<Step>;

constexpr int pointCount = Zobraz::POINTS_PER_MODEL;
constexpr double degreesPerRadian = 180 / std::numbers::pi;
// Far below a unit, far above the rounding of double arithmetic.
constexpr double exact = 1e-9;
// How far a map read off single-precision points may stray from the turn or scaling it is: their
// rounding, some 1e-7 of their size, over the model's width.
constexpr double pointNoise = 1e-4;
// The longest route offered: a turn, a scaling and a turn, and a move after them.
constexpr std::size_t longestRoute = 4;

Vector3d vectorOf(const Point3D& p) {
    return {p.x, p.y, p.z};
}

WholePoint wholeOf(const Vector3d& v) {
    return {static_cast<int>(std::lround(v.x())), static_cast<int>(std::lround(v.y())),
            static_cast<int>(std::lround(v.z()))};
}

Vector3d centreOf(const Points& points) {
    Vector3d sum = Vector3d::Zero();
    for (int i = 0; i < pointCount; ++i)
        sum += vectorOf(points[i]);
    return sum / pointCount;
}

// A model's shape: its distinct points and the segments between them, a segment whose ends meet
// left out.
struct Shape {
    std::vector<Vector3d> vertices;
    std::vector<std::vector<int>> neighbours;
    std::set<std::pair<int, int>> edges;
};

Shape shapeOf(const Points& points, double near) {
    Shape shape;
    std::array<int, pointCount> vertexOf{};
    for (int i = 0; i < pointCount; ++i) {
        const Vector3d p = vectorOf(points[i]);
        const auto found = std::ranges::find_if(
            shape.vertices, [&](const Vector3d& v) { return (v - p).norm() <= near; });
        vertexOf[i] = static_cast<int>(found - shape.vertices.begin());
        if (found == shape.vertices.end())
            shape.vertices.push_back(p);
    }
    shape.neighbours.resize(shape.vertices.size());
    for (int k = 0; k < Zobraz::SEGMENTS_PER_MODEL; ++k) {
        const auto [a, b] = std::minmax(vertexOf[2 * k], vertexOf[2 * k + 1]);
        if (a != b && shape.edges.insert({a, b}).second) {
            shape.neighbours[a].push_back(b);
            shape.neighbours[b].push_back(a);
        }
    }
    return shape;
}

// How far v lies from the span of the basis so far: from its first point, its line, its plane.
double spread(const Shape& shape, std::span<const int> basis, int v) {
    const Vector3d p = shape.vertices[v] - shape.vertices[basis[0]];
    if (basis.size() == 1)
        return p.norm();
    const Vector3d a = shape.vertices[basis[1]] - shape.vertices[basis[0]];
    if (basis.size() == 2)
        return a.cross(p).norm() / a.norm();
    const Vector3d normal = a.cross(shape.vertices[basis[2]] - shape.vertices[basis[0]]);
    return std::fabs(normal.dot(p)) / normal.norm();
}

// Four vertices that span space, each a neighbour of one chosen before where such a neighbour
// spans, so that its image is sought among that vertex's image's neighbours only. beside[j]: the
// earlier basis vertex the j-th neighbours, or -1.
struct Basis {
    std::array<int, 4> vertex{};
    std::array<int, 4> beside{-1, -1, -1, -1};
};

std::optional<Basis> basisOf(const Shape& shape) {
    Basis basis;
    basis.vertex[0] =
        static_cast<int>(std::ranges::max_element(shape.neighbours, {}, &std::vector<int>::size) -
                         shape.neighbours.begin());
    const double least = 1e-6 * (1 + shape.vertices[basis.vertex[0]].norm());
    for (std::size_t j = 1; j < 4; ++j) {
        const std::span<const int> chosen(basis.vertex.data(), j);
        double best = least;
        int found = -1;
        for (std::size_t k = 0; k < j && found < 0; ++k)
            for (const int v : shape.neighbours[basis.vertex[k]])
                if (const double s = spread(shape, chosen, v); s > best) {
                    best = s;
                    found = v;
                    basis.beside[j] = static_cast<int>(k);
                }
        for (int v = 0; found < 0 && v < static_cast<int>(shape.vertices.size()); ++v)
            if (spread(shape, chosen, v) > least)
                found = v;
        if (found < 0)
            return std::nullopt;
        basis.vertex[j] = found;
    }
    return basis;
}

Matrix3d columnsFrom(const Shape& shape, const std::array<int, 4>& v) {
    Matrix3d m;
    for (int j = 0; j < 3; ++j)
        m.col(j) = shape.vertices[v[j + 1]] - shape.vertices[v[0]];
    return m;
}

// The map from from's basis to the images, if it carries every vertex onto one of to's within
// tolerance and every segment onto a segment.
std::optional<Matrix4d> mapOfImages(const Shape& from, const Shape& to, const Basis& basis,
                                    const std::array<int, 4>& images, const Matrix3d& fromInverse,
                                    double tolerance) {
    const Matrix3d linear = columnsFrom(to, images) * fromInverse;
    const Vector3d shift = to.vertices[images[0]] - linear * from.vertices[basis.vertex[0]];
    std::vector<int> image(from.vertices.size());
    std::vector<bool> taken(to.vertices.size());
    for (std::size_t v = 0; v < from.vertices.size(); ++v) {
        const Vector3d p = linear * from.vertices[v] + shift;
        const auto found = std::ranges::find_if(
            to.vertices, [&](const Vector3d& q) { return (q - p).norm() <= tolerance; });
        const auto w = static_cast<std::size_t>(found - to.vertices.begin());
        if (found == to.vertices.end() || taken[w])
            return std::nullopt;
        taken[w] = true;
        image[v] = static_cast<int>(w);
    }
    for (const auto& [a, b] : from.edges)
        if (!to.edges.contains(std::minmax(image[a], image[b])))
            return std::nullopt;
    Matrix4d map = Matrix4d::Identity();
    map.topLeftCorner<3, 3>() = linear;
    map.topRightCorner<3, 1>() = shift;
    return map;
}

bool near(const Matrix3d& a, const Matrix3d& b) {
    return (a - b).cwiseAbs().maxCoeff() <= pointNoise;
}

bool isTurn(const Matrix3d& m) {
    return near(m.transpose() * m, Matrix3d::Identity()) && m.determinant() > 0;
}

bool isDiagonal(const Matrix3d& m) {
    return near(m, Matrix3d(m.diagonal().asDiagonal()));
}

// One linear factor of a route: a turn or a scaling along the axes.
struct Factor3 {
    bool turn;
    Matrix3d m;
};
using Factoring = std::vector<Factor3>;

// A turn R and a scaling S with m = S R (turn first), or m = R S (scaling first), where m so
// splits: the scaling's factors as the square roots of the diagonal m m^T (or m^T m), each sign
// tried.
std::vector<Factoring> turnAndScaling(const Matrix3d& m, bool turnFirst) {
    const Matrix3d square = turnFirst ? Matrix3d(m * m.transpose()) : Matrix3d(m.transpose() * m);
    if (!isDiagonal(square))
        return {};
    std::vector<Factoring> found;
    for (int signs = 0; signs < 8; ++signs) {
        Vector3d s = square.diagonal().cwiseSqrt();
        for (int i = 0; i < 3; ++i)
            s[i] *= (signs >> i) & 1 ? -1 : 1;
        if (s.cwiseAbs().minCoeff() <= exact)
            continue;
        const Matrix3d scaling = s.asDiagonal();
        const Matrix3d turn =
            turnFirst ? Matrix3d(scaling.inverse() * m) : Matrix3d(m * scaling.inverse());
        if (!isTurn(turn))
            continue;
        if (turnFirst)
            found.push_back({{true, turn}, {false, scaling}});
        else
            found.push_back({{false, scaling}, {true, turn}});
    }
    return found;
}

// The ways the linear part m splits into the panels' turns and scalings, simplest first.
std::vector<Factoring> factoringsOf(const Matrix3d& m) {
    if (near(m, Matrix3d::Identity()))
        return {{}};
    if (isTurn(m))
        return {{{true, m}}};
    if (isDiagonal(m))
        return {{{false, m}}};
    std::vector<Factoring> found = turnAndScaling(m, true);
    for (Factoring& factoring : turnAndScaling(m, false))
        found.push_back(std::move(factoring));
    Eigen::JacobiSVD<Matrix3d> svd(m, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Matrix3d u = svd.matrixU();
    Matrix3d v = svd.matrixV();
    Vector3d s = svd.singularValues();
    if (u.determinant() < 0) {
        u.col(2) *= -1;
        s[2] *= -1;
    }
    if (v.determinant() < 0) {
        v.col(2) *= -1;
        s[2] *= -1;
    }
    Factoring split;
    if (!near(v.transpose(), Matrix3d::Identity()))
        split.push_back({true, v.transpose()});
    split.push_back({false, s.asDiagonal()});
    if (!near(u, Matrix3d::Identity()))
        split.push_back({true, u});
    found.push_back(split);
    return found;
}

// A direction as a whole vector along it: exact where a small multiple of it is whole, else the
// nearest whole vector about a thousand units long, for the tries to judge.
Vector3d wholeAlong(const Vector3d& u) {
    const Vector3d unit = u / u.cwiseAbs().maxCoeff();
    for (int k = 1; k <= 12; ++k) {
        const Vector3d v = unit * k;
        if ((v - v.array().round().matrix()).cwiseAbs().maxCoeff() <= pointNoise * k)
            return v.array().round().matrix();
    }
    return (u * 1000).array().round().matrix();
}

// A turn about the line through centre, as the line panel takes it: whole degrees, the line's
// ends whole and about a hundred units apart.
std::optional<Step> lineTurnOf(const Matrix3d& turn, const Vector3d& centre) {
    const AngleAxisd axisAngle(turn);
    const long angle = std::lround(axisAngle.angle() * degreesPerRadian);
    if (angle == 0)
        return std::nullopt;
    const Vector3d along = wholeAlong(axisAngle.axis());
    const WholePoint a = wholeOf(centre);
    const Vector3d b = Vector3d(a.x, a.y, a.z) + along * std::ceil(100 / along.norm());
    return rotateLineStep(static_cast<int>(angle), {a, wholeOf(b)});
}

// A turn as the rotation panel takes it: about X, then Y, then Z by whole degrees, about a whole
// centre.
std::optional<Step> axesTurnOf(const Matrix3d& turn, const Vector3d& centre) {
    const double beta = std::asin(std::clamp(-turn(2, 0), -1.0, 1.0));
    const bool locked = std::fabs(std::cos(beta)) <= 1e-9;
    const double alpha = locked ? 0 : std::atan2(turn(2, 1), turn(2, 2));
    const double gamma =
        locked ? std::atan2(-turn(0, 1), turn(1, 1)) : std::atan2(turn(1, 0), turn(0, 0));
    const auto degrees = [](double radians) {
        return static_cast<int>(std::lround(radians * degreesPerRadian));
    };
    return rotateStep(degrees(alpha), degrees(beta), degrees(gamma), wholeOf(centre));
}

// A factor as typed: to hundredths where it lies that near them, as every factor the field takes
// does.
float typedFactor(double factor) {
    const double hundredths = std::round(factor * 100) / 100;
    return static_cast<float>(std::fabs(factor - hundredths) <= pointNoise ? hundredths : factor);
}

std::optional<Step> scalingOf(const Matrix3d& scaling, const Vector3d& centre) {
    const auto factor = [&](int i) { return typedFactor(scaling(i, i)); };
    return scaleStep(factor(0), factor(1), factor(2), wholeOf(centre));
}

// How far along a turn's axis a whole point on it is looked for, either way from the model.
constexpr int axisReach = 3000;

// The whole point on the line through c along u nearest near, where one lies within a reach of
// it; else the line's point nearest near.
Vector3d wholePointOn(const Vector3d& c, const Vector3d& u, const Vector3d& near) {
    const Vector3d nearest = c + u * u.dot(near - c);
    const Vector3d rounded = nearest.array().round().matrix();
    if ((rounded - nearest).norm() <= 1e-3)
        return rounded;
    int steep = 0;
    u.cwiseAbs().maxCoeff(&steep);
    std::optional<Vector3d> best;
    const auto from = static_cast<long>(std::floor(nearest[steep])) - axisReach;
    for (long n = from; n <= from + 2 * axisReach; ++n) {
        const Vector3d p = c + u * ((static_cast<double>(n) - c[steep]) / u[steep]);
        if ((p - p.array().round().matrix()).cwiseAbs().maxCoeff() > 1e-3)
            continue;
        if (!best || (p - near).norm() < (*best - near).norm())
            best = p.array().round().matrix();
    }
    return best.value_or(nearest);
}

// A point where the step of m (a turn or a scaling about it) leaves shift behind: (I - m) c =
// shift, solved where it can be, the freedom along what m keeps used to stay near near, on a
// whole point where a turn's axis passes through one.
Vector3d fixedPointFor(const Matrix3d& m, const Vector3d& shift, const Vector3d& near) {
    const Matrix3d free = Matrix3d::Identity() - m;
    const Eigen::JacobiSVD<Matrix3d> svd(free, Eigen::ComputeFullU | Eigen::ComputeFullV);
    Vector3d c = svd.solve(shift);
    std::vector<Vector3d> kept;
    for (int i = 0; i < 3; ++i)
        if (svd.singularValues()[i] <= pointNoise * std::max(1.0, svd.singularValues()[0]))
            kept.push_back(svd.matrixV().col(i));
    if (kept.size() == 1 && isTurn(m))
        return wholePointOn(c, kept.front(), near);
    for (const Vector3d& keep : kept)
        c += keep * keep.dot(near - c);
    return c;
}

// Which panels a route may use.
struct Panels {
    bool translate = false;
    bool rotateLine = false;
    bool rotate = false;
    bool scale = false;
    bool matrix = false;
};

Panels panelsOf(std::span<const StepKind> allowed) {
    const auto may = [&](StepKind kind) {
        return allowed.empty() || std::ranges::find(allowed, kind) != allowed.end();
    };
    return {may(StepKind::Translate), may(StepKind::RotateLine), may(StepKind::Rotate),
            may(StepKind::Scale), may(StepKind::Matrix)};
}

// The routes of a factoring of map: each factor a step about a centre near the model (the last
// about the point that leaves least to move), then the move that is left; each turn through every
// panel that takes turns. choice picks the panel of each turn, one bit a turn.
std::vector<Route> routesOf(const Matrix4d& map, const Factoring& factoring, const Panels& panels,
                            const Points& current) {
    const int turns =
        static_cast<int>(std::ranges::count_if(factoring, [](const Factor3& f) { return f.turn; }));
    std::vector<Route> routes;
    for (int choice = 0; choice < (1 << turns); ++choice) {
        Route route;
        Matrix3d done = Matrix3d::Identity();
        Vector3d moved = Vector3d::Zero();
        int turn = 0;
        bool typeable = true;
        for (std::size_t i = 0; i < factoring.size() && typeable; ++i) {
            const Factor3& factor = factoring[i];
            const Vector3d here = done * centreOf(current) + moved;
            const Vector3d left = Vector3d(map.topRightCorner<3, 1>()) - factor.m * moved;
            const Vector3d centre = i + 1 == factoring.size()
                                        ? fixedPointFor(factor.m, left, here)
                                        : Vector3d(here.array().round().matrix());
            std::optional<Step> step;
            if (!factor.turn)
                step = panels.scale ? scalingOf(factor.m, centre) : std::nullopt;
            else if ((choice >> turn++) & 1)
                step = panels.rotate ? axesTurnOf(factor.m, centre) : std::nullopt;
            else
                step = panels.rotateLine ? lineTurnOf(factor.m, centre) : std::nullopt;
            if (!step) {
                typeable = false;
                break;
            }
            route.push_back(*step);
            const Matrix4d stepped = stepMatrix(*step);
            done = stepped.topLeftCorner<3, 3>() * done;
            moved = stepped.topLeftCorner<3, 3>() * moved + stepped.topRightCorner<3, 1>();
        }
        if (!typeable)
            continue;
        const WholePoint rest = wholeOf(Vector3d(map.topRightCorner<3, 1>()) - moved);
        if (rest.x != 0 || rest.y != 0 || rest.z != 0) {
            if (!panels.translate)
                continue;
            for (const Step& move : typeableMoves(rest))
                route.push_back(move);
        }
        routes.push_back(route);
    }
    return routes;
}

// The map as a typed matrix, its entries with as few decimals as land it within tolerance.
std::optional<Route> matrixRoute(const Matrix4d& map, const Points& current, const Points& target,
                                 double tolerance);

bool lands(const Route& route, const Points& current, const Points& target, double tolerance) {
    if (route.size() > longestRoute || !std::ranges::all_of(route, fitsPanels))
        return false;
    Zobraz model;
    model.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    model.points = current;
    NoTrace trace;
    try {
        for (const Step& step : route)
            replayStep(model, step, trace);
    } catch (const Exception&) {
        return false;
    }
    return matchSegments(model.points, target, tolerance).onTarget == Zobraz::SEGMENTS_PER_MODEL;
}

std::optional<Route> matrixRoute(const Matrix4d& map, const Points& current, const Points& target,
                                 double tolerance) {
    for (int decimals = 0; decimals <= 9; ++decimals) {
        const double scale = std::pow(10.0, decimals);
        AffineEntries entries{};
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 4; ++column)
                entries[static_cast<std::size_t>(4 * row + column)] =
                    std::round(map(row, column) * scale) / scale;
        const Route route{matrixStep(entries)};
        if (lands(route, current, target, tolerance))
            return route;
    }
    return std::nullopt;
}

// The least-squares map from current's points to target's, matched by number, where it carries
// every point within tolerance: the map toward a target of another shape (flattened by a scaling
// by 0), which no pairing of segments finds.
std::optional<Matrix4d> mapByNumber(const Points& current, const Points& target, double tolerance) {
    using Columns = Eigen::Matrix<double, 3, pointCount>;
    Columns from;
    Columns to;
    for (int i = 0; i < pointCount; ++i) {
        from.col(i) = vectorOf(current[i]);
        to.col(i) = vectorOf(target[i]);
    }
    const Vector3d p = from.rowwise().mean();
    const Vector3d q = to.rowwise().mean();
    const Columns centredFrom = from.colwise() - p;
    const Columns change = (to.colwise() - q) - centredFrom;
    const Matrix3d linear = Matrix3d::Identity() + centredFrom.transpose()
                                                       .completeOrthogonalDecomposition()
                                                       .solve(change.transpose())
                                                       .transpose();
    const Columns moved = (linear * from).colwise() + (q - linear * p);
    if ((moved - to).colwise().norm().maxCoeff() > tolerance)
        return std::nullopt;
    Matrix4d map = Matrix4d::Identity();
    map.topLeftCorner<3, 3>() = linear;
    map.topRightCorner<3, 1>() = q - linear * p;
    return map;
}

// How simple a kind is to type and think through, in the order the hints prefer.
int plainness(StepKind kind) {
    switch (kind) {
    case StepKind::Translate:
        return 0;
    case StepKind::RotateLine:
        return 1;
    case StepKind::Rotate:
        return 2;
    case StepKind::Scale:
        return 3;
    default:
        return 4;
    }
}

int costOf(const Route& route) {
    int sum = 0;
    for (const Step& step : route)
        sum += plainness(step.kind);
    return sum;
}

// Fewer steps first, then the plainer kinds.
bool simpler(const Route& a, const Route& b) {
    return std::pair(a.size(), costOf(a)) < std::pair(b.size(), costOf(b));
}

int textLength(const std::string& text) {
    int length = 0;
    for (const unsigned char c : text)
        length += (c & 0xC0) != 0x80;
    return length;
}

} // namespace

bool fitsPanels(const Step& step) {
    const auto whole = [&](int i) { return static_cast<int>(step.values[i]); };
    switch (step.kind) {
    case StepKind::Translate:
        for (int i = 0; i < 3; ++i)
            if (whole(i) < leastMove || whole(i) > mostMove)
                return false;
        return true;
    case StepKind::Scale:
        for (int i = 0; i < 3; ++i)
            if (textLength(singleText(static_cast<float>(step.values[i]))) > factorCharacters)
                return false;
        return true;
    case StepKind::Rotate:
        for (int i = 0; i < 3; ++i)
            if (textLength(wholeText(whole(i))) > angleCharacters)
                return false;
        return true;
    case StepKind::RotateLine:
        return textLength(wholeText(whole(0))) <= angleCharacters;
    default:
        return true;
    }
}

std::vector<Step> typeableMoves(WholePoint offset) {
    const std::array<int, 3> d{offset.x, offset.y, offset.z};
    const auto movesFor = [](int value) {
        return value < leastMove  ? (-value + (-leastMove) - 1) / (-leastMove)
               : value > mostMove ? (value + mostMove - 1) / mostMove
                                  : 1;
    };
    int count = 1;
    for (const int value : d)
        count = std::max(count, movesFor(value));
    std::vector<Step> moves;
    for (int k = 0; k < count; ++k) {
        std::array<int, 3> part{};
        for (int i = 0; i < 3; ++i) {
            if (movesFor(d[i]) == 1) {
                part[i] = k == 0 ? d[i] : 0;
                continue;
            }
            // Shared out as evenly as whole numbers go, the larger shares first.
            const int share = d[i] / count;
            const int left = d[i] % count;
            part[i] = share + (k < std::abs(left) ? (left > 0 ? 1 : -1) : 0);
        }
        moves.push_back(translateStep(part[0], part[1], part[2]));
    }
    return moves;
}

std::vector<Matrix4d> segmentMaps(const Points& current, const Points& target, double tolerance) {
    const double near = std::max(1e-3, tolerance / 4);
    const Shape from = shapeOf(current, near);
    const Shape to = shapeOf(target, near);
    if (from.vertices.size() != to.vertices.size() || from.edges.size() != to.edges.size())
        return {};
    const std::optional<Basis> basis = basisOf(from);
    if (!basis)
        return {};
    const Matrix3d fromInverse = columnsFrom(from, basis->vertex).inverse();
    const auto degree = [](const Shape& shape, int v) { return shape.neighbours[v].size(); };
    std::vector<Matrix4d> maps;
    std::array<int, 4> images{};
    // The images of the basis vertices chosen in turn, each among the neighbours of the image of
    // the basis vertex it neighbours, of the same degree and not taken yet.
    const auto choose = [&](auto& self, std::size_t j) -> void {
        if (j == 4) {
            if (auto map = mapOfImages(from, to, *basis, images, fromInverse, tolerance))
                maps.push_back(*map);
            return;
        }
        std::vector<int> all(to.vertices.size());
        for (std::size_t w = 0; w < all.size(); ++w)
            all[w] = static_cast<int>(w);
        const std::vector<int>& candidates =
            basis->beside[j] < 0 ? all : to.neighbours[images[basis->beside[j]]];
        for (const int w : candidates) {
            if (degree(to, w) != degree(from, basis->vertex[j]) ||
                std::find(images.begin(), images.begin() + j, w) != images.begin() + j)
                continue;
            images[j] = w;
            self(self, j + 1);
        }
    };
    choose(choose, 0);
    return maps;
}

std::optional<Route> typeableRoute(const Points& current, const Points& target,
                                   std::span<const StepKind> allowed, double tolerance) {
    if (matchSegments(current, target, tolerance).onTarget == Zobraz::SEGMENTS_PER_MODEL)
        return Route{};
    const Panels panels = panelsOf(allowed);
    std::optional<Route> best;
    const auto offer = [&](const Route& route) {
        if ((!best || simpler(route, *best)) && lands(route, current, target, tolerance))
            best = route;
    };
    std::vector<Matrix4d> maps = segmentMaps(current, target, tolerance);
    if (const std::optional<Matrix4d> numbered = mapByNumber(current, target, tolerance))
        maps.push_back(*numbered);
    // Each way of each map, fewest factors first: a route has a step a factor at least, so once a
    // route is found, ways of more factors than its steps cannot beat it.
    std::vector<std::pair<const Matrix4d*, Factoring>> ways;
    for (const Matrix4d& map : maps)
        for (Factoring& factoring : factoringsOf(map.topLeftCorner<3, 3>()))
            ways.emplace_back(&map, std::move(factoring));
    // The least a way's route can cost: a step a factor, each at least as plain as its panels.
    const auto least = [](const Factoring& factoring) {
        int cost = 0;
        for (const Factor3& factor : factoring)
            cost += plainness(factor.turn ? StepKind::RotateLine : StepKind::Scale);
        return std::pair(factoring.size(), cost);
    };
    std::ranges::stable_sort(ways, {}, [&](const auto& way) { return least(way.second); });
    for (const auto& [map, factoring] : ways) {
        if (best && least(factoring) >= std::pair(best->size(), costOf(*best)))
            break;
        for (const Route& route : routesOf(*map, factoring, panels, current))
            offer(route);
    }
    if (!best && panels.matrix)
        for (const Matrix4d& map : maps)
            if (const std::optional<Route> typed = matrixRoute(map, current, target, tolerance))
                offer(*typed);
    return best;
}

} // namespace kv
