#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 9: the condition's effect while it holds; the party's effect display switch shows and hides it
// (SetDisplayVisible keeps the switch).
class ConditionBehaviour9 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 9;

    ConditionBehaviour9() { SetConditionId(kConditionId); }
    void OnStart() override;
    void SetDisplayVisible(bool shown) override { visible = shown; }
    void OnEnd() override { StopConditionEffect(); }
    bool IsVisible() const { return visible; }

private:
    bool visible = true;
};

}  // namespace game
