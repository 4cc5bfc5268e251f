#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace game {

class BattleAction;

// Provider base of BattlePresentationService, a hook beside the hub's slots: the battle presentation service
// a variant brings. It is told that an action's result phase starts (nothing by default) and asked whether
// the current action (null when there is none) may proceed with a value (yes by default).
class BattlePresentationProvider : public virtual RuleProvider {
public:
    virtual void OnResultPhaseStarted(const BattleAction& /*action*/) {}
    virtual bool MayProceed(const BattleAction* /*action*/, std::int32_t /*value*/) const { return true; }
};

}  // namespace game
