// The picture as the commands draw it: the background, a task's target and the other order's
// grey model beneath, the red line of a rotation about a line, the model's segments in black and
// the axis marker; as pixels on a canvas and as lines between projected positions for vector
// pictures, both from one walk over the lines in drawing order.
#pragma once

#include "geometry/Points.h"
#include "model/Steps.h"
#include "model/Zobraz.h"
#include "platform/Colors.h"

#include <optional>
#include <vector>

namespace kv {

class TCanvas;
struct ViewProjection;

// The colour of a task's target, drawn beneath the model: a light blue, apart from the model's
// black, the red line, the marker's colours and the grey of the other order.
inline constexpr TColor targetColor = 0xF0B060;

// The colour of the start pose's outline, drawn faint beneath everything in the views.
inline constexpr TColor outlineColor = 0xD0D0D0;

// The size of the picture the window shows.
inline constexpr int pictureWidth = 615;
inline constexpr int pictureHeight = 495;

// A line of the picture between two projected positions (u, v) before truncation.
struct PictureLine {
    Point2D from;
    Point2D to;
    TColor color;
};

// The line a step leaves drawn beneath the model: the line of a rotation about a line.
std::optional<WholeLine> redLineOf(const Step& step);

// The background: a white frame around a tooltip-coloured fill.
void paintBackground(TCanvas& canvas, int width, int height);

// Every line of the model's picture in the order drawn: the red line if any, the model and the
// marker; the model's screenPoints are projected as Zobraz::draw projects them.
std::vector<PictureLine> pictureLines(Zobraz& model, const std::optional<WholeLine>& redLine);

// What the picture shows at one moment: a model (a copy, whose picture positions its drawing
// writes), the red line beneath it, for two steps in the other order a ghost of other points in
// grey beneath both, and while a task is open its target beneath everything; the views add the
// start pose's outline beneath that.
struct Scene {
    Zobraz model;
    std::optional<WholeLine> redLine;
    std::optional<decltype(Zobraz::points)> ghost;
    std::optional<decltype(Zobraz::points)> target = std::nullopt;
    std::optional<decltype(Zobraz::points)> outline = std::nullopt;
};

// The scene drawn whole over the canvas' area: the background, the target, the ghost, the red
// line, the model and the marker, as the commands draw them.
void drawScene(TCanvas& canvas, Scene& scene);
// Every line of the scene in the order drawn, the target's and the ghost's segments first.
std::vector<PictureLine> sceneLines(Scene& scene);

// The same through a view's projection, the axis marker in the view's lower left corner.
void drawScene(TCanvas& canvas, Scene& scene, const ViewProjection& view);
std::vector<PictureLine> sceneLines(Scene& scene, const ViewProjection& view);

} // namespace kv
