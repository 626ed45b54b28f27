// Zobraz::load: the model file is 72 single-digit coordinates, whitespace between them ignored.
#include "model/Zobraz.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "platform/Messages.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace {

constexpr int POINTS_PER_MODEL = 2 * Zobraz::SEGMENTS_PER_MODEL;

class FileNotReadable : public Exception {
public:
    FileNotReadable() : Exception("file not readable") {}
};

// Yields the coordinate characters of a text file read in blocks: carriage returns and the other
// whitespace bytes are skipped, and a Ctrl-Z byte ends the file as text mode does. The first
// block is small and each next one twice as large: a model is read in one small block whatever
// follows it, and a long run of whitespace still goes in large ones.
class CoordinateStream {
public:
    explicit CoordinateStream(std::ifstream& file) : file(file), buffer(firstBlock) {}

    // The next coordinate character, or false at the end of the file.
    bool next(char& c) {
        while (!ended) {
            if (position == available && !refill())
                break;
            const char byte = buffer[position++];
            if (byte == endOfFile)
                ended = true;
            else if (!isWhitespace(byte)) {
                c = byte;
                return true;
            }
        }
        return false;
    }

private:
    static constexpr char endOfFile = 0x1A;
    static constexpr std::size_t firstBlock = 512;
    static constexpr std::size_t largestBlock = 64 * 1024;

    static bool isWhitespace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

    bool refill() {
        if (refills++ > 0 && buffer.size() < largestBlock)
            buffer.resize(2 * buffer.size());
        file.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
        if (file.bad())
            throw FileNotReadable();
        available = static_cast<std::size_t>(file.gcount());
        position = 0;
        ended = available == 0;
        return !ended;
    }

    std::ifstream& file;
    std::vector<char> buffer;
    std::size_t position = 0;
    std::size_t available = 0;
    int refills = 0;
    bool ended = false;
};

float readCoordinate(CoordinateStream& stream) {
    char c = 0;
    if (!stream.next(c))
        throw EConvertError("the model ends before its last coordinate");
    return static_cast<float>(StrToInt(std::string(1, c)));
}

std::array<Point3D, POINTS_PER_MODEL> readModel(CoordinateStream& stream) {
    std::array<Point3D, POINTS_PER_MODEL> read;
    for (Point3D& p : read) {
        p.x = readCoordinate(stream);
        p.y = readCoordinate(stream);
        p.z = readCoordinate(stream);
    }
    return read;
}

} // namespace

void Zobraz::load() {
    const std::filesystem::path path(fileName);
    std::error_code ignored;
    std::ifstream file;
    // Unbuffered: the stream reads just the blocks asked for, no more.
    file.rdbuf()->pubsetbuf(nullptr, 0);
    if (!std::filesystem::is_directory(path, ignored))
        file.open(path, std::ios::binary);
    segmentCount = SEGMENTS_PER_MODEL;
    if (!file.is_open()) {
        ShowMessage(fileName + " is not aviable !");
        return;
    }
    // The points change only once the whole model has been read and checked.
    try {
        CoordinateStream stream(file);
        const auto read = readModel(stream);
        std::copy(read.begin(), read.end(), points.begin());
        fitToScreen();
    } catch (const FileNotReadable&) {
        ShowMessage(fileName + " is not aviable !");
    } catch (const EConvertError&) {
        ShowMessage(fileName + " is not valid 3D data file!");
    }
}
