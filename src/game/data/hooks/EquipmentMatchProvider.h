#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class MasterRecord;

// Provider base of EquipmentMatchHook, a hook beside the hub's slots: characters whose commands the variant
// matches against entries of its own instead of their owned entries.
class EquipmentMatchProvider : public virtual RuleProvider {
public:
    virtual bool Accepts(std::int32_t /*characterId*/) const { return false; }
    virtual std::vector<std::int32_t> GetEntries(const MasterRecord* /*command*/) const { return {}; }
};

}  // namespace game
