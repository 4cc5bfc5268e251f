/*
 * Passes a unit view's pose and weapon form questions to the installed provider, looked up on each
 * call, and falls back to constants of HandPoseRuleProvider. The provider base returns the same
 * constants, so changing one there changes both defaults together. The view pointer is handed on
 * without a null check.
 */
#pragma once

#include <cstdint>
#include <string>

#include "game/data/hooks/HandPoseRuleProvider.h"
#include "game/data/hooks/SideHook.h"

namespace game {

// The hand poses of a unit view (HandPoseRuleProvider); no pose (0) and weapon form 1 without a provider.
class HandPoseRule final : public SideHookOf<HandPoseRuleProvider> {
public:
    std::string Name() const override { return "HandPoseRule"; }
    std::int32_t GetPoseA(const eng::Object* view) const {
        return Provider() != nullptr ? Provider()->GetPoseA(view) : HandPoseRuleProvider::kNoPose;
    }
    std::int32_t GetPoseB(const eng::Object* view) const {
        return Provider() != nullptr ? Provider()->GetPoseB(view) : HandPoseRuleProvider::kNoPose;
    }
    std::int32_t GetPoseC(const eng::Object* view) const {
        return Provider() != nullptr ? Provider()->GetPoseC(view) : HandPoseRuleProvider::kNoPose;
    }
    std::int32_t GetPoseD(const eng::Object* view) const {
        return Provider() != nullptr ? Provider()->GetPoseD(view) : HandPoseRuleProvider::kNoPose;
    }
    // Without a provider secondHand makes no difference: both hands get form 1, not the 0 used for
    // poses.
    std::int32_t GetWeaponForm(const eng::Object* view, bool secondHand) const {
        return Provider() != nullptr ? Provider()->GetWeaponForm(view, secondHand)
                                     : HandPoseRuleProvider::kBareHandForm;
    }
};

}  // namespace game
