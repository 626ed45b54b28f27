// The rows of parameterised GoogleTest tables: each carries its name, which names its test and is
// what a failure prints of it.
#pragma once

#include <gtest/gtest.h>
#include <ostream>
#include <string>

// The base of every row type: struct SomeRow : NamedRow<SomeRow> { ... }, built as
// SomeRow{"name", ...}.
template <typename Row> struct NamedRow {
    std::string name;
    friend void PrintTo(const Row& row, std::ostream* out) { *out << row.name; }
};

// Names a table's tests by their rows' names.
inline const auto rowName = [](const auto& info) { return info.param.name; };
