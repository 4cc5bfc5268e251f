#pragma once

#include "game/system/sound/SoundCategoryList.h"
#include "game/system/sound/debug/DebugGuiPanel.h"

namespace game {

// One row per sound category: its name, its volume with a slider, and suspend and resume buttons.
class CategoryVolumePanel : public DebugGuiPanel {
public:
    void Start() override { Refresh(); }
    // Appends the engine's categories (an error line while the engine is not running).
    void Refresh();

    SoundCategoryList categories;

protected:
    void DrawPanel() override;
};

}  // namespace game
