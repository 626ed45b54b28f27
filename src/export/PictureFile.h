// The picture saved: as PNG, the pixels shown; as SVG, the same picture as vectors, its lines
// between the projected positions before truncation.
#pragma once

#include "export/SaveFile.h"
#include "model/Picture.h"

#include <QImage>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

class QPainter;
namespace kv {
class Zobraz;
}

// The scene drawn offscreen exactly as the window draws it, 615 x 495 pixels.
QImage pictureImage(kv::Scene& scene);
// The same of the model over its red line.
QImage pictureImage(const kv::Zobraz& model, const std::optional<kv::WholeLine>& redLine);

// The background and the lines, in picture pixels, on painter, over the picture's size or size.
void paintVectorPicture(QPainter& painter, const std::vector<kv::PictureLine>& lines,
                        QSize size = {kv::pictureWidth, kv::pictureHeight});

// Whether path names an SVG file rather than a PNG one, by its extension.
bool isSvgPath(const FilePath& path);

// Saves image as PNG at path; EWriteError when it cannot be written.
void savePng(const FilePath& path, const QImage& image);
// Saves the lines as an SVG picture of 615 x 495 at path; EWriteError when it cannot be written.
void saveSvg(const FilePath& path, const std::vector<kv::PictureLine>& lines);
// The same of size, with over drawing above the lines.
void saveSvg(const FilePath& path, const std::vector<kv::PictureLine>& lines, QSize size,
             const std::function<void(QPainter&)>& over);
