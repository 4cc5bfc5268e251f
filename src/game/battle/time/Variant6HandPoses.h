#pragma once

#include <cstdint>

#include "game/data/hooks/HandPoseRuleProvider.h"

namespace game {

class BattleWeaponSprite;

// Build variant 6's hand poses (HandPoseRule): the actor state key of a party view's hand pose by the weapon
// form of the hand. The forms have blocks of four keys (2 and 8: 35, 3: 51, 4: 39, 5: 43, 6: 47, 7: 55);
// pose C is a block's first key, B its second, D its third and A its fourth, and 12, 13, 14 and 15 stand
// for a form without a block. Poses A and D answer 72 (no state) while the battle's current action is of
// kind 3. The weapon form is 1 for a view that is no party member's; for a transformed member, the weapon
// form of the run context's first form entry of the transformation's form (1 without a context or an entry);
// else the first of the member's two display values that is not 0, else the look kind of the view's hand (1
// without that hand).
class Variant6HandPoses final : public HandPoseRuleProvider {
public:
    static constexpr std::int32_t kVariantId = 6;
    static constexpr std::int32_t kNoState = 72;
    static constexpr std::int32_t kPlainActionKind = 3;

    std::int32_t VariantId() const override { return kVariantId; }

    std::int32_t GetPoseA(const eng::Object* view) const override;
    std::int32_t GetPoseB(const eng::Object* view) const override;
    std::int32_t GetPoseC(const eng::Object* view) const override;
    std::int32_t GetPoseD(const eng::Object* view) const override;
    std::int32_t GetWeaponForm(const eng::Object* view, bool secondHand) const override;
    // The second or the first hand of a party view; null for any other view.
    static const BattleWeaponSprite* GetHandEntry(const eng::Object* view, bool secondHand);

    // The first key of a weapon form's block of four hand poses; 0 for a form without one.
    static std::int32_t BlockOf(std::int32_t form);

private:
    std::int32_t Pose(const eng::Object* view, bool secondHand, bool noStateOnPlainAction,
                      std::int32_t offset, std::int32_t fallback) const;
};

}  // namespace game
