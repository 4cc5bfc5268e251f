/*
 * Puts the row's graphics and marks back to a hidden starting state, so nothing from an earlier
 * use shows through.
 */
#include "game/menu/title/EquipPreviewRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game::title {

void EquipPreviewRowView::Reset() {
    const eng::Color normal = UiColorTable::GetColor(UiColorTable::kNormalText);
    // The pointers go to the helpers without a check here. Colour is restored as well as
    // visibility, so a tint does not return when a graphic is shown again.
    for (eng::Image* graphic : {frameGraphic.get(), graphicA.get(), graphicB.get()}) {
        UiExtensions::SetComponentActive(graphic, false);
        UiExtensions::SetColorSafe(graphic, normal);
    }
    for (eng::GameObject* mark : {betterMark.get(), worseMark.get(), equippedMark.get()})
        UiExtensions::SetObjectActive(mark, false);
}

}  // namespace game::title
