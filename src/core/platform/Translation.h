// The texts a person reads pass through translate, which the program points at Qt's translation
// catalogs; without that (the core's tests), or in the language as designed, a text is its source.
// lupdate finds translate's calls as it finds QCoreApplication::translate's, and the texts of
// tables by KV_TRANSLATE_NOOP.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>

namespace kv {

// A text kept in a table in its source form, for the catalogs; it is translated where it is shown.
#define KV_TRANSLATE_NOOP(context, text) text

// As QCoreApplication::translate: a text of context in the chosen language; n >= 0 picks the
// plural form and takes the place of %n.
using TextTranslator = std::function<std::string(const char* context, const char* source,
                                                 const char* disambiguation, int n)>;

// Installs translator and returns the one before; an empty one leaves every text its source.
TextTranslator setTextTranslator(TextTranslator translator);

std::string translate(const char* context, const char* source, const char* disambiguation = nullptr,
                      int n = -1);

// pattern with %1 ... %9 replaced by values in order, as QString::arg fills a translated text.
std::string filled(std::string_view pattern, std::initializer_list<std::string> values);

} // namespace kv
