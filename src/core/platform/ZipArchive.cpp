// ZipArchive: the zip container written by hand around zlib's raw deflate streams, so that
// handing answers in needs no library beyond the one the program's toolkit already loads.
#include "platform/ZipArchive.h"

#include "platform/Exceptions.h"

#include <cstdint>
#include <ctime>
#include <limits>
// next_in as a pointer to const, as the bytes compressed are.
#define ZLIB_CONST
#include <zlib.h>

namespace kv {

namespace {

constexpr std::uint16_t versionNeeded = 20;
constexpr std::uint16_t utf8Names = 1u << 11;
constexpr std::uint16_t deflated = 8;

void put16(std::string& out, std::uint32_t value) {
    out += static_cast<char>(value & 0xff);
    out += static_cast<char>((value >> 8) & 0xff);
}

void put32(std::string& out, std::uint32_t value) {
    put16(out, value & 0xffff);
    put16(out, value >> 16);
}

// The local time in MS-DOS's two words: the time, then the date.
std::pair<std::uint16_t, std::uint16_t> dosNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    const int year = std::max(local.tm_year + 1900, 1980) - 1980;
    return {static_cast<std::uint16_t>(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2),
            static_cast<std::uint16_t>(year << 9 | (local.tm_mon + 1) << 5 | local.tm_mday)};
}

std::string deflatedBytes(const std::string& bytes) {
    z_stream stream{};
    if (deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) !=
        Z_OK)
        throw EWriteError("deflate");
    std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
    stream.next_in = reinterpret_cast<const Bytef*>(bytes.data());
    stream.avail_in = static_cast<uInt>(bytes.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    if (result != Z_STREAM_END)
        throw EWriteError("deflate");
    return out;
}

} // namespace

std::string zipArchive(const std::vector<ZipEntry>& entries) {
    const auto [time, date] = dosNow();
    std::string archive;
    std::string directory;
    for (const ZipEntry& entry : entries) {
        if (entry.bytes.size() > std::numeric_limits<uInt>::max() / 2)
            throw EWriteError("deflate");
        const std::string packed = deflatedBytes(entry.bytes);
        const auto crc =
            static_cast<std::uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(entry.bytes.data()),
                                             static_cast<uInt>(entry.bytes.size())));
        // The fields a local header and its central record share, from the version needed on.
        std::string shared;
        for (const std::uint16_t field : {versionNeeded, utf8Names, deflated, time, date})
            put16(shared, field);
        put32(shared, crc);
        put32(shared, static_cast<std::uint32_t>(packed.size()));
        put32(shared, static_cast<std::uint32_t>(entry.bytes.size()));
        put16(shared, static_cast<std::uint32_t>(entry.name.size()));
        put16(shared, 0);

        const auto offset = static_cast<std::uint32_t>(archive.size());
        put32(archive, 0x04034b50);
        archive += shared + entry.name + packed;

        put32(directory, 0x02014b50);
        put16(directory, 3 << 8 | versionNeeded); // made on Unix
        directory += shared;
        for (const std::uint16_t field : {0, 0, 0}) // comment, disk, internal attributes
            put16(directory, field);
        put32(directory, 0100644u << 16); // a regular file, rw-r--r--
        put32(directory, offset);
        directory += entry.name;
    }
    const auto directoryOffset = static_cast<std::uint32_t>(archive.size());
    archive += directory;
    put32(archive, 0x06054b50);
    put16(archive, 0);
    put16(archive, 0);
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put16(archive, static_cast<std::uint32_t>(entries.size()));
    put32(archive, static_cast<std::uint32_t>(directory.size()));
    put32(archive, directoryOffset);
    put16(archive, 0);
    return archive;
}

} // namespace kv
