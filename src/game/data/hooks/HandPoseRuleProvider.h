#pragma once

#include <cstdint>

#include "game/data/hooks/RuleProvider.h"

namespace eng {
class Object;
}

namespace game {

// Provider base of HandPoseRule, a hook beside the hub's slots: the actor state keys of a unit view's hand
// poses (A and B of the first hand, C and D of the second) and the weapon form they follow. Without a
// variant's answer a pose is 0 (no state) and the weapon form 1 (a bare hand).
class HandPoseRuleProvider : public virtual RuleProvider {
public:
    static constexpr std::int32_t kNoPose = 0;
    static constexpr std::int32_t kBareHandForm = 1;

    virtual std::int32_t GetPoseA(const eng::Object* /*view*/) const { return kNoPose; }
    virtual std::int32_t GetPoseB(const eng::Object* /*view*/) const { return kNoPose; }
    virtual std::int32_t GetPoseC(const eng::Object* /*view*/) const { return kNoPose; }
    virtual std::int32_t GetPoseD(const eng::Object* /*view*/) const { return kNoPose; }
    virtual std::int32_t GetWeaponForm(const eng::Object* /*view*/, bool /*secondHand*/) const {
        return kBareHandForm;
    }
};

}  // namespace game
