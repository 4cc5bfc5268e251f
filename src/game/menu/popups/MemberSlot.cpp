/*
 * Builds a slot's two choice rows, fills them from a stored record and the master tables, and
 * passes row clicks to the owner. Setup has to come first, because the setters skip rows that do
 * not exist yet. Rows are reached either by position or by kind, and the two views agree only
 * because position 0 is created as kind 2 and position 1 as kind 1. A missing view or prefab
 * throws while the rows are made, whereas missing master data only leaves the slot with less to
 * show.
 */
#include "game/menu/popups/MemberSlot.h"

#include <utility>

#include <fmt/format.h>

#include "engine/assets/PrefabCatalog.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RawImage.h"
#include "game/core/LiveRefList.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/AssetPathTable.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/menu/items/MemberCardPage.h"
#include "game/menu/popups/MemberSlotView.h"
#include "game/menu/popups/SlotChoiceRow.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/NameMapTable.h"
#include "game/system/messages/FixedText.h"
#include "game/system/messages/MessageTable.h"

namespace game {

// Row 0 gets the Yes key and row 1 the No key by default; SetRowTexts reads the array at each
// Setup, so changed keys take effect there.
MemberSlot::MemberSlot() : rowKeys{MessageKeys::Yes, MessageKeys::No} {}

void MemberSlot::Setup(std::int32_t slotIndex, ChoiceAction callback) {
    if (MemberSlotView* slotView = view.get())
        slotView->Restart();
    // A repeated Setup keeps the rows it already has and renews only their second labels, the
    // action and the index.
    if (rows.size() < 2)
        CreateRows();
    SetRowTexts();
    onChoice = std::move(callback);
    index = slotIndex;
}

void MemberSlot::CreateRows() {
    // The order fixes which row is which: kind 2 lands at position 0 and kind 1 at position 1.
    // SetRecord and ShowKind address rows by these positions, so reordering the entries would swap
    // the name and the text.
    const std::array<SlotChoiceEntry, 2> entries{SlotChoiceEntry(2, ""), SlotChoiceEntry(1, "")};
    MemberSlotView* slotView = view.get();
    if (slotView == nullptr)
        throw eng::InvalidOperationException("MemberSlot: the slot has no view");
    const auto clicked = [this](std::int32_t kind) { OnRowClicked(kind); };
    if (slotView->placedRows.empty()) {
        // A null row is stored too, so a failed first copy does not shift the kind 1 row to
        // position 0.
        for (const SlotChoiceEntry& entry : entries)
            rows.emplace_back(CreateRow(entry));
        return;
    }
    // Placed rows beyond the second are ignored: with three placed, only 0 and 1 are set up.
    if (slotView->placedRows.size() < entries.size())
        throw eng::InvalidOperationException("MemberSlot: the view places fewer than two rows");
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SlotChoiceRow* row = slotView->placedRows[i].get();
        if (row == nullptr)
            throw eng::InvalidOperationException(fmt::format("MemberSlot: placed row {} is missing", i));
        row->Setup(entries[i], clicked);
        rows.emplace_back(row);
    }
}

eng::GameObject* MemberSlot::CopyPrefab(const char* group, const char* key, eng::GameObject* parent) {
    const std::string name = NameMapTable::Instance().GetName<eng::GameObject>(group, key);
    // No loader, no name for the key and no asset under the name all end in the exception below.
    const eng::GameObject* prefab = AssetLoader::HasInstance() && !name.empty()
                                        ? AssetLoader::Instance()->GetByName<eng::GameObject>(group, name)
                                        : nullptr;
    if (prefab == nullptr)
        throw eng::NullReferenceException(fmt::format("the prefab {}/{} is not loaded", group, key));
    // The parent is dereferenced unchecked, so it must not be null; callers fall back to their own
    // object when their parent setting is not alive.
    return eng::PrefabCatalog::Instantiate(prefab, parent->transform());
}

SlotChoiceRow* MemberSlot::CreateRow(const SlotChoiceEntry& entry) {
    eng::GameObject* parent = eng::Alive(rowParent.get()) ? rowParent.get() : gameObject();
    auto* row = CopyPrefab(kRowGroup, kRowKey, parent)->GetComponent<SlotChoiceRow>();
    if (row != nullptr)
        row->Setup(entry, [this](std::int32_t kind) { OnRowClicked(kind); });
    return row;
}

