#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class LatestSlotPopup;

// The continue prompt's holder of its slot popup, a scene child of the prompt.
class ContinueSlotPanel : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<LatestSlotPopup> popup;

    LatestSlotPopup* Popup() const { return popup.get(); }
    // The popup's cursor made, its clicks bound and its row cleared, in that order; nothing without a popup.
    void Prepare();

    std::string TypeName() const override { return "ContinueSlotPanel"; }
};

}  // namespace game
