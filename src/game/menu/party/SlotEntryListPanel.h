#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/menu/party/EntryPanelBase.h"

namespace eng {
class GameObject;
}

namespace game {

class IdPairRecord;
class MasterRecord;
class MenuCursor;
class SlotEntryListView;
class SlotEntryRow;

// The slot panel of the member category screen: lets the player choose one entry of one character for one
// category (slot). The sister of EntryListPanel with the same parts and cursor behaviour, but its list is
// built and filtered by the entries' stored counts: an entry is complete when its count equals the value an
// entry must reach (RecordValueRule::GetMinimumValue), in progress while its count is above 0 and below it.
// Fifty rows are made at set-up and more as a list needs them (kept); the value line shows only for
// categories 7 and 17. The host's controller drives it; it keeps no state machine. Main thread only.
class SlotEntryListPanel : public EntryPanelBase<SlotEntryRow, SlotEntryListView> {
public:
    static constexpr std::int32_t kInitialRows = 50;
    static constexpr const char* kRowGroup = "ui_list";
    static constexpr const char* kRowKey = "SlotEntryRow";
    static constexpr std::int32_t kBuildMode = 1;
    // The category that lists the formation's own entries and appends the entries in progress, and the two
    // categories whose value line shows.
    static constexpr std::int32_t kProgressCategory = 7;
    static constexpr std::int32_t kValueCategoryA = 7;
    static constexpr std::int32_t kValueCategoryB = 17;

    SlotEntryListPanel() : EntryPanelBase(kInitialRows, kRowGroup, kRowKey) {}

    void SetData(std::shared_ptr<OwnedCharacter> character, const MasterRecord* record);
    // The character's cached list of the category; null without a character or without such a list.
    EntryList* GetCachedEntries() const;
    void Refresh() override;

    void MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) override;
    // The cursor hidden while no place holds an entry, shown otherwise.
    void UpdateCursorVisibility();
    void UpdateDescription(std::int32_t index);
    void UpdateValueText(std::int32_t index);

    // A row's click. With a pointer-select callback: an entry not complete is refused (sound 4), a complete
    // one takes the cursor and is reported. Otherwise another row takes the cursor (sound 2) and the
    // selected row decides or is refused.
    void OnRowClicked(const EntryPtr& entry) override;

    static Cache EvaluateSwap(std::int32_t ownerId, const MasterRecord* record, const EntryList& list,
                              const EntryPtr& entryA, const EntryPtr& entryB, std::int32_t mode);

    std::string TypeName() const override { return "SlotEntryListPanel"; }

protected:
    // A new row starts with its value parts hidden.
    void PrepareRow(SlotEntryRow* row) override;
    // An entry without a flag may not be decided.
    void DecideSelected() override;

private:
    bool ListsDescriptions() const;
};

}  // namespace game
