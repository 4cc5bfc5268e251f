#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 620: a party unit uses the condition's command (the effect id its start asks for, 620) on
// itself once; the effect request goes no further than that (no visual loads), and a foe, which requests no
// effect, keeps its own choosing. Its end gives the unit back what its other conditions force, else its own
// choosing.
class ConditionBehaviour620 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 620;

    void OnStart() override;
    void OnEnd() override;
    void LoadConditionEffect(std::int32_t effectId) override;

    std::int32_t GetCommandValue() const { return commandValue_; }

private:
    std::int32_t commandValue_ = 0;
};

}  // namespace game
