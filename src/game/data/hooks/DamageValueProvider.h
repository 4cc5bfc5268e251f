#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class BattleAction;
class BattleUnit;
class MasterRecord;

// Provider base of DamageValueHook (hub slot BattleHookE).
class DamageValueProvider : public SlotProvider<HubSlot::BattleHookE> {
public:
    virtual bool FlagFor(const BattleUnit* /*actor*/, const BattleUnit* /*target*/,
                         const BattleAction* /*action*/, const MasterRecord* /*record*/) const {
        return false;
    }
};

}  // namespace game
