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
// toggle per frame update, OnUpdate) and takes condition 604's look while the unit holds 604. The copy holds
// an effect set of its own with the view's effects whose condition shows on a duplicate (the condition
// records' column 24; ConditionEffectDisplay::AttachDuplicate), condition 9's scaled to nothing while the
// copy is off; each frame it takes the view set's placement, and when the two sets' counts of such effects
// differ the copy is made again. A party refresh (OnPartyRefreshed) makes it again as well, a turn step
// (OnTurnStep) only places its effects again. While it holds, a shown status marker stands in front of the
// copy; both go back at the end, when the copy is destroyed. A foe shows nothing, nor does a behaviour whose
// enabled flag (IdBehaviourBase::GetEnabledFlag) is clear.
class ConditionBehaviour14 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 14;
    static constexpr std::int32_t kSpecialConditionId = 604;
    static constexpr float kBlinkSeconds = 1.0f / 15.0f;
    // The sprite material's duplicate look and condition 604's look.
    static constexpr const char* kDuplicateLookProperty = "_DuplicateLook";
    static constexpr const char* kSpecialLookProperty = "_SpecialLook";
    // The condition whose effect on the copy blinks with it.
    static constexpr std::int32_t kTrackedEffectCondition = 9;

    ConditionBehaviour14() { SetConditionId(kConditionId); }
    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    // The copy made again (the old one destroyed first).
    void OnPartyRefreshed() override;
    // The copy's effects take the view set's placement.
    void OnTurnStep() override;

    BattleSpriteRenderer* GetCopyRenderer() const { return copyRenderer.get(); }
    bool IsSpecial() const { return special; }
    // The number of the unit's behaviours when the copy was made.
    std::int32_t GetEffectCount() const { return effectCount; }

private:
    BattleUnitView* PartyView() const;
    BattleSpriteRenderer& Body(BattleUnitView& view) const;
    void Build(BattleUnitView& view);
    void DestroyCopy(BattleUnitView& view);
    void SyncEffects();
    bool HoldsSpecial() const;

    eng::Ref<BattleSpriteRenderer> copyRenderer;
    float blinkTimer = 0.0f;
    std::int32_t effectCount = 0;
    float savedZ = 0.0f;
    bool special = false;
};

}  // namespace game
