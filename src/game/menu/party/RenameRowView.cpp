/*
 * Hides and empties a rename row's name and face, and can show them again.
 */
#include "game/menu/party/RenameRowView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"

namespace game {

void RenameRowView::Clear() {
    UiExtensions::SetTextSafe(nameText.get(), "");
    UiExtensions::SetColorSafe(nameText.get(), UiColorTable::GetColor(UiColorTable::kNormalText));
    UiExtensions::SetComponentActive(nameText.get(), false);
    UiExtensions::SetComponentActive(faceImage.get(), false);
}

void RenameRowView::Replay() {
    // Clear must come first: it deactivates both parts, so the activations below are real changes
    // from hidden to shown.
    Clear();
    UiExtensions::SetComponentActive(faceImage.get(), true);
    UiExtensions::SetComponentActive(nameText.get(), true);
}

}  // namespace game
