#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/BattlePresentationProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The battle presentation service the hub holds: the action queue tells it when an action's result phase
// starts and asks it whether the current action may proceed with a value. Without a provider it is told
// nothing and every action may proceed.
class BattlePresentationService final : public SideHookOf<BattlePresentationProvider> {
public:
    std::string Name() const override { return "BattlePresentationService"; }
    void OnResultPhaseStarted(const BattleAction& action) const {
        if (Provider() != nullptr)
            Provider()->OnResultPhaseStarted(action);
    }
    bool MayProceed(const BattleAction* action, std::int32_t value) const {
        return Provider() == nullptr || Provider()->MayProceed(action, value);
    }
};

}  // namespace game
