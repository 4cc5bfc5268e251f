/*
 * Shows one member's name, condition and slot rows, and passes the player's choices on to the
 * owner. A row click highlights the slot and calls onSlotSelected; an arrow moves memberIndex_ and
 * calls onMemberChanged. Stepping draws nothing itself: the new member appears when Refresh is
 * called. Init must come before Refresh, because the rows get the slot ids there by which Refresh
 * finds their items.
 */
#include "game/menu/items/EquipmentMemberPage.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/EquipmentMembers.h"
#include "game/menu/items/EquipmentRules.h"
#include "game/menu/items/RowListView.h"
#include "game/menu/lists/MemberPanelParts.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/AnimatorUtil.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/GuideTargetRegistry.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game::items {

namespace {
void PlayCommonSe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}
// Takes null, so the page can pass on a missing header or button without a test of its own. The
// colour is set along with the button state to keep the two in step.
void SetButtonEnabled(LabeledButton* button, bool enabled) {
    if (button == nullptr)
        return;
    if (button->button)
        button->button->set_interactable(enabled);
    UiExtensions::SetColorSafe(button->label.get(), UiColorTable::GetColor(enabled ? UiColorTable::kNormalText
                                                                                   : UiColorTable::kDimmed));
}
}  // namespace

// --- header ---------------------------------------------------------------------------------------------

void EquipmentHeaderView::Reset() {
    for (eng::Text* text : {nameText.get(), titleText.get()}) {
        UiViewUtil::ResetLabel(text, UiColorTable::Get(UiColorTable::kNormalText));
        UiViewUtil::Show(text);
    }
    // Switched off first so that the arrows are enabled anew even if they were already on; they
    // end up visible.
    SetArrowsVisible(false);
    SetArrowsVisible(true);
}

void EquipmentHeaderView::SetTextColor(std::int32_t colourEntry) {
    for (eng::Text* text : {nameText.get(), titleText.get()})
        UiExtensions::SetColorSafe(text, UiColorTable::GetColor(colourEntry));
}

void EquipmentHeaderView::SetArrowsVisible(bool visible) {
    UiExtensions::SetComponentActive(previousArrow.get(), visible);
    UiExtensions::SetComponentActive(nextArrow.get(), visible);
}

// --- slot row -------------------------------------------------------------------------------------------

void EquipmentSlotRow::PlaySe(std::int32_t id) {
    PlayCommonSe(id);
}

void EquipmentSlotRow::Setup(std::int32_t slot, ClickAction action) {
    slotId_ = slot;
    onClick_ = std::move(action);
    // Cleared before the root is switched on again: an OnEnable caused by that writes marked_ to
    // the animator and would bring back the old mark.
    marked_ = false;
    item_ = nullptr;
    UiExtensions::SetObjectActive(root.get(), false);
    UiExtensions::SetComponentActive(label.get(), false);
    UiExtensions::SetComponentActive(button.get(), false);
    UiExtensions::SetTextSafe(label.get(), "");
    UiExtensions::SetObjectActive(root.get(), true);
    UiExtensions::SetComponentActive(label.get(), true);
    UiExtensions::SetComponentActive(button.get(), true);
    if (button) {
        // Rows can be set up more than once; with the old listener left in place, one click would
        // report the slot twice.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([this] { OnClicked(); });
    }
}

void EquipmentSlotRow::SetItem(std::shared_ptr<OwnedItem> item) {
    item_ = std::move(item);
    // A null item is allowed and empties the label.
    UiExtensions::SetTextSafe(label.get(), item_ != nullptr ? item_->GetPlainName() : std::string());
}

void EquipmentSlotRow::SetSelected(bool on) {
    selected_ = on;
    AnimatorUtil::SetBoolSafe(animator.get(), kSelected, on);
}

void EquipmentSlotRow::SetMarked(bool on) {
    AnimatorUtil::SetBoolSafe(animator.get(), kMarked, on);
    // Remembered besides being sent to the animator, because OnEnable needs the value to apply it
    // again.
    marked_ = on;
}

void EquipmentSlotRow::OnEnable() {
    // Applies the remembered mark again, so one that was set while the row was off shows once it
    // is on.
    AnimatorUtil::SetBoolSafe(animator.get(), kMarked, marked_);
}

