// A TStrings that keeps the lines in a vector, for reading the trace back.
#pragma once

#include "platform/Lines.h"

#include <string>
#include <vector>

class TraceLines : public kv::TStrings {
public:
    void Add(const std::string& line) override { lines.push_back(line); }

    std::vector<std::string> lines;
};
