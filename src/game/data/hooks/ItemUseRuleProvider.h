#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class BattleAction;
class BattleUnit;
class OwnedCharacter;
class OwnedItem;

// Provider base of ItemUseRule, a hook beside the hub's slots: three item and command rules of a battle
// action. Marking an action of command kind 504 (nothing by default), whether a chain action may go on (yes
// by default) and a character's item use with a chance (nothing used, the notice text left empty, by
// default).
class ItemUseRuleProvider : public virtual RuleProvider {
public:
    virtual void MarkCommand504(BattleAction& /*action*/) const {}
    virtual bool AllowsChainAction(const BattleAction& /*action*/, const BattleUnit* /*unit*/) const {
        return true;
    }
    virtual void TryUseItem(OwnedCharacter* /*character*/, std::int32_t /*itemId*/, OwnedItem* /*item*/,
                            std::string& /*text*/) const {}
};

}  // namespace game
