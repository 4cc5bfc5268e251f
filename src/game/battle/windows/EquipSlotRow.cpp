/*
 * Shows one equipment slot with its caption, item name, marker and note, and reports clicks with
 * the item and row index. Bind stores the callback and index, resets the view and hooks up the
 * button; SetContent then fills the view and keeps the item that a later click hands over. The row
 * tolerates a missing view: its item, index and selection are still recorded.
 */
#include "game/battle/windows/EquipSlotRow.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/battle/windows/EquipSlotRowView.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/state/owned/EquipRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/AnimatorUtil.h"

namespace game {

eng::GameObject* EquipSlotRow::Root() const {
    if (view && view->root)
        return view->root.get();
    return gameObject();
}

void EquipSlotRow::Bind(ClickCallback callback, std::int32_t rowIndex) {
    onClick = std::move(callback);
    index_ = rowIndex;
    if (view)
        view->ResetAndShow();
    BindClick();
}

void EquipSlotRow::SetContent(const OwnedCharacter* member, std::shared_ptr<OwnedItem> slotItem) {
    SetCaption(WindowText::Message(EquipRules::GetSlotTypeNameKey(slotKind)));
    if (view)
        view->SetName(slotItem != nullptr ? slotItem->GetDisplayName() : std::string());
    // The name is read before this move, since slotItem is empty afterwards; the code below uses
    // item_ instead.
    item_ = std::move(slotItem);
    if (!view)
        return;
    // The marker flag of an owned item is its count (as the key-driven slot window reads it).
    if (view->emptyMarker)
        view->emptyMarker->SetActive(item_ == nullptr || item_->GetCount() != 0);
    // Emptied first so that a note from the previous content does not remain when the condition
    // below fails.
    UiExtensions::SetTextSafe(view->noteLabel.get(), "");
    const std::int32_t classKind = member != nullptr ? member->GetClassKind() : 0;
    // Class kind 1 gets the note on slot 1 but not on slot 2, the either-hand kind gets it on
    // both, and other slot kinds get none.
    if (ConfigManager::ShowsHandSlotNote() && (slotKind == 1 || slotKind == 2) &&
        (classKind == slotKind || classKind == kEitherHandClassKind)) {
        UiExtensions::SetComponentActive(view->noteLabel.get(), true);
        UiExtensions::SetTextSafe(view->noteLabel.get(), WindowText::Place(MessageKeys::SlotRowNote));
    }
}

void EquipSlotRow::SetSelected(bool flag) {
    if (view)
        AnimatorUtil::SetBoolSafe(view->animator.get(), kSelectedFlag, flag);
    selected_ = flag;
}

void EquipSlotRow::SetCaption(const std::string& text) {
    if (view)
        UiExtensions::SetTextSafe(view->slotCaption.get(), text);
}

void EquipSlotRow::BindClick() {
    if (!view || !view->buttonFrame)
        return;
    // Old listeners go first, so binding a row again does not make one click fire several times.
    view->buttonFrame->onClick.RemoveAllListeners();
    view->buttonFrame->onClick.AddListener([self = eng::Ref<EquipSlotRow>(this)] {
        if (self)
            self->OnClick();
    });
}

void EquipSlotRow::OnClick() {
    // The copy keeps the callback alive if it binds this row anew while running.
    if (const ClickCallback callback = onClick)
        callback(item_, index_);
}

}  // namespace game
