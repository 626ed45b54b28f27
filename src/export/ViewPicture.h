// A view's picture: the scene through a view's projection with what the views draw over it - the
// point numbers, the marked point and the scale mark - as pixels and as SVG vectors.
#pragma once

#include "export/SaveFile.h"
#include "model/Picture.h"
#include "model/View.h"

#include <QColor>
#include <QImage>
#include <QSize>

class QPainter;

// What is drawn over a view's lines.
struct ViewMarks {
    // Each point's number beside it.
    bool numbers = false;
    // The point (numbered from 1) ringed, with its number, or 0.
    int marked = 0;
    // A bar 100 model units long in the lower right corner.
    bool scaleMark = false;
};

// The colour of the marked point's ring and number: apart from every colour of the scene.
inline const QColor markColor(200, 0, 200);

// The marks over a view of size on painter.
void paintViewMarks(QPainter& painter, const kv::Scene& scene, const kv::ViewProjection& view,
                    QSize size, const ViewMarks& marks);
// The view drawn offscreen at size, one image pixel a picture pixel; raises as drawScene does.
QImage viewImage(kv::Scene& scene, const kv::ViewProjection& view, QSize size,
                 const ViewMarks& marks);
// The same as SVG at path; EWriteError when it cannot be written.
void saveViewSvg(const FilePath& path, kv::Scene& scene, const kv::ViewProjection& view, QSize size,
                 const ViewMarks& marks);
