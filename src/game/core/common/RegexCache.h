#pragma once

#include <regex>
#include <string>

namespace game {

// Compiled regular expressions kept by their pattern: compiling one costs far more than a search, and the
// text helpers search every shown label each frame with a handful of fixed patterns. A pattern that does not
// compile raises std::regex_error and is not kept.
class RegexCache {
public:
    static const std::regex& Get(const std::string& pattern);
};

}  // namespace game
