// Names a parameterised GoogleTest row by its name field, so a failure says which row it was.
#pragma once

#include <gtest/gtest.h>
#include <string>

template <typename Row> std::string rowName(const testing::TestParamInfo<Row>& info) {
    return info.param.name;
}
