// The tool buttons' glyphs drawn in code: move, scale, rotate, rotate about a line.
#include "windows/main/ToolGlyphs.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QtMath>

namespace {

constexpr int glyphSize = 29;
const QColor glyphBackground(214, 214, 214);
const QColor ink(0, 0, 0);
const QColor accent(0, 0, 128);

// A filled arrowhead with its tip at tip, pointing along angle (radians, screen coordinates).
void arrowhead(QPainter& painter, QPointF tip, double angle, double length, double halfWidth) {
    const QPointF along(std::cos(angle), std::sin(angle));
    const QPointF across(-along.y(), along.x());
    const QPointF base = tip - along * length;
    painter.drawPolygon(QPolygonF{tip, base + across * halfWidth, base - across * halfWidth});
}

// Four arrowheads pointing outward from a centre cross.
void drawMove(QPainter& painter) {
    painter.drawLine(6, 14, 22, 14);
    painter.drawLine(14, 6, 14, 22);
    arrowhead(painter, {2, 14}, M_PI, 5, 4);
    arrowhead(painter, {26, 14}, 0, 5, 4);
    arrowhead(painter, {14, 2}, -M_PI / 2, 5, 4);
    arrowhead(painter, {14, 26}, M_PI / 2, 5, 4);
}

// A large square outline, a filled small square in its bottom-left corner and an arrow from the
// small square toward the large square's top-right corner.
void drawScale(QPainter& painter) {
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(3, 3, 22, 22);
    painter.setBrush(accent);
    painter.drawRect(3, 17, 8, 8);
    painter.setBrush(ink);
    painter.drawLine(12, 16, 19, 9);
    arrowhead(painter, {23, 5}, -M_PI / 4, 6, 3.5);
}

// An almost closed circle with an arrowhead at its top right.
void drawRotate(QPainter& painter) {
    const QPointF centre(14, 15);
    const double radius = 9;
    const double gapEnd = 75;
    const double gapStart = 30;
    painter.setBrush(Qt::NoBrush);
    QPen thick = painter.pen();
    thick.setWidth(2);
    painter.setPen(thick);
    const QRectF circle(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.drawArc(circle, static_cast<int>(gapEnd * 16),
                    static_cast<int>((360 - gapEnd + gapStart) * 16));
    painter.setPen(ink);
    painter.setBrush(ink);
    // The arc runs counter-clockwise on screen and ends at gapStart; the head points onward.
    const double end = qDegreesToRadians(gapStart);
    const QPointF tip = centre + QPointF(radius * std::cos(end), -radius * std::sin(end));
    arrowhead(painter, tip + QPointF(-std::sin(end), -std::cos(end)) * 3,
              std::atan2(-std::cos(end), -std::sin(end)), 7, 4);
}

// A thick arrow pointing up and to the right.
void drawLineRotate(QPainter& painter) {
    painter.translate(14, 14);
    painter.rotate(-45);
    painter.setBrush(accent);
    painter.drawPolygon(QPolygonF{{-13, -3}, {3, -3}, {3, -8}, {13, 0}, {3, 8}, {3, 3}, {-13, 3}});
}

} // namespace

QImage toolGlyph(int n) {
    QImage glyph(glyphSize, glyphSize, QImage::Format_RGB32);
    glyph.fill(glyphBackground);
    QPainter painter(&glyph);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(ink);
    painter.setBrush(ink);
    switch (n) {
    case 1:
        drawMove(painter);
        break;
    case 2:
        drawScale(painter);
        break;
    case 3:
        drawRotate(painter);
        break;
    default:
        drawLineRotate(painter);
        break;
    }
    return glyph;
}

QImage toolGlyphShown(int n) {
    QImage shown = toolGlyph(n).convertToFormat(QImage::Format_ARGB32);
    const QRgb background = shown.pixel(0, glyphSize - 1);
    for (int y = 0; y < glyphSize; ++y)
        for (int x = 0; x < glyphSize; ++x)
            if (shown.pixel(x, y) == background)
                shown.setPixel(x, y, qRgba(0, 0, 0, 0));
    return shown;
}
