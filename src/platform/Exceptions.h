// The error types every layer raises; a command's catch-all and the entry's display catch
// Exception.
#pragma once

#include <stdexcept>
#include <string>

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

// A quotient whose denominator is zero.
class EZeroDivide : public Exception {
public:
    using Exception::Exception;
};

// A whole-number part that does not fit the integer it is converted to.
class ERangeError : public Exception {
public:
    using Exception::Exception;
};
