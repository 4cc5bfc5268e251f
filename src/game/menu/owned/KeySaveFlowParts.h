#pragma once

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace eng {
class GameObject;
}

namespace game {

class KeyGuideBar;
class SaveSlotPopup;
namespace owned {
class SaveSlotList;
}

// The parts of the key-driven save dialog: its title, the slot list, the confirmation popup, the button-guide
// bar and the object it lives under when not lifted above the popups, and two frame objects shown while the
// list is up. Main thread only.
class KeySaveFlowParts : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<eng::Text> titleLabel;
    eng::Ref<owned::SaveSlotList> slotList;
    eng::Ref<SaveSlotPopup> confirmPanel;
    eng::Ref<KeyGuideBar> keyGuide;
    eng::Ref<eng::GameObject> keyGuideHome;
    eng::Ref<eng::GameObject> frameA;
    eng::Ref<eng::GameObject> frameB;

    // The title in the normal colour, the list reset for mode 0 (20 rows), the popup reset, the guide
    // cleared.
    void Reset();
    // Reset, then the title shown with the dialog's title text.
    void ResetAndShow();

    std::string TypeName() const override { return "KeySaveFlowParts"; }
};

}  // namespace game
