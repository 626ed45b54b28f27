// RegularFileStream: a buffered input stream over a regular file, opened so that no name can make
// the open block or read something that is not a file.
#pragma once

#include <array>
#include <istream>
#include <streambuf>
#include <string>

namespace kv {

class RegularFileStream : public std::istream {
public:
    // Opens path for reading. The open never waits (a FIFO without a writer, a device), and the
    // opened object itself is checked: anything but a regular file, like a path that cannot be
    // opened, raises EFOpenError. A failing read later sets the stream's bad bit.
    explicit RegularFileStream(const std::string& path);

private:
    class Buffer : public std::streambuf {
    public:
        explicit Buffer(const std::string& path);
        ~Buffer() override;
        Buffer(const Buffer&) = delete;
        Buffer& operator=(const Buffer&) = delete;

    protected:
        int_type underflow() override;

    private:
        int descriptor;
        std::array<char, 4096> bytes{};
    };

    Buffer buffer;
};

} // namespace kv
