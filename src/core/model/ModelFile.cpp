// The model file's reader, and Zobraz::load, which shows what it reports.
#include "model/ModelFile.h"

#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"
#include "platform/RegularFileStream.h"
#include "platform/Translation.h"

#include <algorithm>

namespace kv {

namespace {

bool isWhitespace(int c) {
    // Space, tab, LF, VT, FF and CR. The end-of-file value is never whitespace, so it ends the
    // skip.
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// The next coordinate character's value; whitespace before it is skipped.
int readCoordinate(std::istream& file) {
    int c = file.get();
    while (isWhitespace(c))
        c = file.get();
    // Checked before the end-of-file case so a failed read is reported as a read error, not as a
    // short model.
    if (file.bad())
        throw EReadError(translate("Files", "Read error"));
    if (c == std::istream::traits_type::eof())
        throw EConvertError("the model ends before its last coordinate");
    // Each coordinate is exactly one character, so "12" reads as two coordinates, 1 and 2.
    return StrToInt(std::string(1, static_cast<char>(c)));
}

// The reader's messages, outside Zobraz, whose translate moves points.
std::string notAvailable(const std::string& path) {
    return filled(translate("ModelReader", "%1 is not aviable !"), {path});
}

std::string notValid(const std::string& path) {
    return filled(translate("ModelReader", "%1 is not valid 3D data file!"), {path});
}

} // namespace

ModelFileRead readModelFile(const std::string& path) {
    // Anything after the 72nd coordinate is never read. Stream faults give the not-available
    // message and conversion faults the not-valid one.
    try {
        RegularFileStream file(path);
        ModelDigits digits;
        // Filled in file order: x, y, z of the first point, then of the second, and so on.
        for (int& digit : digits)
            digit = readCoordinate(file);
        return {digits, {}};
    } catch (const EStreamError&) {
        return {std::nullopt, notAvailable(path)};
    } catch (const EConvertError&) {
        return {std::nullopt, notValid(path)};
    }
}

std::array<Point3D, Zobraz::POINTS_PER_MODEL> fittedPoints(const ModelDigits& digits) {
    // A scratch model is fitted, so no caller's model changes here.
    Zobraz fitted;
    fitted.segmentCount = Zobraz::SEGMENTS_PER_MODEL;
    // Point i takes digits 3i, 3i+1 and 3i+2; point 1 takes digits 3, 4 and 5.
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        fitted.points[i] = {static_cast<float>(digits[3 * i]),
                            static_cast<float>(digits[3 * i + 1]),
                            static_cast<float>(digits[3 * i + 2])};
    fitted.fitToScreen();
    std::array<Point3D, Zobraz::POINTS_PER_MODEL> points;
    std::copy_n(fitted.points.begin(), points.size(), points.begin());
    return points;
}

void Zobraz::load() {
    load(fileName);
}

// The points change only once the whole model has been read and checked.
void Zobraz::load(const std::string& path) {
    // Set even when the read then fails and the points stay.
    segmentCount = SEGMENTS_PER_MODEL;
    const ModelFileRead read = readModelFile(path);
    // On failure the message is shown and the points are left as they were.
    if (!read.digits) {
        ShowMessage(read.message);
        return;
    }
    const auto fitted = fittedPoints(*read.digits);
    std::copy(fitted.begin(), fitted.end(), points.begin());
}

} // namespace kv
