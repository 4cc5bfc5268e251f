#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class GameObject;
class Sprite;
}  // namespace eng

namespace game::title {

class IconLabelCell;
class MemberSlotGroup;

// One slot of a member block in the member slot picker: what the slot holds (the member's id, the id of the
// record in it, 0 for an empty slot, and the slot's number), the block it belongs to, the icon-and-label
// cell that draws it, the two anchors the picker's cursor sits on and its click target. Without a cell the
// drawing operations do nothing. Main thread only.
class SlotEntryView : public eng::MonoBehaviour {
public:
    // The entry's click target: its place in the picker's flat list and what a click does (installed by the
    // picker).
    struct ClickTarget {
        std::int32_t index = 0;
        std::function<void()> onClick;

        void Click() const {
            if (onClick)
                onClick();
        }
    };

    // Prefab settings.
    eng::Ref<IconLabelCell> cell;
    eng::Ref<eng::GameObject> anchorA;
    eng::Ref<eng::GameObject> anchorB;
    ClickTarget click;

    // Filled by the member block.
    std::int32_t memberId = 0;
    std::int32_t quantity = 1;
    std::int32_t recordId = 0;

    // The anchor of the active cursor (A) and of the cursor parked while another panel has the input (B).
    eng::GameObject* GetAnchorA() const;
    eng::GameObject* GetAnchorB() const;
    void SetColor(std::uint32_t packedColour);
    void SetIcon(eng::Sprite* sprite);
    // The cell cleared and the block kept as the entry's owner.
    void SetOwner(MemberSlotGroup* owner);
    // The text without its markup, the icon the text's icon tag names (none without a tag).
    void SetText(const std::string& text);
    MemberSlotGroup* group() const { return group_.get(); }

    std::string TypeName() const override { return "title::SlotEntryView"; }

private:
    eng::Ref<MemberSlotGroup> group_;
};

}  // namespace game::title
