/*
 * Blanks a list row through the shared text helper; the anchor is left alone.
 */
#include "game/menu/grids/RowLabel.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"

namespace game {

void RowLabel::Clear() {
    UiExtensions::SetTextSafe(label.get(), "");
}

}  // namespace game
