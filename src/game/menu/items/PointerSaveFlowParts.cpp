/*
 * Puts the save dialog's parts into their starting state, tolerating parts that are not set, and
 * then brings up the title and back labels with their texts.
 */
#include "game/menu/items/PointerSaveFlowParts.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/items/SaveSlotDialog.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void PointerSaveFlowParts::Reset() {
    const std::uint32_t normal = UiColorTable::Get(UiColorTable::kNormalText);
    UiViewUtil::ResetLabel(titleLabel.get(), normal);
    UiViewUtil::ResetLabel(backButton ? backButton->label.get() : nullptr, normal);
    if (slotList)
        slotList->Reset(0);
    if (confirmPanel)
        confirmPanel->Reset();
}

void PointerSaveFlowParts::ResetAndShow() {
    // Must come first: resetting a label hides and empties it, so doing it after the lines below
    // would undo them.
    Reset();
    eng::Text* backLabel = backButton ? backButton->label.get() : nullptr;
    UiViewUtil::Show(titleLabel.get());
    UiViewUtil::Show(backLabel);
    UiViewUtil::SetTextByKeyFormatted(titleLabel.get(), MessageKeys::At(MessageKeys::SaveTitle));
    UiViewUtil::SetTextByKeyFormatted(backLabel, MessageKeys::At(MessageKeys::Back));
}

}  // namespace game
