// Writing a file whole or not at all: a reader sees the file before or after, never a part.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// Writes bytes to a new file in path's folder and renames it to path, over any file of that
// name. EWriteError naming path when any part fails; the file that was there stays whole and no
// new file is left behind.
void writeFileAtomically(const std::string& path, std::string_view bytes);

} // namespace kv
