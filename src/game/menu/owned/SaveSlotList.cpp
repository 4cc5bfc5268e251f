#include "game/menu/owned/SaveSlotList.h"

#include "game/core/UiExtensions.h"
#include "game/menu/items/SaveSlotList.h"
#include "game/state/save/SaveManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game::owned {

namespace {
void Run(const SaveSlotList::Action& action) {
    if (action) {
        const SaveSlotList::Action copy = action;
        copy();
    }
}
}  // namespace

void SaveSlotList::MarkCursorRow(bool chosen) {
    cursorMarked_ = chosen;
}

void SaveSlotList::Open(bool open, bool resetCursor) {
    open_ = open;
    if (resetCursor)
        cursorRow_ = 0;
}

void SaveSlotList::Refresh() {
    const SaveManager& saves = SaveManager::Instance();
    std::vector<SaveSlotRecord> records = saves.GetSlots();
    if (mode_ == 1) {
        records.push_back(saves.GetSpecialRecordA());
        records.push_back(saves.GetSpecialRecordB());
    }
    for (std::size_t row = 0; row < rows_.size() && row < records.size(); ++row)
        rows_[row] = records[row];
}

void SaveSlotList::Reset(std::int32_t mode) {
    mode_ = mode;
    const std::size_t count = mode == 1 ? 22 : 20;
    rows_.assign(count, SaveSlotRecord{});
    for (std::size_t row = 0; row < count; ++row)
        rows_[row].slotId = static_cast<std::int32_t>(row) + 1;
    chosen_.reset();
    cursorRow_ = 0;
    UiExtensions::SetObjectActive(frame.get(), true);
}

int SaveSlotList::SaveSelected(bool flag) {
    const std::int32_t slot = chosen_ ? chosen_->slotId : 0;
    const int result = game::SaveSlotList::SaveCounted(slot, flag);
    if (result == 1)
        for (const SaveSlotRecord& record : SaveManager::Instance().GetSlots())
            if (record.slotId == slot)
                chosen_ = record;
    return result;
}

void SaveSlotList::ShowCursor(bool shown) {
    cursorShown_ = shown;
}

void SaveSlotList::UpdateInput() {
    if (!open_ || rows_.empty() || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    const auto count = static_cast<std::int32_t>(rows_.size());
    if (input.IsInput(InputAction::Up))
        cursorRow_ = (cursorRow_ + count - 1) % count;
    else if (input.IsInput(InputAction::Down))
        cursorRow_ = (cursorRow_ + 1) % count;
    if (input.IsInput(InputAction::Decide))
        Choose(cursorRow_);
    else if (input.IsInput(InputAction::Cancel))
        Back();
}

void SaveSlotList::Choose(std::int32_t row) {
    if (row < 0 || row >= static_cast<std::int32_t>(rows_.size()))
        return;
    cursorRow_ = row;
    chosen_ = rows_[static_cast<std::size_t>(row)];
    Run(onSelect);
}

void SaveSlotList::Back() {
    Run(onBack);
}

void SaveSlotList::SelectMostRecent() {
    const std::optional<SaveSlotRecord> latest =
        SaveManager::Instance().GetLatestSlot(mode_ != 1, mode_ != 1);
    if (!latest)
        return;
    for (std::size_t row = 0; row < rows_.size(); ++row)
        if (rows_[row].slotId == latest->slotId)
            cursorRow_ = static_cast<std::int32_t>(row);
}

const SaveSlotRecord* SaveSlotList::SelectedRecord() const {
    if (cursorRow_ < 0 || static_cast<std::size_t>(cursorRow_) >= rows_.size())
        return nullptr;
    return &rows_[static_cast<std::size_t>(cursorRow_)];
}

eng::Routine SaveSlotList::LoadRoutine(std::int32_t slot, std::function<void(bool)> done) {
    // The save manager restores all of a slot or nothing, so the running data needs no copy of its own here:
    // a slot that does not read leaves it untouched. Whatever happens, the caller hears once.
    bool called = false;
    bool restored = false;
    co_yield SaveManager::Instance().LoadGame(slot, [&](bool ok) {
        called = true;
        restored = ok;
    });
    if (done)
        done(called && restored);
}

}  // namespace game::owned
