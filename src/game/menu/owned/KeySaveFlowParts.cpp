/*
 * Brings the save dialog's prefab parts to a known starting state and then shows the title,
 * skipping the list, panel or guide bar if it is missing.
 */
#include "game/menu/owned/KeySaveFlowParts.h"

#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/menu/lists/KeyGuideBar.h"
#include "game/menu/owned/SaveSlotList.h"
#include "game/menu/owned/SaveSlotPopup.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void KeySaveFlowParts::Reset() {
    UiViewUtil::ResetLabel(titleLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    if (slotList)
        slotList->Reset(0);
    if (confirmPanel) {
        confirmPanel->CacheSecondOptionWidget();
        confirmPanel->Reset();
    }
    if (keyGuide)
        keyGuide->Clear();
}

void KeySaveFlowParts::ResetAndShow() {
    // Has to come first, since it wipes the title label that the next lines show and fill.
    Reset();
    UiViewUtil::Show(titleLabel.get());
    UiViewUtil::SetTextByKeyFormatted(titleLabel.get(), MessageKeys::At(MessageKeys::SaveTitle));
}

}  // namespace game