void EquipmentSlotRow::OnClicked() {
    PlaySe(kClickSe);
    if (onClick_) {
        // Called through a copy: the handler may end up in Setup, which replaces onClick_, and a
        // callable must not be destroyed while it runs.
        const ClickAction action = onClick_;
        action(slotId_);
    }
}

// --- page -----------------------------------------------------------------------------------------------

void EquipmentMemberPage::PlaySe(std::int32_t id) {
    PlayCommonSe(id);
}

void EquipmentMemberPage::Init() {
    if (header)
        header->Reset();
    if (conditionDisplay)
        conditionDisplay->Hide();
    if (pageDots)
        pageDots->ResetRows();
    BuildSlotRows();
    WireButtons();
}

void EquipmentMemberPage::BuildSlotRows() {
    // Rows and slot ids are paired by position. With seven rows and six ids, the seventh row gets
    // slot 0 and is hidden; ids beyond the last row have no row.
    const std::vector<std::int32_t> slots = EquipmentRules::SlotIds();
    for (std::size_t i = 0; i < slotRows.size(); ++i) {
        EquipmentSlotRow* row = slotRows[i].get();
        if (row == nullptr)
            continue;
        // A row the slot list has no entry for counts as slot 0: not in use.
        const std::int32_t slot = i < slots.size() ? slots[i] : 0;
        row->Setup(slot, [this](std::int32_t clicked) { OnSlotRowClicked(clicked); });
        UiExtensions::SetObjectActive(row->gameObject(), slot != 0);
    }
    if (!cursor_) {
        // The cursor starts under the first row's root, or under the page when that is missing.
        // HighlightSlot later attaches it to the row that matches.
        eng::GameObject* parent =
            !slotRows.empty() && slotRows.front() ? slotRows.front()->root.get() : nullptr;
        cursor_ = MenuCursor::Create(parent != nullptr ? parent : gameObject(), false);
    }
}

void EquipmentMemberPage::WireButtons() {
    // Without a header nothing is wired, and the guide target is not registered either.
    if (!header)
        return;
    if (header->previousArrow) {
        header->previousArrow->onClick.RemoveAllListeners();
        header->previousArrow->onClick.AddListener([this] {
            PreviousMember();
            PlaySe(kArrowSe);
        });
    }
    if (header->nextArrow) {
        header->nextArrow->onClick.RemoveAllListeners();
        header->nextArrow->onClick.AddListener([this] {
            NextMember();
            PlaySe(kArrowSe);
        });
    }
    // The names run crosswise: firstButton has the text ValueCSecond and calls onSecondCommand,
    // while secondButton has ValueCFirst and calls onFirstCommand. Text and callback must be
    // changed together. SetAutoEquipEnabled acts on firstButton, SetUnequipAllEnabled on
    // secondButton.
    if (header->firstButton)
        header->firstButton->Bind(FixedText::Get(MessageKeys::ValueCSecond), [this] {
            if (onSecondCommand)
                onSecondCommand();
        });
    if (header->secondButton)
        header->secondButton->Bind(FixedText::Get(MessageKeys::ValueCFirst), [this] {
            if (onFirstCommand)
                onFirstCommand();
        });
    // The first command button is the screen's guide target, registered by the first page only.
    GuideTargetRegistry& targets = GuideTargetRegistry::Instance();
    if (!targets.Contains(kRegistryKey)) {
        targets.CreateList(kRegistryKey);
        if (LabeledButton* first = header->firstButton.get())
            targets.Add(kRegistryKey, {first->button, first->GetComponent<eng::Animator>()});
    }
}

std::shared_ptr<OwnedCharacter> EquipmentMemberPage::GetCharacter(std::int32_t memberIndex) {
    // This is more than a lookup: the index becomes the page's member, so the next arrow click
    // steps from it.
    memberIndex_ = memberIndex;
    return EquipmentMembers::Find(memberIndex_);
}

