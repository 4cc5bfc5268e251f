#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace eng {
class GameObject;
}

namespace game {

class BattleSpriteRenderer;
class BattleUnitView;

// Condition 14: a party unit shows a blinking duplicate of its body sprite (a copy of the body's object under
// the same parent, kept as the body renderer's duplicate, with a material of its own whose duplicate look is
// 0) beside it, 8 right and 10 deeper, at the body's scale; the copy toggles on and off every 1/15 s (one
// toggle per frame update, OnUpdate) and takes condition 604's look while the unit holds 604. While it holds,
// a shown status marker stands in front of the copy; both go back at the end, when the copy is destroyed. A
// foe shows nothing, nor does a behaviour whose enabled flag (IdBehaviourBase::GetEnabledFlag) is clear.
class ConditionBehaviour14 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 14;
    static constexpr std::int32_t kSpecialConditionId = 604;
    static constexpr float kBlinkSeconds = 1.0f / 15.0f;
    // The sprite material's duplicate look and condition 604's look.
    static constexpr const char* kDuplicateLookProperty = "_DuplicateLook";
    static constexpr const char* kSpecialLookProperty = "_SpecialLook";

    ConditionBehaviour14() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;

    BattleSpriteRenderer* GetCopyRenderer() const { return copyRenderer.get(); }
    bool IsSpecial() const { return special; }

private:
    BattleUnitView* PartyView() const;
    BattleSpriteRenderer& Body(BattleUnitView& view) const;
    void Build(BattleUnitView& view);
    bool HoldsSpecial() const;

    eng::Ref<BattleSpriteRenderer> copyRenderer;
    float blinkTimer = 0.0f;
    float savedZ = 0.0f;
    bool special = false;
};

}  // namespace game
