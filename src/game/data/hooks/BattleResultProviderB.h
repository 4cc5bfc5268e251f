#pragma once

#include <cstdint>

#include "game/data/hooks/SlotProvider.h"

namespace game {

class BattleAction;
class BattleUnit;

// Provider base of BattleResultHookB (hub slot BattleHookC).
class BattleResultProviderB : public SlotProvider<HubSlot::BattleHookC> {
public:
    virtual void Apply(BattleUnit* /*unit*/, const BattleAction* /*action*/) {}
};

}  // namespace game
