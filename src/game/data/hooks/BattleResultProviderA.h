#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class BattleAction;
class BattleUnit;

// Provider base of BattleResultHookA (hub slot BattleHookB).
class BattleResultProviderA : public SlotProvider<HubSlot::BattleHookB> {
public:
    virtual void Apply(BattleUnit* /*unit*/, const BattleAction* /*action*/) {}
};

}  // namespace game
