/*
 * Tests for absent text and lowers ASCII letters byte by byte.
 */
#include "game/core/StringUtil.h"

namespace game {

bool StringUtil::IsNullOrPlaceholder(std::string_view text) {
    return text.empty() || text == Placeholder;
}

bool StringUtil::IsNullOrPlaceholder(const char* text) {
    // The null test must come first, since a string_view cannot be built from a null pointer.
    return text == nullptr || IsNullOrPlaceholder(std::string_view(text));
}

std::string StringUtil::ToLowerAscii(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

}  // namespace game
