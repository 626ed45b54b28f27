// cpp_int, Boost's integer of any width, without the standard streams' set-up at start.
#pragma once

// cpp_int.hpp includes <iostream> though it only formats through the streams it is handed; with
// GCC 12's library each unit that includes <iostream> builds cin, cout and cerr with their locales
// as the program loads, which the start-up's peak memory shows. The guard keeps <iostream> out
// of this one include; <istream> and <ostream> give cpp_int all it uses.
#include <istream>
#include <ostream>
#if defined(__GLIBCXX__) && !defined(_GLIBCXX_IOSTREAM)
#define _GLIBCXX_IOSTREAM 1
#include <boost/multiprecision/cpp_int.hpp>
#undef _GLIBCXX_IOSTREAM
#else
#include <boost/multiprecision/cpp_int.hpp>
#endif
