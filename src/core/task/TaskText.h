// The texts a task shows a learner, as a label lays them out.
#pragma once

#include <string>
#include <string_view>

namespace kv {

// text with each separator inside a bracketed group of at most four values - a point, a matrix's
// row - followed by a non-breaking space (U+00A0) in place of its space, so that a label wraps
// between points and words and never inside "(0, 0, 0)". A longer group may still wrap.
std::string unbrokenPoints(std::string_view text);

} // namespace kv
