/*
 * Switches the panel's pieces on and off as one group through ShowParts, while SetVisible changes
 * only the canvas group's alpha and leaves their active state alone.
 */
#include "game/menu/owned/ListFramePanel.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::owned {

void ListFramePanel::ShowParts(bool shown) {
    UiExtensions::SetComponentActive(firstPart.get(), shown);
    UiExtensions::SetObjectActive(object.get(), shown);
    UiExtensions::SetComponentActive(secondPart.get(), shown);
    UiExtensions::SetComponentActive(thirdPart.get(), shown);
    UiExtensions::SetComponentActive(label.get(), shown);
    UiExtensions::SetObjectActive(marker.get(), shown);
}

void ListFramePanel::Hide() {
    ShowParts(false);
    UiExtensions::SetColorSafe(label.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetTextSafe(label.get(), "");
}

void ListFramePanel::Show() {
    // Going through Hide first drops the text and colour of the last use, so the label comes up
    // empty.
    Hide();
    ShowParts(true);
}

void ListFramePanel::SetVisible(bool visible) {
    if (eng::CanvasGroup* group = canvasGroup.get())
        group->set_alpha(visible ? 1.0f : 0.0f);
}

}  // namespace game::owned
