#pragma once

#include <any>

#include "game/core/TextTriple.h"

namespace game {

// A text triple with a reference; making one writes an information line through the thread-safe log.
struct LoggedTripleRecord {
    TextTriple triple;
    std::any reference;

    LoggedTripleRecord(TextTriple texts, std::any ref);
};

}  // namespace game
