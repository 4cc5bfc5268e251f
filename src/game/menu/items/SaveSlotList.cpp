#include "game/menu/items/SaveSlotList.h"

#include "engine/core/GameObject.h"
#include "game/core/UiExtensions.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

void SaveSlotList::Rebuild() {
    rows_.clear();
    for (const SaveSlotRecord& record : SaveManager::Instance().GetSlots())
        rows_.push_back(record);
    if (chosen_) {
        const std::int32_t row = RowOfSlot(chosen_->slotId);
        if (row >= 0)
            chosen_ = rows_[static_cast<std::size_t>(row)];
    }
}

void SaveSlotList::Reset(std::int32_t mode) {
    mode_ = mode;
    rows_.clear();
    chosen_.reset();
    cursorRow_ = 0;
    selectedRow_ = -1;
    UiExtensions::SetObjectActive(upArrow.get(), false);
    UiExtensions::SetObjectActive(downArrow.get(), false);
}

int SaveSlotList::SaveSelected(bool flag) {
    const std::int32_t slot = chosen_ ? chosen_->slotId : 0;
    const int result = SaveCounted(slot, flag);
    if (result != 1)
        return result;
    for (const SaveSlotRecord& record : SaveManager::Instance().GetSlots())
        if (record.slotId == slot)
            chosen_ = record;
    if (const std::int32_t row = RowOfSlot(slot); row >= 0)
        rows_[static_cast<std::size_t>(row)] = *chosen_;
    return result;
}

int SaveSlotList::SaveCounted(std::int32_t slot, bool flag) {
    if (slot == 0)
        return 0;
    UserDataManager& user = UserDataManager::Instance();
    const std::int32_t count = user.GetSaveCount();
    user.SetSaveCount(count + 1);
    int result = 0;
    try {
        result = SaveManager::Instance().SaveToSlot(slot, nullptr, flag);
    } catch (...) {
        user.SetSaveCount(count);
        throw;
    }
    if (result != 1)
        user.SetSaveCount(count);
    return result;
}

void SaveSlotList::SelectDefault(bool /*refreshText*/) {
    if (rows_.empty())
        return;
    const SaveSlotRecord& target = chosen_ && IsOccupied(*chosen_) ? *chosen_ : rows_.front();
    SelectSlotOf(target);
}

void SaveSlotList::SelectSlotOf(const SaveSlotRecord& record) {
    const std::int32_t row = RowOfSlot(record.slotId);
    if (row < 0)
        return;
    selectedRow_ = row;
    cursorRow_ = row;
    if (cursor)
        cursor->SetIndex(row);
}

void SaveSlotList::ShowCursor(bool shown) {
    cursorShown_ = shown;
    if (cursor)
        UiExtensions::SetComponentActive(cursor.get(), shown);
}

void SaveSlotList::UpdateScrollArrows() {
    if (!scrollRect)
        return;
    const float position = scrollRect->verticalNormalizedPosition();
    // From 1 is the top; within 0.0001 of 0 the bottom.
    UiExtensions::SetObjectActive(upArrow.get(), position < 1.0f);
    UiExtensions::SetObjectActive(downArrow.get(), position > 0.0001f);
}

void SaveSlotList::Choose(std::int32_t row) {
    if (row < 0 || row >= static_cast<std::int32_t>(rows_.size()))
        return;
    chosen_ = rows_[static_cast<std::size_t>(row)];
    cursorRow_ = row;
    if (onChoice) {
        const ChoiceAction action = onChoice;
        action(row);
    }
}

std::int32_t SaveSlotList::RowOfSlot(std::int32_t slot) const {
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].slotId == slot)
            return static_cast<std::int32_t>(row);
    return -1;
}

}  // namespace game
