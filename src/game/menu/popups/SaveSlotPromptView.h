#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

class SaveSlotPromptPanel;

// What a screen keeps to reach its save slot prompt panel and to prepare it before first use.
class SaveSlotPromptView : public eng::MonoBehaviour {
public:
    // Prefab settings.
    eng::Ref<SaveSlotPromptPanel> panel;

    SaveSlotPromptPanel* GetPanel() const { return panel.get(); }
    // The backdrop fitted and the slot view reset; nothing without the panel.
    void Prepare();

    std::string TypeName() const override { return "SaveSlotPromptView"; }
};

}  // namespace game
