// The translation hook and the filling of a translated text's places.
#include "platform/Translation.h"

#include <utility>

namespace kv {

namespace {

// A function-local static, so the hook exists on first use whatever the order of static
// initialisation. It starts empty.
TextTranslator& installed() {
    static TextTranslator translator;
    return translator;
}

std::string withCount(std::string text, int n) {
    // The search resumes at the replacement's start; the inserted digits hold no '%', so "%n
    // files" with n = 3 becomes "3 files".
    for (auto mark = text.find("%n"); mark != std::string::npos; mark = text.find("%n", mark))
        text.replace(mark, 2, std::to_string(n));
    return text;
}

} // namespace

TextTranslator setTextTranslator(TextTranslator translator) {
    return std::exchange(installed(), std::move(translator));
}

std::string translate(const char* context, const char* source, const char* disambiguation, int n) {
    if (const TextTranslator& translator = installed())
        return translator(context, source, disambiguation, n);
    return n >= 0 ? withCount(source, n) : std::string(source);
}

std::string filled(std::string_view pattern, std::initializer_list<std::string> values) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool mark = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                          pattern[i + 1] <= '9' &&
                          static_cast<std::size_t>(pattern[i + 1] - '1') < values.size();
        if (!mark) {
            text += pattern[i];
            continue;
        }
        text += std::data(values)[pattern[++i] - '1'];
    }
    return text;
}

} // namespace kv
