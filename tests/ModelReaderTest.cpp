// Tests of Zobraz::load: model files of every shape, good and bad, and the sample models.
#include "model/Zobraz.h"
#include "support/EarlierModel.h"
#include "support/ExamplePath.h"
#include "support/MessageRecorder.h"
#include "support/PointBits.h"
#include "support/RowName.h"
#include "support/TestFiles.h"

#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <regex>
#include <stdexcept>
#include <string>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace kv;

namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

constexpr const char* notAvailable = " is not aviable !";
constexpr const char* notValid = " is not valid 3D data file!";

using Points = decltype(Zobraz::points);

// 72 coordinates in which neighbouring axes and points differ, so a shifted read shows.
const std::string digits72 = [] {
    std::string digits;
    for (int i = 0; i < 3 * Zobraz::POINTS_PER_MODEL; ++i)
        digits += static_cast<char>('0' + (i * 7 + i / 10) % 10);
    return digits;
}();

// The same coordinates written one segment per line, "xyz xyz", ended by lineEnd.
std::string asLines(const std::string& digits, const std::string& lineEnd) {
    std::string text;
    for (std::size_t i = 0; i < digits.size(); i += 6)
        text += digits.substr(i, 3) + " " + digits.substr(i + 3, 3) + lineEnd;
    return text;
}

Point3D fitted(char x, char y, char z) {
    return {static_cast<float>((x - '0') * 100 - 150), static_cast<float>((y - '0') * 100 + 250),
            static_cast<float>((z - '0') * 100 + 320)};
}

// A listening Unix socket at path, closed when the test ends.
class SocketFile {
public:
    explicit SocketFile(const std::string& path) : descriptor(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        path.copy(address.sun_path, sizeof address.sun_path - 1);
        if (descriptor < 0 ||
            bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(descriptor, 1) != 0)
            throw std::runtime_error("cannot make a socket at " + path);
    }
    ~SocketFile() { close(descriptor); }
    SocketFile(const SocketFile&) = delete;
    SocketFile& operator=(const SocketFile&) = delete;

private:
    int descriptor;
};

// What the path names: a file holding the case's bytes, nothing, or something that is not a
// regular file.
enum class Place { File, Missing, Folder, Fifo, Socket, Device };

struct ReaderCase : NamedRow<ReaderCase> {
    std::string bytes;
    // The 72 file digits the store must then hold, fitted; empty when the load must fail.
    std::string loadedDigits;
    // What follows the path in the one message shown; empty when none may be shown.
    std::string message;
    Place place = Place::File;
    std::string leafName = "model.asc";
};

class ModelReaderTest : public testing::TestWithParam<ReaderCase> {
protected:
    std::string place(const ReaderCase& c) {
        const std::string path = (folder.path / c.leafName).string();
        switch (c.place) {
        case Place::File:
            return folder.write(c.leafName, c.bytes);
        case Place::Missing:
            return path;
        case Place::Folder:
            fs::create_directory(path);
            return path;
        case Place::Fifo:
            if (mkfifo(path.c_str(), 0600) != 0)
                throw std::runtime_error("cannot make a FIFO");
            return path;
        case Place::Socket:
            socketFile.emplace(path);
            return path;
        case Place::Device:
            return "/dev/zero";
        }
        return path;
    }

    TemporaryFolder folder;
    std::optional<SocketFile> socketFile;
};

TEST_P(ModelReaderTest, LoadsOrReportsAndKeepsTheEarlierModel) {
    const ReaderCase& c = GetParam();
    const std::string path = place(c);
    Zobraz model;
    fillWithEarlierModel(model);
    const Points earlier = model.points;
    MessageRecorder recorder;

    model.load(path);

    EXPECT_EQ(model.segmentCount, Zobraz::SEGMENTS_PER_MODEL);
    if (c.message.empty())
        EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    else
        EXPECT_EQ(recorder.messages, std::vector<std::string>{path + c.message});
    Points expected = earlier;
    for (std::size_t i = 0; i < c.loadedDigits.size() / 3; ++i)
        expected[i] =
            fitted(c.loadedDigits[3 * i], c.loadedDigits[3 * i + 1], c.loadedDigits[3 * i + 2]);
    EXPECT_TRUE(sameBits(model.points, expected));
}

// digits72 with the coordinate at index (0-based) replaced by the given bytes.
std::string withCoordinate(std::size_t index, const std::string& bytes) {
    return digits72.substr(0, index) + bytes + digits72.substr(index + 1);
}

const std::string nonAsciiName = "mod\xC3\xA9l \xC4\x8D.asc"; // "modél č.asc" in UTF-8
const std::string windows1250Name = "model \xE8\x9A\xBE.asc"; // "model čšľ.asc", not UTF-8

