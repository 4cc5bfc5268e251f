#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

// Provider base of EquipChangeRule, a hook beside the hub's slots: whether a character's equipment is locked
// apart from the accessory slots (by the character's rule key), and whether taking an item off or putting it
// on shows the equipment notice (by the item's catalogue id). No and no by default.
class EquipChangeRuleProvider : public virtual RuleProvider {
public:
    virtual bool ChangesLocked(std::int32_t /*ruleKey*/) const { return false; }
    virtual bool ShowsNotice(std::int32_t /*itemId*/) const { return false; }
};

}  // namespace game
