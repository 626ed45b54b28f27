// The zip archive's bytes read back by libzip, a reader of its own, with its consistency checks on:
// every entry's name, bytes and order, deflated.
#include "platform/ZipArchive.h"

#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>
#include <zip.h>

using namespace kv;

namespace {

struct ReadEntry {
    std::string name;
    std::string bytes;
    zip_uint16_t method;
};

std::vector<ReadEntry> readBack(const std::string& archive) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* source = zip_source_buffer_create(archive.data(), archive.size(), 0, &error);
    zip_t* zip =
        source ? zip_open_from_source(source, ZIP_CHECKCONS | ZIP_RDONLY, &error) : nullptr;
    if (!zip) {
        const std::string why = zip_error_strerror(&error);
        zip_source_free(source);
        zip_error_fini(&error);
        throw std::runtime_error("libzip refuses the archive: " + why);
    }
    std::vector<ReadEntry> entries;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        // Strict: a name not flagged as UTF-8 is read as code page 437.
        zip_stat_index(zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_STRICT, &stat);
        std::string bytes(stat.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
        const zip_int64_t read = file ? zip_fread(file, bytes.data(), stat.size) : -1;
        // Reading on to the end is where libzip checks the CRC.
        char past = 0;
        const zip_int64_t end = file ? zip_fread(file, &past, 1) : -1;
        if (file)
            zip_fclose(file);
        if (read != static_cast<zip_int64_t>(stat.size) || end != 0)
            throw std::runtime_error(std::string("cannot read ") + stat.name);
        entries.push_back({stat.name, bytes, stat.comp_method});
    }
    zip_close(zip);
    zip_error_fini(&error);
    return entries;
}

std::string noise(std::size_t size) {
    std::mt19937 random(7);
    std::string bytes(size, '\0');
    for (char& byte : bytes)
        byte = static_cast<char>(random());
    return bytes;
}

struct ZipCase {
    const char* name;
    std::vector<ZipEntry> entries;
};

void PrintTo(const ZipCase& zipCase, std::ostream* out) {
    *out << zipCase.name;
}

class ZipArchiveTest : public testing::TestWithParam<ZipCase> {};

TEST_P(ZipArchiveTest, ReadsBackWholeInItsOrder) {
    const std::vector<ZipEntry>& entries = GetParam().entries;
    const std::vector<ReadEntry> read = readBack(zipArchive(entries));
    ASSERT_EQ(read.size(), entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(read[i].name, entries[i].name);
        EXPECT_EQ(read[i].bytes, entries[i].bytes) << entries[i].name;
        EXPECT_EQ(read[i].method, ZIP_CM_DEFLATE) << entries[i].name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, ZipArchiveTest,
    testing::Values(
        ZipCase{"None", {}},
        ZipCase{"OneAnswer", {{"answers/task-01-answer.ksteps", "kvadrilon-steps 1\nturn z 90\n"}}},
        // Names in UTF-8 are flagged so: a reader shows them as written, not as code page 437.
        ZipCase{"NamesBeyondAscii",
                {{"odpovede/úloha-01-odpoveď.ksteps", "translate 0 0 100\n"},
                 {"odpovede/Ján Ďurčo.ksteps", "scale 2 2 2 0 0 0\n"}}},
        ZipCase{"AnEmptyFile", {{"a/empty.ksteps", ""}, {"a/b.ksteps", "b"}}},
        // Bytes that do not compress take deflate's stored blocks, over 64 KiB of them.
        ZipCase{"BytesThatDoNotCompress", {{"a/noise.bin", noise(200'000)}, {"a/x", "x"}}}),
    [](const testing::TestParamInfo<ZipCase>& info) { return std::string(info.param.name); });

} // namespace
