#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {
class CharacterIconList;
class OwnedCharacter;
}  // namespace game

namespace game::owned {

class AnimatedEffect;
class ConditionDisplay;
class MemberStatusBlock;

// One party member's information panel: the member's name and two captioned value pairs, the condition
// icons and display, and the two effects played when an item is used on the member (the second when the use
// lifted a condition). The item target picker shows one per party slot. Every part is optional. Main thread
// only.
class MemberPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<MemberStatusBlock> statusBlock;
    eng::Ref<game::CharacterIconList> conditionIcons;
    eng::Ref<ConditionDisplay> conditionDisplay;
    eng::Ref<AnimatedEffect> firstEffect;
    eng::Ref<AnimatedEffect> secondEffect;

    // The panel's click receiver: the position the picker numbers it with among the panels holding a
    // member, and the action the picker installs (none while the panel takes no clicks).
    struct ClickTarget {
        std::int32_t index = 0;
        std::function<void()> onClick;
    };
    ClickTarget click;

    // The empty block, no conditions, no effect.
    void Clear();
    // Hides both effects, then shows the member (or, for none, nothing at all).
    void SetCharacter(std::shared_ptr<OwnedCharacter> character);
    // The member's values, conditions and condition icons.
    void FillDetails(const OwnedCharacter& character);
    // Plays the second effect when the use lifted a condition, else the first, and ends when it has played;
    // the effect stays shown until the next SetCharacter.
    eng::Routine PlayEffectRoutine(bool lifted);
    void RestartConditionAnimation();
    void ResetConditionAnimation();
    void StepConditionAnimation(std::int32_t frames);
    // Value 1 marks the first value in the highlight colour; other values do nothing.
    void SetHighlight(std::int32_t value);

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "owned::MemberPanel"; }

private:
    void HideEffects();

    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game::owned
