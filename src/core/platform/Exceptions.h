// The error types every layer raises; a command's catch-all and the entry's display catch
// Exception.
#pragma once

#include "platform/Translation.h"

#include <stdexcept>
#include <string>

namespace kv {

class Exception : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number of the expected form.
class EConvertError : public Exception {
public:
    using Exception::Exception;
};

// A result beyond the single-precision range (or not a number at all).
class EOverflow : public Exception {
public:
    using Exception::Exception;
};

// An operation whose result is not defined, such as the direction of a line through two equal
// points.
class EInvalidOp : public Exception {
public:
    using Exception::Exception;
};

// A whole-number part that does not fit the integer it is converted to.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened or read.
class EStreamError : public Exception {
public:
    using Exception::Exception;
};

// A file that cannot be opened for reading, or is not a regular file.
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// A read from an opened file that failed.
class EReadError : public EStreamError {
public:
    using EStreamError::EStreamError;
};

// What is wrong at a line of a file, as a person reads it.
inline std::string atLine(int line, const std::string& what) {
    return filled(translate("Files", "line %1: %2"), {std::to_string(line), what});
}

// A steps file that is not one: the line it fails at and what is wrong there.
class EStepsFileError : public Exception {
public:
    EStepsFileError(int line, const std::string& what)
        : Exception(atLine(line, what)), line(line), reason(what) {}

    int line;
    // What is wrong, without the line.
    std::string reason;
};

// A task file that is not one: the line it fails at and what is wrong there.
class ETaskFileError : public Exception {
public:
    ETaskFileError(int line, const std::string& what)
        : Exception(atLine(line, what)), line(line), reason(what) {}

    int line;
    // What is wrong, without the line.
    std::string reason;
};

// An answer file of numbers that is not one: the line it fails at and what is wrong there.
class EAnswerFileError : public Exception {
public:
    EAnswerFileError(int line, const std::string& what)
        : Exception(atLine(line, what)), line(line) {}

    int line;
};

// A file that cannot be written; any earlier file of that name is left whole.
class EWriteError : public Exception {
public:
    using Exception::Exception;
};

} // namespace kv
