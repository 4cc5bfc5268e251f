#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of IdPassThroughHook, a hook beside the hub's slots: the id an id stands for; by default the
// id itself.
class IdPassThroughProvider : public virtual RuleProvider {
public:
    virtual std::int32_t Remap(std::int32_t id) const { return id; }
};

}  // namespace game