INSTANTIATE_TEST_SUITE_P(
    Files, ModelReaderTest,
    testing::Values(
        ReaderCase{"DigitsWithoutWhitespace", digits72, digits72, ""},
        ReaderCase{"DigitsSpreadOverLines", asLines(digits72, "\n"), digits72, ""},
        ReaderCase{"CrLfLineEnds", asLines(digits72, "\r\n"), digits72, ""},
        ReaderCase{"EveryWhitespaceByte", "\t\n\v\f\r " + asLines(digits72, "\t\v\f\r\n"), digits72,
                   ""},
        ReaderCase{"MoreThan72Digits", digits72 + "98765", digits72, ""},
        // Reading stops at the 72nd coordinate: nothing after it is looked at.
        ReaderCase{"GarbageAfter72Digits", digits72 + "-x+\x1A\xEF"s + '\0', digits72, ""},
        // A failed load leaves the earlier model whole, even the coordinates read before.
        ReaderCase{"MinusAtFifthCharacter", withCoordinate(4, "-"), "", notValid},
        ReaderCase{"Letter", withCoordinate(30, "x"), "", notValid},
        ReaderCase{"PlusSign", withCoordinate(30, "+"), "", notValid},
        ReaderCase{"HexPrefix", withCoordinate(30, "$"), "", notValid},
        ReaderCase{"NulByte", withCoordinate(30, "\0"s), "", notValid},
        ReaderCase{"Byte160", withCoordinate(30, "\xA0"), "", notValid},
        ReaderCase{"LastCoordinateNotADigit", withCoordinate(71, "a"), "", notValid},
        ReaderCase{"Utf8ByteOrderMark", "\xEF\xBB\xBF" + digits72, "", notValid},
        // A file that ends before its 72nd coordinate is not a model.
        ReaderCase{"ThreeDigitsOnly", "0 0 0", "", notValid},
        ReaderCase{"SeventyOneDigits", digits72.substr(0, 71), "", notValid},
        ReaderCase{"EmptyFile", "", "", notValid},
        ReaderCase{"OnlyWhitespace", " \t\r\n\v\f \n", "", notValid},
        ReaderCase{"MissingPath", "", "", notAvailable, Place::Missing},
        // Only a regular file is read; nothing else may block the load or be read.
        ReaderCase{"Folder", "", "", notAvailable, Place::Folder},
        ReaderCase{"FifoWithoutWriter", "", "", notAvailable, Place::Fifo},
        ReaderCase{"Socket", "", "", notAvailable, Place::Socket},
        ReaderCase{"CharacterDevice", "", "", notAvailable, Place::Device},
        ReaderCase{"NonAsciiPath", digits72, digits72, "", Place::File, nonAsciiName},
        ReaderCase{"NonAsciiPathInvalid", "0 0 0", "", notValid, Place::File, nonAsciiName},
        ReaderCase{"NonAsciiPathMissing", "", "", notAvailable, Place::Missing, nonAsciiName},
        ReaderCase{"Windows1250PathInvalid", withCoordinate(0, "-"), "", notValid, Place::File,
                   windows1250Name}),
    rowName);

class ModelReaderTestExamples : public testing::TestWithParam<const char*> {};

TEST_P(ModelReaderTestExamples, IsTwelveSegmentsThatLoadAndFitThePicture) {
    const std::string path = examplePath(GetParam());
    std::ifstream file(path, std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    EXPECT_TRUE(std::regex_match(text, std::regex("([0-9]{3} [0-9]{3}\n){12}"))) << text;

    Zobraz model;
    MessageRecorder recorder;
    model.load(path);

    EXPECT_TRUE(recorder.messages.empty()) << recorder.messages.front();
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i) {
        SCOPED_TRACE(i);
        const Point3D& p = model.points[i];
        const Point2D onPicture = model.project(p.x, p.y, p.z);
        EXPECT_GE(onPicture.u, 0);
        EXPECT_LT(onPicture.u, 615);
        EXPECT_GE(onPicture.v, 0);
        EXPECT_LT(onPicture.v, 495);
    }
}

INSTANTIATE_TEST_SUITE_P(Samples, ModelReaderTestExamples,
                         testing::Values("cube.asc", "octahedron.asc", "pyramid.asc", "prism.asc"),
                         [](const auto& info) {
                             const std::string name = info.param;
                             return name.substr(0, name.find('.'));
                         });

// The entry without a path reads the file fileName names.
TEST(ModelReaderTestCube, LoadsTheFittedUnitCubeNamedByFileName) {
    fileName = examplePath("cube.asc");
    Zobraz model;
    MessageRecorder recorder;

    model.load();

    EXPECT_TRUE(recorder.messages.empty());
    // Corner digits 0 and 1 fit to x -150/-50, y 250/350, z 320/420.
    const Point3D p000{-150, 250, 320}, p100{-50, 250, 320}, p110{-50, 350, 320},
        p010{-150, 350, 320}, p001{-150, 250, 420}, p101{-50, 250, 420}, p111{-50, 350, 420},
        p011{-150, 350, 420};
    Points expected{p000, p100, p100, p110, p110, p010, p010, p000, p001, p101, p101, p111,
                    p111, p011, p011, p001, p000, p001, p100, p101, p110, p111, p010, p011};
    EXPECT_TRUE(sameBits(model.points, expected));
}

} // namespace
