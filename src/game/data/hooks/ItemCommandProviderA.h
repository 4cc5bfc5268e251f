#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// Provider base of ItemCommandHookA, a hook beside the hub's slots: which commands and item links the
// variant lets an equipped item enable.
class ItemCommandProviderA : public virtual RuleProvider {
public:
    virtual bool AcceptsCommand(const MasterRecord* /*command*/) const { return false; }
    virtual bool AcceptsLink(std::int32_t /*linkId*/) const { return false; }
};

}  // namespace game
