// Writing a file whole: a temporary file beside it, flushed to the disk, then renamed over it.
#include "platform/AtomicFile.h"

#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace kv {

namespace {

bool writeAll(int descriptor, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

} // namespace

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    const std::size_t slash = path.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
    // A dot first, so that a listing of the folder passes over it while it is written.
    std::string name = folder + "." + path.substr(slash + 1) + ".XXXXXX";
    std::vector<char> temporary(name.begin(), name.end());
    temporary.push_back('\0');
    const int descriptor = ::mkostemp(temporary.data(), O_CLOEXEC);
    const auto failed = [&] {
        return EWriteError(filled(translate("Files", "Cannot write file %1"), {path}));
    };
    if (descriptor < 0)
        throw failed();
    // A new answer is as readable as a file the learner saves.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    const bool written = ::fchmod(descriptor, 0666 & ~mask) == 0 && writeAll(descriptor, bytes) &&
                         ::fsync(descriptor) == 0;
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed || ::rename(temporary.data(), path.c_str()) != 0) {
        ::unlink(temporary.data());
        throw failed();
    }
}

} // namespace kv
