// What the picture's two units share: the walk over a picture's lines in drawing order
// (Picture.cpp) and what receives them, the pixels on a canvas among them (ModelDrawing.cpp).
#pragma once

#include "model/Picture.h"

namespace kv {

// Takes a picture's lines one by one in drawing order, each as soon as it is projected: a
// projection that overflows part-way leaves the lines before it taken, as a canvas keeps what was
// drawn.
class LineSink {
public:
    // A segment of the target or of the other order's model, beneath the model.
    virtual void beneath(const PictureLine& line) = 0;
    // The model's segments follow, all in color.
    virtual void segmentsIn(TColor color) = 0;
    virtual void segment(const PictureLine& line) = 0;
    // The red line or an arm of the axis marker, each in a colour of its own.
    virtual void single(const PictureLine& line) = 0;

protected:
    ~LineSink() = default;
};

// The line between the projections of two points in whole units.
PictureLine projectedLine(Zobraz& model, WholePoint a, WholePoint b, TColor color);
// The red line if given, the model's segments (projected into its screenPoints) and the marker.
void traceModel(Zobraz& model, const std::optional<WholeLine>& redLine, LineSink& sink);
// The outline's, the target's and the ghost's segments, then the scene's model as traceModel walks
// it; through view's projection when given, else the designed one.
void traceScene(Scene& scene, LineSink& sink, const ViewProjection* view = nullptr);

} // namespace kv
