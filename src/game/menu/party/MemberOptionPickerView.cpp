/*
 * Puts the picker's labels into their starting look and switches the cost pair on and off. Show
 * runs Clear first, so the page opens with no cost until the picker asks for one.
 */
#include "game/menu/party/MemberOptionPickerView.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/system/messages/FixedText.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

void MemberOptionPickerView::Clear() {
    UiViewUtil::ResetLabel(description.get(), UiColorTable::Get(UiColorTable::kNormalText));
    UiViewUtil::ResetLabel(decideLabel.get(), UiColorTable::Get(UiColorTable::kNormalText));
    // Set after the reset above, which would otherwise empty the text again; the cost caption
    // below keeps the same order.
    UiExtensions::SetTextSafe(decideLabel.get(), FixedText::Get(MessageKeys::GuideDecide));
    UiViewUtil::ResetLabel(costCaption.get(), UiColorTable::Get(UiColorTable::kCaption));
    UiExtensions::SetTextSafe(costCaption.get(), FixedText::Get(MessageKeys::EntryListValue));
    UiViewUtil::ResetLabel(costNumber.get(), UiColorTable::Get(UiColorTable::kNormalText));
    SetCostVisible(false);
}

void MemberOptionPickerView::Show() {
    Clear();
    if (description)
        UiViewUtil::ShowObject(description->gameObject());
    if (decideLabel)
        UiViewUtil::ShowObject(decideLabel->gameObject());
}

void MemberOptionPickerView::SetCostVisible(bool visible) {
    // Each label is tested by itself, so a prefab with just one of the two still works.
    if (costCaption)
        UiExtensions::SetObjectActive(costCaption->gameObject(), visible);
    if (costNumber)
        UiExtensions::SetObjectActive(costNumber->gameObject(), visible);
}

}  // namespace game
