/*
 * Draws a row of controls for each category in the list; slider moves and button presses go
 * straight to the category with a time of 0.
 */
#include "game/system/sound/debug/CategoryVolumePanel.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/Gui.h"

namespace game {

void CategoryVolumePanel::Refresh() {
    categories.Refresh();
}

void CategoryVolumePanel::DrawPanel() {
    for (int i = 0; i < categories.GetCount(); ++i) {
        SoundCategory& category = *categories.Get(i);
        // Rows are 40 units apart: row 0 starts at 8, row 2 at 88.
        const float y = 8.0f + 40.0f * static_cast<float>(i);
        eng::GUI::Label(eng::Rect(8, y, 160, 32), "Category: " + std::string(category.GetName().c_str()));
        eng::GUI::Label(eng::Rect(176, y, 96, 32), fmt::format("Volume: {:.2f}", category.GetVolume()));
        const float volume =
            eng::GUI::HorizontalSlider(eng::Rect(272, y + 4, 120, 32), category.GetVolume(), 0, 1);
        // The slider hands back the value it was given unless it is moved, so an untouched row
        // sends nothing.
        if (volume != category.GetVolume())
            category.SetVolume(volume, 0.0f);
        if (eng::GUI::Button(eng::Rect(400, y, kButtonWidth, kButtonHeight), "Suspend"))
            category.Suspend(0.0f);
        if (eng::GUI::Button(eng::Rect(504, y, kButtonWidth, kButtonHeight), "Resume"))
            category.Resume(0.0f);
    }
}

}  // namespace game
