#pragma once

#include <cstdint>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {
class Component;
class Text;
class Transform;
}  // namespace eng

namespace game {

// The number popup shown over a battle unit: it follows its target, keeps the screen position it was given
// and shows the absolute value of its number as digits. Main thread only.
class BattleNumberPopup : public eng::MonoBehaviour {
public:
    // The digits (optional: without it the popup only keeps its values).
    eng::Ref<eng::Text> label;

    // Binds the popup to the target and shows the value's absolute value.
    void Setup(eng::Transform* target, std::int32_t value, eng::Vector2 screenPosition, bool clampFlag,
               bool secondFlag);

    eng::Transform* target() const { return target_.get(); }
    std::int32_t value() const { return value_; }
    eng::Vector2 screenPosition() const { return screenPosition_; }
    bool clampFlag() const { return clampFlag_; }
    bool secondFlag() const { return secondFlag_; }
    // The digits the popup shows ("12000" for -12000).
    static std::string DigitsOf(std::int32_t value);

    std::string TypeName() const override { return "BattleNumberPopup"; }

private:
    eng::Ref<eng::Transform> target_;
    std::int32_t value_ = 0;
    eng::Vector2 screenPosition_{};
    bool clampFlag_ = false;
    bool secondFlag_ = false;
};

// The second popup kind: a value shown between two battle units, placed at the target unit's position.
// Main thread only.
class BattleLabelPopup : public eng::MonoBehaviour {
public:
    eng::Ref<eng::Text> label;

    // The target is required (a missing one is the null-reference error); the first unit may be missing.
    void Setup(eng::Component* first, eng::Component* target, std::int32_t value);

    eng::Component* first() const { return first_.get(); }
    eng::Component* target() const { return target_.get(); }
    std::int32_t value() const { return value_; }

    std::string TypeName() const override { return "BattleLabelPopup"; }

private:
    eng::Ref<eng::Component> first_;
    eng::Ref<eng::Component> target_;
    std::int32_t value_ = 0;
};

// The copiers of the two popups' prefabs (set-up parts only); a second call adds nothing.
void RegisterBattlePopupCopiers();

}  // namespace game
