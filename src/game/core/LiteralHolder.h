#pragma once

#include <string>

#include "game/core/FixedLiteral.h"

namespace game {

// A holder whose text starts as its class's fixed literal; each literal makes its own holder class, and the
// owning component picks the literal. The text is the holder's own afterwards.
template <FixedLiteral Literal>
struct LiteralHolder {
    std::string text;

    LiteralHolder() : text(Literal.chars) {}
};

}  // namespace game
