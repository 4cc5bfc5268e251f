/*
 * Runs the choice of a member's slot for an offered ability. Initialize wires the rows and makes
 * the cursor; Setup then shows each member and gathers the slots that can be chosen into one flat
 * list, selectable_. The cursor's index is a position in that list, and Select, SetRowsSelected
 * and Commit all depend on this. Clicks reach Select through OnRowClicked, and a commit stores the
 * chosen values before it calls the owner back.
 */
#include "game/menu/popups/EquipTargetList.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordHolder.h"
#include "game/menu/popups/EquipCompareRow.h"
#include "game/menu/popups/EquipSlotRow.h"
#include "game/menu/popups/EquipTargetListView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/UiTextLayout.h"
#include "game/ui/widgets/IconLabelView.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
constexpr std::int32_t kTargetAbilityKind = 4;
}  // namespace

void EquipTargetList::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// A coroutine that clears one row per frame, null rows included. The cursor and the decide
// listener come after the last row, so the panel is ready for Setup only when the routine has
// finished; before that cursor_ is null and Select returns at once.
eng::Routine EquipTargetList::Initialize() {
    if (EquipTargetListView* parts = view.get())
        parts->Reset();
    eng::Ref<EquipTargetList> self(this);
    for (const eng::Ref<EquipCompareRow>& ref : memberRows) {
        if (EquipCompareRow* row = ref.get())
            row->Clear([self](popups::EquipSlotRow& clicked) {
                if (self)
                    self->OnRowClicked(clicked);
            });
        co_yield nullptr;
    }
    cursor_ = eng::Ref<MenuCursor>(MenuCursor::Create(gameObject(), false));
    if (MenuCursor* pointer = cursor_.get())
        pointer->gameObject()->SetActive(false);
    if (eng::Button* decide = view ? view->decideButton.get() : nullptr)
        decide->onClick.AddListener([self] {
            if (self)
                self->OnDecidePressed();
        });
}

void EquipTargetList::Setup(const RecordHolder& shopRecord,
                            const std::vector<std::shared_ptr<OwnedCharacter>>& members,
                            std::function<void()> onDecide) {
    // All checks come before the first change, so a refused record leaves the former callback,
    // header and list in place.
    if (shopRecord.GetRecordKind() != kTargetAbilityKind || !MasterData::HasInstance())
        return;
    const AbilityRecord* ability = MasterData::Instance()->Get<AbilityRecord>(shopRecord.GetTargetId());
    if (ability == nullptr)
        return;
    decide_ = std::move(onDecide);
    EquipTargetListView* parts = view.get();
    if (parts != nullptr) {
        UiTextLayout::ArrangeItemHeader(parts->iconLabel.get(), parts->label1.get(), parts->label2.get(),
                                        parts->footer.get(), shopRecord.GetName());
        UiTextLayout::SetValueText(parts->label5.get(), std::to_string(ability->GetCostPool()));
    }
    selectable_.clear();
    // Row i belongs to member i. A null row or member is skipped and does not move later members
    // up.
    for (std::size_t i = 0; i < memberRows.size() && i < members.size(); ++i) {
        EquipCompareRow* row = memberRows[i].get();
        if (row == nullptr || members[i] == nullptr)
            continue;
        // Show has to run first, since GetSelectableSlots answers from the flag it sets. If the
        // first member offers slots 1 to 3, the second none and the third slots 1 and 2, the list
        // has five entries and the third member's slot 2 is index 4.
        row->Show(*members[i], shopRecord.GetRecordId(), *ability);
        for (const eng::Ref<popups::EquipSlotRow>& slot : row->GetSelectableSlots())
            selectable_.push_back(slot);
    }
    MenuCursor* pointer = cursor_.get();
    eng::Button* decide = parts != nullptr ? parts->decideButton.get() : nullptr;
    if (selectable_.empty()) {
        if (pointer != nullptr)
            pointer->gameObject()->SetActive(false);
        if (decide != nullptr)
            decide->set_interactable(false);
        return;
    }
    if (pointer != nullptr)
        pointer->gameObject()->SetActive(true);
    // With held ids 31, 0, 0 the cursor starts at index 1; with none empty it starts at index 0.
    const auto empty = std::find_if(selectable_.begin(), selectable_.end(),
                                    [](const auto& slot) { return slot && slot->equippedItemId == 0; });
    const popups::EquipSlotRow* start = empty != selectable_.end() ? empty->get() : selectable_.front().get();
    // Passing false keeps the opening selection from committing when the cursor's index already
    // equals the start.
    if (start != nullptr)
        Select(pointer, *start, false);
    if (decide != nullptr)
        decide->set_interactable(true);
}

