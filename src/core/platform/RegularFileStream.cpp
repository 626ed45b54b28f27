// RegularFileStream: open without blocking, check what was opened, then read in blocks.
#include "platform/RegularFileStream.h"

#include "platform/Exceptions.h"
#include "platform/Translation.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kv {

RegularFileStream::RegularFileStream(const std::string& path)
    : std::istream(nullptr), buffer(path) {
    // The istream is constructed with a null buffer because the buffer member is built after the
    // base. The null buffer sets the bad bit, and rdbuf both attaches the buffer and clears the
    // state.
    rdbuf(&buffer);
}

RegularFileStream::Buffer::Buffer(const std::string& path)
    : descriptor(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC)) {
    // O_NONBLOCK keeps the open from waiting on a FIFO or device. fstat then checks the opened
    // descriptor itself, not the name. The descriptor is closed before throwing because a throwing
    // constructor runs no destructor.
    if (descriptor < 0)
        throw EFOpenError(filled(translate("Files", "Cannot open file %1"), {path}));
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(descriptor);
        throw EFOpenError(
            filled(translate("Files", "Cannot open file %1: not a regular file"), {path}));
    }
}

RegularFileStream::Buffer::~Buffer() {
    ::close(descriptor);
}

RegularFileStream::Buffer::int_type RegularFileStream::Buffer::underflow() {
    // The read is retried when a signal interrupts it. Zero bytes means end of file. Otherwise the
    // bytes read become the get area, and the first one is returned without being consumed.
    ssize_t count = 0;
    do
        count = ::read(descriptor, bytes.data(), bytes.size());
    while (count < 0 && errno == EINTR);
    if (count < 0)
        throw EReadError(translate("Files", "Read error"));
    if (count == 0)
        return traits_type::eof();
    setg(bytes.data(), bytes.data(), bytes.data() + count);
    return traits_type::to_int_type(bytes.front());
}

} // namespace kv
