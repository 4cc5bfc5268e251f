#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Which equipment appliers count as one: two appliers of effect kind 14 with the same parameter A. Appliers
// of any other kind are never equal, not even to themselves, so the relation is not reflexive and must not
// back a hashed set; the distinct step compares by hand.
class DuplicateKind14Comparer {
public:
    static constexpr std::int32_t kKind = 14;

    static bool Equals(const ActionResultHandler& a, const ActionResultHandler& b) {
        return a.GetKind() == kKind && b.GetKind() == kKind && a.GetParameterA() == b.GetParameterA();
    }
    static std::size_t Hash(const ActionResultHandler& applier) {
        return std::hash<std::int32_t>{}(applier.GetKind()) ^
               std::hash<std::int32_t>{}(applier.GetParameterA());
    }
};

}  // namespace game
