#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/system/input/RepeatTimer.h"

namespace eng {
class Animator;
}  // namespace eng

namespace game {

class CharacterIconList;
class MemberStatusView;
class OwnedCharacter;

namespace owned {
class ConditionDisplay;
}  // namespace owned

// The status block of the member command screen, filled from an owned character: the name and values in
// the view, the MP group left out for a member whose rule says so, the name in the colour of members
// outside the formation when the member is not in it, the conditions and their icons, the name of the item
// linked to the member, and the member-switch hint with its two animators. Main thread only.
class MemberStatusPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<MemberStatusView> view;
    eng::Ref<game::CharacterIconList> iconList;
    // The member-switch hint's two animators, each fired as the hint shows.
    eng::Ref<eng::Animator> animatorA;
    eng::Ref<eng::Animator> animatorB;
    eng::Ref<owned::ConditionDisplay> conditionDisplay;

    // The triggers the hint's animators open with (their first and second parameters).
    static constexpr const char* kOpenTriggerA = "OpenA";
    static constexpr const char* kOpenTriggerB = "OpenB";

    // The member's texts, linked item, details, name colours and MP group; no character empties the name and
    // values and hides the conditions.
    void SetCharacter(std::shared_ptr<OwnedCharacter> character, bool detail = false);
    // The captions shown with empty values, no conditions.
    void Clear();
    void SetFrameVisible(bool visible);
    // Shows or hides the member-switch hint; showing it fires both animators' open triggers.
    void SetSwitchHintVisible(bool visible);
    void PlayOpenTriggerA();
    void PlayOpenTriggerB();
    // The item table's name of the id; empty for an id without a record.
    void SetLinkedItemName(std::int32_t itemId);
    // The name and record-name labels (a packed colour).
    void SetNameColor(std::uint32_t packed);
    // The value colours, the conditions (detailed with the flag) and the condition icons.
    void RefreshDetails(const OwnedCharacter& character, bool detail);

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }
    RepeatTimer& repeatTimer() { return repeatTimer_; }

    std::string TypeName() const override { return "MemberStatusPanel"; }

private:
    RepeatTimer repeatTimer_;
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
