#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ItemPointHook, a hook beside the hub's slots: the learn points an equipped item gives per
// reward point.
class ItemPointProvider : public virtual RuleProvider {
public:
    virtual std::int32_t GetMultiplier(std::int32_t /*itemId*/) const { return 0; }
};

}  // namespace game