// Gives null for an index outside the list, so callers need no range check of their own.
popups::EquipSlotRow* EquipTargetList::SelectableAt(std::int32_t index) const {
    return index >= 0 && static_cast<std::size_t>(index) < selectable_.size()
               ? selectable_[static_cast<std::size_t>(index)].get()
               : nullptr;
}

void EquipTargetList::Select(MenuCursor* pointer, const popups::EquipSlotRow& row, bool commitIfSame) {
    if (!eng::Alive(pointer))
        return;
    // Read before SetIndex overwrites it; the comparison below needs the old place to tell a
    // repeated click from a move.
    const std::int32_t previous = pointer->Index();
    // Matches by member and slot number, not by address. A row that is not in the list falls back
    // to index 0.
    const auto found = std::find_if(selectable_.begin(), selectable_.end(), [&row](const auto& slot) {
        return slot && slot->characterId == row.characterId && slot->slotNumber == row.slotNumber;
    });
    const std::int32_t index =
        found != selectable_.end() ? static_cast<std::int32_t>(found - selectable_.begin()) : 0;
    pointer->SetIndex(index);
    const popups::EquipSlotRow* selected = SelectableAt(index);
    if (EquipTargetListView* parts = view.get()) {
        // An empty slot or an unknown item id clears the description, so the text of the slot left
        // behind does not linger.
        const ContentRecord* held = selected != nullptr && selected->equippedItemId != 0
                                        ? MasterData::Instance()->Get<ContentRecord>(selected->equippedItemId)
                                        : nullptr;
        if (held != nullptr)
            UiViewUtil::SetTextByKeyFormatted(parts->descriptionLabel.get(), held->GetDetailKey());
        else
            UiExtensions::SetTextSafe(parts->descriptionLabel.get(), "");
    }
    if (selected != nullptr && selected->CursorAnchor() != nullptr)
        pointer->AttachTo(selected->CursorAnchor(), true);
    // With the cursor on 1, a click on slot 3 only moves it there, and the next click on 3
    // commits. The highlight is already right in that case, so it is not redrawn.
    if (index == previous && commitIfSame) {
        Commit();
        return;
    }
    SetRowsSelected(static_cast<std::size_t>(index));
}

// Visits every entry, so the flag is also taken off the slot selected before.
void EquipTargetList::SetRowsSelected(std::size_t index) {
    for (std::size_t i = 0; i < selectable_.size(); ++i)
        if (popups::EquipSlotRow* slot = selectable_[i].get())
            slot->SetSelected(i == index);
}

void EquipTargetList::OnRowClicked(const popups::EquipSlotRow& row) {
    Select(cursor_.get(), row, true);
}

// Plays its own sound because Commit is silent; on the other path the clicked row has already
// sounded.
void EquipTargetList::OnDecidePressed() {
    PlaySe(kDecideSound);
    Commit();
}

// The chosen values are stored before the callback runs, so the owner can read them inside it.
// Without a row they become 0, 0 and slot number 1; without a cursor, index 0 is used.
void EquipTargetList::Commit() {
    const popups::EquipSlotRow* row = SelectableAt(cursor_ ? cursor_->Index() : 0);
    chosenCharacterId_ = row != nullptr ? row->characterId : 0;
    chosenEquippedItemId_ = row != nullptr ? row->equippedItemId : 0;
    chosenSlotNumber_ = row != nullptr ? row->slotNumber : 1;
    if (decide_)
        decide_();
}

}  // namespace game
