// TStrings: a list of text lines that an operation can append to (the scaling trace).
#pragma once

#include <string>

namespace kv {

class TStrings {
public:
    virtual ~TStrings() = default;
    virtual void Add(const std::string& line) = 0;
};

// A trace nobody reads, for the work done on copies and without a window.
class NoTrace : public TStrings {
public:
    void Add(const std::string&) override {}
};

} // namespace kv
