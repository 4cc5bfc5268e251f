#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class OwnedCharacter;
class OwnedItem;

// Provider base of BattleMessageService, a hook beside the hub's slots: the battle message service a variant
// brings. It composes into the text it is given the item-use message (the acting member and the item it
// uses) and the equipment message (the member, the equipment slot and the item in it); the defaults leave
// the text as it is.
class BattleMessageProvider : public virtual RuleProvider {
public:
    virtual void ComposeItemMessage(const OwnedCharacter* /*character*/, const OwnedItem* /*item*/,
                                    std::string& /*text*/) const {}
    virtual void ComposeEquipmentMessage(const OwnedCharacter* /*character*/, std::int32_t /*slot*/,
                                         const OwnedItem* /*item*/, std::string& /*text*/) const {}
};

}  // namespace game
