// A model file its reader may not read: the load reports it as not available and keeps the model.
// Run by run-unprivileged.sh, never as root, whom no permission stops.
#include "model/Zobraz.h"
#include "support/MessageRecorder.h"
#include "support/PointBits.h"
#include "support/TestFiles.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

using namespace kv;

namespace {

TEST(UnreadableFileTest, IsNotAvailableAndKeepsTheEarlierModel) {
    ASSERT_NE(geteuid(), 0u) << "run as root, the file would be readable";
    TemporaryFolder folder;
    const std::string path = folder.write("model.asc", std::string(72, '1'));
    std::filesystem::permissions(path, std::filesystem::perms::none);
    Zobraz model;
    model.points[0] = {1.5f, -2.5f, 3.5f};
    const auto earlier = model.points;
    MessageRecorder recorder;

    model.load(path);

    EXPECT_EQ(recorder.messages, std::vector<std::string>{path + " is not aviable !"});
    EXPECT_TRUE(sameBits(model.points, earlier));
}

} // namespace
