#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class OwnedCharacter;

namespace owned {
class MemberPanel;
}

// The status block of the member command screen: the member panel of the item screen (name, hit and magic
// points, the magic pair left out for a member whose rule says so, conditions and their icons), the name in
// the colour of members outside the formation when the member is not in it, the name of the item linked to
// the member, a frame and the member-switch hint. Main thread only.
class MemberStatusPanel : public eng::MonoBehaviour {
public:
    eng::Ref<owned::MemberPanel> panel;
    eng::Ref<eng::Text> linkedItemLabel;
    eng::Ref<eng::GameObject> frame;
    eng::Ref<eng::GameObject> switchPart;
    // The member-switch hint's two animators, each fired as the hint shows.
    eng::Ref<eng::Animator> animatorA;
    eng::Ref<eng::Animator> animatorB;

    // The triggers the hint's animators open with (their first and second parameters).
    static constexpr const char* kOpenTriggerA = "OpenA";
    static constexpr const char* kOpenTriggerB = "OpenB";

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

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "MemberStatusPanel"; }

private:
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
