#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of ItemCommandHookB, a hook beside the hub's slots: which commands and item links the
// variant lets an equipped item enable.
class ItemCommandProviderB : public virtual RuleProvider {
public:
    virtual bool AcceptsLink(std::int32_t /*linkId*/) const { return false; }
};

}  // namespace game
