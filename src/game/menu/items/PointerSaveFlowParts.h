#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

class LabeledButton;
class SaveSlotDialog;
class SaveSlotList;

// The parts of the pointer save dialog: its title, the slot list, the confirmation panel, two frame objects
// shown while the list is up, and the back button. Main thread only.
class PointerSaveFlowParts : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<SaveSlotList> slotList;
    eng::Ref<SaveSlotDialog> confirmPanel;
    eng::Ref<eng::GameObject> frameA;
    eng::Ref<eng::GameObject> frameB;
    eng::Ref<LabeledButton> backButton;

    // The labels in the normal colour, the list reset for mode 0, the panel reset.
    void Reset();
    // Reset, then both labels shown with the dialog's title and the back text.
    void ResetAndShow();

    std::string TypeName() const override { return "PointerSaveFlowParts"; }
};

}  // namespace game
