// Zobraz::load: the model file is 72 single-digit coordinates, whitespace between them ignored.
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/RegularFileStream.h"
#include "platform/Translation.h"

#include <string>

namespace kv {

namespace {

bool isWhitespace(int c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The next coordinate character's value; whitespace before it is skipped.
float readCoordinate(std::istream& file) {
    int c = file.get();
    while (isWhitespace(c))
        c = file.get();
    if (file.bad())
        throw EReadError(translate("Files", "Read error"));
    if (c == std::istream::traits_type::eof())
        throw EConvertError("the model ends before its last coordinate");
    return static_cast<float>(StrToInt(std::string(1, static_cast<char>(c))));
}

std::array<Point3D, Zobraz::POINTS_PER_MODEL> readModel(std::istream& file) {
    std::array<Point3D, Zobraz::POINTS_PER_MODEL> read;
    for (Point3D& p : read) {
        p.x = readCoordinate(file);
        p.y = readCoordinate(file);
        p.z = readCoordinate(file);
    }
    return read;
}

// The reader's messages, outside Zobraz, whose translate moves points.
std::string notAvailable(const std::string& path) {
    return filled(translate("ModelReader", "%1 is not aviable !"), {path});
}

std::string notValid(const std::string& path) {
    return filled(translate("ModelReader", "%1 is not valid 3D data file!"), {path});
}

} // namespace

void Zobraz::load() {
    load(fileName);
}

void Zobraz::load(const std::string& path) {
    segmentCount = SEGMENTS_PER_MODEL;
    // The points change only once the whole model has been read and checked.
    try {
        RegularFileStream file(path);
        const auto read = readModel(file);
        std::copy(read.begin(), read.end(), points.begin());
        fitToScreen();
    } catch (const EStreamError&) {
        ShowMessage(notAvailable(path));
    } catch (const EConvertError&) {
        ShowMessage(notValid(path));
    }
}

} // namespace kv
