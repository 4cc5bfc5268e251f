#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 9: the condition's effect while it holds. In build variant 6 a party unit's effect hides while
// conditions 12 or 630 both hold on it and are behaviours of it, and shows again once neither is
// (OnUpdate; while only one of the two tests holds it stays as it is). The party's effect display switch
// (SetDisplayVisible) shows and hides it and keeps the switch: a switched-off effect is left alone.
class ConditionBehaviour9 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 9;
    static constexpr std::int32_t kVariant6 = 6;
    static constexpr std::int32_t kCoverIdA = 12;
    static constexpr std::int32_t kCoverIdB = 630;

    ConditionBehaviour9() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnUpdate() override;
    void SetDisplayVisible(bool shown) override;
    void OnEnd() override { StopConditionEffect(); }
    bool IsVisible() const { return visible; }

private:
    bool HoldsCoverBehaviour() const;

    std::int32_t variantId = 1;
    bool isParty = false;
    bool visible = true;
};

}  // namespace game
