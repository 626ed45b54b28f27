// The sample model files in the source tree's examples folder.
#pragma once

#include <string>
#include <string_view>

inline std::string examplePath(std::string_view name) {
    return KVADRILON_EXAMPLES_DIR "/" + std::string(name);
}