void EquipmentMemberPage::Refresh(std::int32_t memberIndex, std::int32_t slot) {
    memberIndex_ = memberIndex;
    const std::shared_ptr<OwnedCharacter> character = GetCharacter(memberIndex);
    // The new index is already stored here, but the page goes on showing the previous member.
    if (character == nullptr)
        return;
    if (header) {
        UiExtensions::SetTextSafe(header->nameText.get(), character->GetName());
        UiExtensions::SetTextSafe(header->titleText.get(), owned::MemberValueText::RecordName(*character));
    }
    ShowCondition(*character);
    for (const eng::Ref<EquipmentSlotRow>& row : slotRows) {
        if (!row)
            continue;
        // Rows whose slot the character does not have keep what they showed.
        const auto found = character->Equipment().find(row->slotId());
        // A slot that is in the map with a null item does reach SetItem and empties the label,
        // unlike a slot that is missing from the map.
        if (found != character->Equipment().end())
            row->SetItem(found->second);
    }
    HighlightSlot(slot);
    const std::vector<std::int32_t> indices = EquipmentMembers::Indices();
    if (pageDots) {
        pageDots->ShowRows(static_cast<std::int32_t>(indices.size()));
        const auto at = std::find(indices.begin(), indices.end(), memberIndex_);
        // The dot is the member's position in the list, not its index. With indices 0, 2, 5 and
        // member 5, dot 2 of the three is lit; a member not in the list lights dot 0.
        pageDots->HighlightRow(at == indices.end() ? 0 : static_cast<std::int32_t>(at - indices.begin()));
    }
    // The colour is touched only under this rule; otherwise the texts keep the one they have,
    // which Reset set to normal.
    if (header && EquipmentRules::MemberOrderRule())
        header->SetTextColor(UserDataManager::Instance().IsInFormation(character->GetId())
                                 ? UiColorTable::kNormalText
                                 : UiColorTable::kOutsideFormation);
}

void EquipmentMemberPage::ShowCondition(const OwnedCharacter& character) {
    if (conditionDisplay)
        conditionDisplay->Show(character, false, false);
}

void EquipmentMemberPage::StepMember(bool forward) {
    // The index is moved before the callback, so an owner that calls Refresh with the reported
    // value draws the new member.
    memberIndex_ = forward ? EquipmentMembers::Next(memberIndex_) : EquipmentMembers::Previous(memberIndex_);
    GetCharacter(memberIndex_);
    if (onMemberChanged)
        onMemberChanged(memberIndex_);
}

void EquipmentMemberPage::NextMember() {
    StepMember(true);
}

void EquipmentMemberPage::PreviousMember() {
    StepMember(false);
}

// Goes through every row, so the old selection is cleared in the same pass. A slot that no row has
// leaves nothing selected and the cursor where it was. Slot 0 matches the rows not in use.
void EquipmentMemberPage::HighlightSlot(std::int32_t slot) {
    for (const eng::Ref<EquipmentSlotRow>& row : slotRows) {
        if (!row)
            continue;
        const bool match = row->slotId() == slot;
        row->SetSelected(match);
        // A row without a root still gets the selected look, but the cursor does not move to it.
        if (match && cursor_ && row->root)
            cursor_->AttachTo(row->root.get(), true);
    }
}

void EquipmentMemberPage::OnSlotRowClicked(std::int32_t slot) {
    // Done before the owner is told: if the callback calls Refresh with another slot, that later
    // highlight is the one that stays.
    HighlightSlot(slot);
    if (onSlotSelected)
        onSlotSelected(slot);
}

void EquipmentMemberPage::SetArrowsVisible(bool visible) {
    if (header)
        header->SetArrowsVisible(visible);
}

void EquipmentMemberPage::SetPageDotsVisible(bool visible) {
    if (pageDots)
        UiExtensions::SetObjectActive(pageDots->gameObject(), visible);
}

void EquipmentMemberPage::SetAutoEquipEnabled(bool enabled) {
    // A missing header gives null here, which SetButtonEnabled ignores.
    SetButtonEnabled(header ? header->firstButton.get() : nullptr, enabled);
}

void EquipmentMemberPage::SetUnequipAllEnabled(bool enabled) {
    SetButtonEnabled(header ? header->secondButton.get() : nullptr, enabled);
}

}  // namespace game::items
