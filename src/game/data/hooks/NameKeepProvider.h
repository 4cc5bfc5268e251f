#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of NameKeepHook, a hook beside the hub's slots: whether an object id keeps its plain asset
// name rather than taking the id's suffix.
class NameKeepProvider : public virtual RuleProvider {
public:
    virtual bool KeepsName(std::int32_t /*id*/) const { return false; }
};

}  // namespace game
