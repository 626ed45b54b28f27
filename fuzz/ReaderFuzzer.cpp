// libFuzzer target: Zobraz::load on arbitrary file contents - a complete model of 24 fitted
// points, or exactly one message and the store as it was.
#include "model/Zobraz.h"
#include "platform/Messages.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int usedPoints = 2 * Zobraz::SEGMENTS_PER_MODEL;
constexpr std::size_t coordinatesPerModel = 3 * usedPoints;

// One in-memory file for the whole run, rewritten for every input and opened by its /proc name:
// the reader only reads by name, and a file on disk would make every run wait for the disk.
int scratch = -1;
std::string scratchPath;
std::vector<std::string> messages;

// The first 72 coordinate characters as text mode and the format see them, or nothing when the
// file ends (or meets Ctrl-Z) before the 72nd or one of them is not a digit.
std::optional<std::array<int, coordinatesPerModel>> expectedDigits(const std::uint8_t* data,
                                                                   std::size_t size) {
    std::array<int, coordinatesPerModel> digits{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < size && count < coordinatesPerModel; ++i) {
        const std::uint8_t byte = data[i];
        if (byte == 0x1A)
            break;
        if (byte == 9 || byte == 10 || byte == 11 || byte == 12 || byte == 13 || byte == 32)
            continue;
        if (byte < '0' || byte > '9')
            return std::nullopt;
        digits[count++] = byte - '0';
    }
    if (count < coordinatesPerModel)
        return std::nullopt;
    return digits;
}

// Values no load produces, in every entry, so any write to the store shows.
void fillWithEarlierModel(Zobraz& model) {
    for (int i = 0; i < Zobraz::MAX_POINTS; ++i)
        model.points[i] = {0.5f + static_cast<float>(i), -0.25f * static_cast<float>(i), 3e-3f};
}

bool sameBits(const Point3D& a, const Point3D& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "reader fuzzer: %s\n", what);
        std::abort();
    }
}

void writeScratch(const std::uint8_t* data, std::size_t size) {
    check(ftruncate(scratch, 0) == 0, "cannot empty the scratch file");
    check(pwrite(scratch, data, size, 0) == static_cast<ssize_t>(size),
          "cannot write the scratch file");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    scratch = memfd_create("kvadrilon-reader-fuzz", 0);
    check(scratch >= 0, "cannot create the scratch file");
    scratchPath = "/proc/self/fd/" + std::to_string(scratch);
    setMessageHandler([](const std::string& message) { messages.push_back(message); });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    writeScratch(data, size);
    fileName = scratchPath;
    messages.clear();

    Zobraz model;
    fillWithEarlierModel(model);
    const auto before = model.points;
    model.load();

    check(model.segmentCount == Zobraz::SEGMENTS_PER_MODEL, "segmentCount is not 12");
    for (int i = usedPoints; i < Zobraz::MAX_POINTS; ++i)
        check(sameBits(model.points[i], before[i]), "an unused entry changed");

    const auto digits = expectedDigits(data, size);
    if (!digits) {
        check(messages.size() == 1, "a bad file did not show exactly one message");
        check(messages[0] == scratchPath + " is not valid 3D data file!",
              "a bad file showed the wrong message");
        for (int i = 0; i < usedPoints; ++i)
            check(sameBits(model.points[i], before[i]), "a bad file changed the model");
        return 0;
    }
    check(messages.empty(), "a complete model showed a message");
    for (int i = 0; i < usedPoints; ++i) {
        const Point3D& p = model.points[i];
        const int* d = &(*digits)[3 * static_cast<std::size_t>(i)];
        check(p.x >= -150 && p.x <= 750 && p.y >= 250 && p.y <= 1150 && p.z >= 320 && p.z <= 1220,
              "a loaded point lies outside the fitted ranges");
        const Point3D expected{static_cast<float>(d[0] * 100 - 150),
                               static_cast<float>(d[1] * 100 + 250),
                               static_cast<float>(d[2] * 100 + 320)};
        check(sameBits(p, expected), "a loaded point is not its file digits fitted");
    }
    return 0;
}
