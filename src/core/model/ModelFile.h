// The model file: 72 single-digit coordinates, x, y and z of 24 points, whitespace between them
// ignored. The reader returns what it read or the message for the person who chose the file;
// Zobraz::load shows the message, the lesson and the batch take it directly.
#pragma once

#include "model/Zobraz.h"

#include <array>
#include <optional>
#include <string>

namespace kv {

// A model's coordinates as its file holds them: x, y and z of 24 points, each 0 to 9.
using ModelDigits = std::array<int, 3 * Zobraz::POINTS_PER_MODEL>;

struct ModelFileRead {
    // The digits, or none where the file could not be read or holds no complete model.
    std::optional<ModelDigits> digits;
    // Where there are no digits: the file's path followed by " is not aviable !" or " is not
    // valid 3D data file!", in the language of the run.
    std::string message;
};

ModelFileRead readModelFile(const std::string& path);

// The 24 points of the digits, fitted to picture space as a load fits them.
std::array<Point3D, Zobraz::POINTS_PER_MODEL> fittedPoints(const ModelDigits& digits);

} // namespace kv
