#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;

// Provider base of DamageRuleHook (hub slot BattleHookD).
class DamageRuleProvider : public SlotProvider<HubSlot::BattleHookD> {
public:
    virtual bool FlagFor(const BattleUnit* /*actor*/, const BattleUnit* /*target*/,
                         const BattleAction* /*action*/, const MasterRecord* /*record*/) const {
        return false;
    }
    virtual bool Test(const BattleUnit* /*actor*/, const BattleUnit* /*target*/,
                      const BattleAction* /*action*/) const {
        return false;
    }
};

}  // namespace game