void MemberSlot::SetRowTexts() {
    for (std::size_t i = 0; i < rowKeys.size(); ++i)
        if (SlotChoiceRow* row = Row(i))
            row->SetSecondText(FixedText::Get(rowKeys[i]));
}

void MemberSlot::SetRecord(const owned::PairMemberData& stored) {
    record_ = stored;
    const MasterData* master = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const CharacterRecord* character = master != nullptr ? master->Get<CharacterRecord>(stored.id) : nullptr;
    // Follows stored.id to its character record, then that record's int column 6 to the linked
    // record, whose string 0 is the name's message key. A non-null character implies a non-null
    // master, so one check covers both.
    const Table23Record* linked =
        character != nullptr ? master->Get<Table23Record>(character->GetInt06()) : nullptr;
    // The ids come from the user data: one the tables lack shows the record's text alone, with no name and
    // no picture, rather than stopping the screen.
    if (linked == nullptr) {
        // Row 1 and the picture are cleared because they may still show the previous record.
        SetRow1Text("");
        SetRow0Text(stored.text);
        if (MemberSlotView* slotView = view.get(); slotView != nullptr && slotView->picture)
            slotView->picture->set_texture(nullptr);
        return;
    }
    const std::string& key = linked->GetString0();
    // Without a message table the key itself is shown in place of the name.
    SetRow1Text(MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : key);
    const std::string group =
        AssetPathTable::IsBuilt() ? AssetPathTable::GetName(stored.id, character->GetInt06(), 0) : "";
    const eng::Sprite* sprite = items::MemberCard::FindFace(group, owned::MemberPairPanel::kPortraitName);
    SetRow0Text(stored.text);
    if (MemberSlotView* slotView = view.get(); slotView != nullptr && sprite != nullptr)
        slotView->SetSprite(sprite);
}

void MemberSlot::SetRow0Text(const std::string& value) {
    // Kept even when row 0 is missing, so text() returns the last value set rather than what is on
    // screen.
    text_ = value;
    if (SlotChoiceRow* row = Row(0))
        row->SetText(value);
}

void MemberSlot::SetRow1Text(const std::string& value) {
    if (SlotChoiceRow* row = Row(1))
        row->SetText(value);
}

void MemberSlot::ShowKind(std::int32_t kind) {
    if (kind != 1 && kind != 2)
        return;
    if (SlotChoiceRow* row = Row(0))
        row->SetActive(kind == 2);
    if (SlotChoiceRow* row = Row(1))
        row->SetActive(kind == 1);
}

void MemberSlot::SetKind1RowActive(bool active) {
    // Searches by the row's entry instead of its position, so it does not depend on the row order.
    if (SlotChoiceRow* row = FirstOfKind(1))
        row->SetActive(active);
}

void MemberSlot::SetKind2Marked(bool marked) {
    if (SlotChoiceRow* row = FirstOfKind(2))
        row->SetMarked(marked);
}

void MemberSlot::SetRowsActive(bool active) {
    for (const eng::Ref<SlotChoiceRow>& row : rows)
        if (eng::Alive(row.get()))
            row->SetActive(active);
}

void MemberSlot::SetPictureVisible(bool visible) {
    if (MemberSlotView* slotView = view.get())
        slotView->SetPictureVisible(visible);
}

void MemberSlot::SetVisible(bool visible) {
    gameObject()->SetActive(visible);
}

void MemberSlot::OnRowClicked(std::int32_t kind) {
    if (onChoice) {
        // The call goes through a copy because the owner may replace onChoice during it, for
        // instance by calling Setup again, which would destroy the function while it runs. A click
        // on row 0 of slot 3 reports (2, 3).
        const ChoiceAction action = onChoice;
        action(kind, index);
    }
}

SlotChoiceRow* MemberSlot::Row(std::size_t position) const {
    // The range is checked on the unsigned value before it is narrowed to the list's 32-bit
    // position.
    return position < rows.size() ? LiveRefList::At(rows, static_cast<std::int32_t>(position)) : nullptr;
}

SlotChoiceRow* MemberSlot::FirstOfKind(std::int32_t kind) const {
    return LiveRefList::First(rows, [kind](const SlotChoiceRow& row) { return row.entry().kind == kind; });
}

}  // namespace game
