#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of PairTestHook, the pair test the party data holds beside the hub's slots.
class PairTestProvider : public virtual RuleProvider {
public:
    virtual bool Test(std::int32_t /*a*/, std::int32_t /*b*/) const { return true; }
};

}  // namespace game
