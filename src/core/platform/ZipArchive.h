// ZipArchive: files packed into one zip archive's bytes, each compressed with deflate.
#pragma once

#include <string>
#include <vector>

namespace kv {

struct ZipEntry {
    // The file's path inside the archive, in UTF-8, folders separated by '/'.
    std::string name;
    std::string bytes;
};

// The archive holding entries in their order, dated now; any zip reader opens it. EWriteError
// when the compressor fails.
std::string zipArchive(const std::vector<ZipEntry>& entries);

} // namespace kv
