// libFuzzer target: Zobraz::load on arbitrary file contents - a complete model of 24 fitted
// points, or exactly one message and the store as it was.
#include "model/Zobraz.h"
#include "platform/Messages.h"
#include "support/EarlierModel.h"
#include "support/ModelFileReference.h"
#include "support/PointBits.h"

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>

using namespace kv;

namespace {

// One in-memory file for the whole run, rewritten for every input and opened by its /proc name:
// the reader only reads by name, and a file on disk would make every run wait for the disk.
int scratch = -1;
std::string scratchPath;
std::vector<std::string> messages;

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
    messages.clear();

    Zobraz model;
    fillWithEarlierModel(model);
    const auto before = model.points;
    model.load(scratchPath);

    check(model.segmentCount == Zobraz::SEGMENTS_PER_MODEL, "segmentCount is not 12");
    for (int i = Zobraz::POINTS_PER_MODEL; i < Zobraz::MAX_POINTS; ++i)
        check(sameBits(model.points[i], before[i]), "an unused entry changed");

    const auto expected =
        fittedModelOf(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!expected) {
        check(messages.size() == 1, "a bad file did not show exactly one message");
        check(messages[0] == scratchPath + " is not valid 3D data file!",
              "a bad file showed the wrong message");
        for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
            check(sameBits(model.points[i], before[i]), "a bad file changed the model");
        return 0;
    }
    check(messages.empty(), "a complete model showed a message");
    for (int i = 0; i < Zobraz::POINTS_PER_MODEL; ++i)
        check(sameBits(model.points[i], (*expected)[i]),
              "a loaded point is not its file digits fitted");
    return 0;
}
