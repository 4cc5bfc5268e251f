#pragma once

#include <algorithm>
#include <cstddef>

namespace game {

// A string literal carried as a template argument, so that each holder of a fixed text is a class of its own.
template <std::size_t Size>
struct FixedLiteral {
    char chars[Size] = {};

    constexpr FixedLiteral(const char (&text)[Size]) {
        std::copy_n(text, Size, chars);
    }  // NOLINT: from a literal
};

}  // namespace game
