#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "game/menu/party/EntryPanelBase.h"

namespace eng {
class GameObject;
}

namespace game {

class EntryListView;
class EntryRow;
class IdPairRecord;
class MasterRecord;
class MenuCursor;

// The panel a member screen embeds to let the player pick one entry of one character in one category: a
// column of rows (ten made at set-up, more as a list needs them, and kept), a cursor with its highlighted
// row, a second cursor that can mark a row, the description of the entry at the cursor, a value line and a
// header button that decides. The host hands it a character and a category, installs the callbacks and
// forwards decide input; the panel builds the list (the variant's own list, the character's cached list for
// the category, or the learn entries the category reaches), decides which entries may be decided, and
// reports cursor moves, decisions and pointer selections. The host's controller drives it; it keeps no state
// machine. Main thread only.
class EntryListPanel : public EntryPanelBase<EntryRow, EntryListView> {
public:
    // The rows made at set-up, and where the row prefab's name is found in the asset-name table.
    static constexpr std::int32_t kInitialRows = 10;
    static constexpr const char* kRowGroup = "ui_list";
    static constexpr const char* kRowKey = "EntryRow";
    // The evaluation mode of a list being built.
    static constexpr std::int32_t kBuildMode = 1;

    EntryListPanel() : EntryPanelBase(kInitialRows, kRowGroup, kRowKey) {}

    // Builds the entries and their selectable flags for the character and category, then refreshes.
    void SetData(std::shared_ptr<OwnedCharacter> character, const MasterRecord* record);
    // The character's cached list of the category; null without a character. KeyNotFoundException naming
    // the category when the cache holds no list of it.
    const EntryList* GetCachedEntries() const;
    // Rows, cursor and the empty state drawn anew. KeyNotFoundException naming the ability id of an entry
    // that has no selectable flag (only a change of the entries made behind the panel's back gives one).
    void Refresh() override;

    // Moves the cursor to the index: placed at its row and scrolled in by the side (0 worked out, 1 and 2 at
    // either end), the row highlighted, the description and value line updated, the selected entry taken,
    // and the index reported.
    void MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) override;
    // The cursor to the first place that holds an entry; hidden when no place does.
    void SelectFirst();
    void SelectFirstEntry() { SelectFirst(); }
    void UpdateDescription(std::int32_t index);
    void UpdateValueText(std::int32_t index);

    // A row's click: another row moves the cursor there (sound 2); the selected row decides when its entry
    // may be decided and is refused (sound 4) when not; the pointer-select callback follows in every case.
    void OnRowClicked(const EntryPtr& entry) override;
    // The header's look by the selected entry's flag, when it has one.
    void UpdateHeaderState();
    void SetCursorActive(bool on);
    void SetViewActive(bool on);

    // The character's lists of the category had entry A and entry B changed places: the list with every
    // entry of A's ability replaced by B and every entry of B's by A, evaluated for the character in the
    // mode. Two entries of one ability give the evaluation an empty list.
    static Cache EvaluateSwap(std::int32_t mode, std::int32_t ownerId, const MasterRecord* record,
                              const EntryList& list, const EntryPtr& entryA, const EntryPtr& entryB);

    std::string TypeName() const override { return "EntryListPanel"; }

protected:
    // Decides the selected entry when it may be decided, refuses it (sound 4) when not or when there is none.
    void DecideSelected() override;

private:
    void ShowEmptyState();
};

}  // namespace game
