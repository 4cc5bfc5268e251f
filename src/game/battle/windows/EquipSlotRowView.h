#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace eng {
class Animator;
class Button;
class GameObject;
class Text;
}  // namespace eng

namespace game {

class IconLabelView;

// The labels of one slot row of the battle equipment change window: its root, the button frame a tap on the
// row goes through, the item's name (an icon label), the empty-slot marker, the slot's caption and a note
// (with the animator whose Selected flag gives the highlighted look). Null parts are skipped. Main thread
// only.
class EquipSlotRowView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> root;
    eng::Ref<eng::Button> buttonFrame;
    eng::Ref<IconLabelView> itemName;
    eng::Ref<eng::GameObject> emptyMarker;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> noteLabel;
    eng::Ref<eng::Animator> animator;

    // A plain row on the object: every part a child of it, the root the object itself.
    static EquipSlotRowView* Build(eng::GameObject* object);

    // Reset, then the root, the name label and the caption shown again.
    void ResetAndShow();
    // The root hidden, the name label cleared and hidden, the caption and the note hidden, emptied and in
    // the caption colour (entry 3 of the colour table).
    void Reset();
    // The item's name without its markup (an icon tag shows its icon).
    void SetName(const std::string& text);
    void ShowCaption();

    std::string TypeName() const override { return "EquipSlotRowView"; }
};

}  // namespace game
