/*
 * Bundles three type-erased values and refuses construction when one is empty.
 */
#pragma once

#include <any>

#include "game/core/RequiredArgument.h"

namespace game {

// Three references, all required.
struct RequiredTriple {
    std::any first;
    std::any second;
    std::any third;

    // Checks run in field order: with b and c both empty, the exception names "second".
    RequiredTriple(const std::any& a, const std::any& b, const std::any& c)
        : first(RequiredArgument::Object(a, "RequiredTriple", "first")),
          second(RequiredArgument::Object(b, "RequiredTriple", "second")),
          third(RequiredArgument::Object(c, "RequiredTriple", "third")) {}
};

}  // namespace game
