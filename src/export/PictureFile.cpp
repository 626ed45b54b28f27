// The PNG and SVG pictures, written through saveFile.
#include "export/PictureFile.h"

#include "export/SaveFile.h"
#include "model/Zobraz.h"
#include "platform/qt/ImageCanvas.h"
#include "platform/qt/QtColors.h"

#include <QBuffer>
#include <QIODevice>
#include <QPainter>
#include <QRegularExpression>
#include <QSvgGenerator>

using namespace kv;

namespace {

QColor colorOf(TColor color) {
    return QColor::fromRgb(rgbOf(color));
}

// The generator gives the size in millimetres, rounded to six digits, which a viewer may round up
// to one pixel more; the picture's size is whole pixels.
QByteArray inPixels(const QByteArray& svg, QSize pixels) {
    static const QRegularExpression size(QStringLiteral("<svg width=\"[^\"]*\" height=\"[^\"]*\""));
    const QString whole =
        QStringLiteral("<svg width=\"%1\" height=\"%2\"").arg(pixels.width()).arg(pixels.height());
    return QString::fromUtf8(svg).replace(size, whole).toUtf8();
}

} // namespace

QImage pictureImage(Scene& scene) {
    // As the window's picture starts: white, its canvas the picture's size at one image pixel a
    // picture pixel, so that the background fills it whole.
    QImage image(pictureWidth, pictureHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    ImageCanvas canvas(image, [](const QRect&) {});
    canvas.setGeometry(image.size(), 1);
    drawScene(canvas, scene);
    return image;
}

QImage pictureImage(const Zobraz& model, const std::optional<WholeLine>& redLine) {
    Scene scene{model, redLine, std::nullopt};
    return pictureImage(scene);
}

void paintVectorPicture(QPainter& painter, const std::vector<PictureLine>& lines, QSize size) {
    // The background as the canvas' rectangle paints it: a one-pixel white frame, the fill inside.
    painter.fillRect(QRectF(0, 0, size.width(), size.height()), colorOf(clWhite));
    painter.fillRect(QRectF(1, 1, size.width() - 2, size.height() - 2), colorOf(clInfoBk));
    for (const PictureLine& line : lines) {
        QPen pen(colorOf(line.color));
        pen.setWidthF(1);
        painter.setPen(pen);
        painter.drawLine(QLineF(line.from.u, line.from.v, line.to.u, line.to.v));
    }
}

bool isSvgPath(const FilePath& path) {
    return path.bytes().toLower().endsWith(".svg");
}

void savePng(const FilePath& path, const QImage& image) {
    saveFile(path, [&](QIODevice& file) { return image.save(&file, "PNG"); });
}

void saveSvg(const FilePath& path, const std::vector<PictureLine>& lines) {
    saveSvg(path, lines, QSize(pictureWidth, pictureHeight), [](QPainter&) {});
}

void saveSvg(const FilePath& path, const std::vector<PictureLine>& lines, QSize size,
             const std::function<void(QPainter&)>& over) {
    // Made in memory first: the generator reports no write error of its own.
    QBuffer svg;
    QSvgGenerator generator;
    generator.setOutputDevice(&svg);
    generator.setSize(size);
    generator.setViewBox(QRectF(QPointF(0, 0), size));
    generator.setTitle(QStringLiteral("Kvadrilon"));
    QPainter painter(&generator);
    paintVectorPicture(painter, lines, size);
    over(painter);
    painter.end();
    const QByteArray text = inPixels(svg.data(), size);
    saveFile(path, [&](QIODevice& file) { return file.write(text) == text.size(); });
}
