// TStrings: a list of text lines that an operation can append to (the scaling trace).
#pragma once

#include <string>

class TStrings {
public:
    virtual ~TStrings() = default;
    virtual void Add(const std::string& line) = 0;
};
