/*
 * Turns three optional texts into plain strings, each checked by RequiredArgument under its
 * field's name.
 */
#pragma once

#include <optional>
#include <string>

#include "game/core/RequiredArgument.h"

namespace game {

// Three texts, none of them missing.
struct TextTriple {
    std::string first;
    std::string second;
    std::string third;

    // Members initialise in declaration order, so a is checked before b, and b before c.
    TextTriple(const std::optional<std::string>& a, const std::optional<std::string>& b,
               const std::optional<std::string>& c)
        : first(RequiredArgument::Text(a, "TextTriple", "first")),
          second(RequiredArgument::Text(b, "TextTriple", "second")),
          third(RequiredArgument::Text(c, "TextTriple", "third")) {}
};

}  // namespace game
