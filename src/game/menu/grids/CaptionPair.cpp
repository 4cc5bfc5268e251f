/*
 * Empties both caption labels, changing each text between switching the label off and on again.
 */
#include "game/menu/grids/CaptionPair.h"

#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game::grids {

void CaptionPair::Clear() {
    for (eng::Text* label : {first.get(), second.get()}) {
        UiExtensions::SetComponentActive(label, false);
        UiExtensions::SetTextSafe(label, "");
        UiExtensions::SetComponentActive(label, true);
    }
}

}  // namespace game::grids
