// The views' marks painted with Qt over the lines the core's drawing gives.
#include "export/ViewPicture.h"

#include "export/PictureFile.h"
#include "platform/qt/ImageCanvas.h"

#include <QFont>
#include <QPainter>
#include <QStringList>
#include <algorithm>

using namespace kv;

namespace {

const QColor numberColor(60, 60, 60);
constexpr int scaleInset = 12;
constexpr double ringRadius = 5;

QString numbersText(const PointLabel& label) {
    QStringList numbers;
    for (int n : label.numbers)
        numbers << QString::number(n);
    return numbers.join(QLatin1Char(','));
}

// Shifts the text 4 pixels right and 3 up from the point so the number does not cover it: a point
// at (50, 80) gets its number's baseline at (54, 77).
QPointF besidePoint(const Point2D& at) {
    return {at.u + 4.0, at.v - 3.0};
}

void paintNumbers(QPainter& painter, const std::vector<PointLabel>& labels) {
    painter.setPen(numberColor);
    for (const PointLabel& label : labels)
        painter.drawText(besidePoint(label.at), numbersText(label));
}

// marked counts points from 1, so 0 or anything beyond the model's 2 * segmentCount points draws
// nothing, and marked 1 rings points[0].
void paintMarked(QPainter& painter, const Scene& scene, const ViewProjection& view, int marked) {
    if (marked < 1 || marked > 2 * scene.model.segmentCount)
        return;
    const Point2D at = view.place(scene.model.points[marked - 1]);
    QPen ring(markColor);
    ring.setWidthF(2);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(at.u, at.v), ringRadius, ringRadius);
    // The bold font stays set on the painter, which is why paintViewMarks paints this last, after
    // the numbers.
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    // The number sits below and to the right of the ring: for a point at (50, 80) it is drawn at
    // (57, 95).
    painter.drawText(QPointF(at.u + ringRadius + 2, at.v + ringRadius + 10),
                     QString::number(marked));
}

// The bar is 100 model units long in pixels, with its right end and baseline scaleInset from the
// right and bottom edges: at scale 0.5 on a 400 x 300 view it runs from x 288 to 388 at y 288,
// with 3-pixel ticks at its ends and the label centred 4 pixels above.
void paintScaleMark(QPainter& painter, const ViewProjection& view, QSize size) {
    const double length = 100 * view.scale;
    const double right = size.width() - scaleInset;
    const double left = right - length;
    const double y = size.height() - scaleInset;
    painter.setPen(numberColor);
    painter.drawLine(QLineF(left, y, right, y));
    painter.drawLine(QLineF(left, y - 3, left, y + 3));
    painter.drawLine(QLineF(right, y - 3, right, y + 3));
    const QString text = QStringLiteral("100");
    const double textWidth = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QPointF((left + right - textWidth) / 2, y - 4), text);
}

} // namespace

void paintViewMarks(QPainter& painter, const Scene& scene, const ViewProjection& view, QSize size,
                    const ViewMarks& marks) {
    // The 10-pixel font is set first so that the numbers, the scale label and the marked number
    // all share it.
    QFont font = painter.font();
    font.setPixelSize(10);
    painter.setFont(font);
    painter.setRenderHint(QPainter::Antialiasing);
    if (marks.scaleMark)
        paintScaleMark(painter, view, size);
    if (marks.numbers)
        paintNumbers(painter, pointLabels(scene, view));
    paintMarked(painter, scene, view, marks.marked);
}

QImage viewImage(Scene& scene, const ViewProjection& view, QSize size, const ViewMarks& marks) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    // The canvas is given a callback that ignores the rectangles passed to it; its geometry is the
    // image's size at factor 1, so one canvas pixel is one image pixel.
    ImageCanvas canvas(image, [](const QRect&) {});
    canvas.setGeometry(size, 1);
    drawScene(canvas, scene, view);
    // The marks are painted with a second painter over the lines the canvas has already drawn into
    // the same image.
    QPainter painter(&image);
    paintViewMarks(painter, scene, view, size, marks);
    return image;
}

void saveViewSvg(const FilePath& path, Scene& scene, const ViewProjection& view, QSize size,
                 const ViewMarks& marks) {
    // The marks reach the SVG through the callback that saveSvg runs with its own painter.
    const std::vector<PictureLine> lines = sceneLines(scene, view);
    saveSvg(path, lines, size,
            [&](QPainter& painter) { paintViewMarks(painter, scene, view, size, marks); });
}
