#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of MarkCheckHook, a hook beside the hub's slots: the classes whose characters learn nothing
// from their equipped items.
class MarkCheckProvider : public virtual RuleProvider {
public:
    virtual bool IsExempt(std::int32_t /*classId*/) const { return false; }
};

}  // namespace game
