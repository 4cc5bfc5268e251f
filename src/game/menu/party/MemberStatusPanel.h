#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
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

    void SetCharacter(std::shared_ptr<OwnedCharacter> character, bool detail = false);
    // The captions shown with empty values, no conditions.
    void Clear();
    void SetFrameVisible(bool visible);
    void SetSwitchHintVisible(bool visible);
    // The item table's name of the id; empty for an id without a record.
    void SetLinkedItemName(std::int32_t itemId);

    const std::shared_ptr<OwnedCharacter>& character() const { return character_; }

    std::string TypeName() const override { return "MemberStatusPanel"; }

private:
    std::shared_ptr<OwnedCharacter> character_;
};

}  // namespace game
