#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/owned/OwnedCharacter.h"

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
class EntryListPanel : public eng::MonoBehaviour {
public:
    using EntryPtr = std::shared_ptr<IdPairRecord>;
    using EntryList = OwnedCharacter::PairList;
    using Cache = OwnedCharacter::PairGroupTable;

    // The rows made at set-up, and where the row prefab's name is found in the asset-name table.
    static constexpr std::int32_t kInitialRows = 10;
    static constexpr const char* kRowGroup = "ui_list";
    static constexpr const char* kRowKey = "EntryRow";
    // The evaluation mode of a list being built.
    static constexpr std::int32_t kBuildMode = 1;

    // The character whose entries are shown (a copy the host holds and stores back; its category cache is
    // read, extended and filled here); may be null.
    std::shared_ptr<OwnedCharacter> owner;
    // A command record; may be null.
    const MasterRecord* category = nullptr;
    eng::Ref<EntryListView> view;
    // Shown only while the list has entries.
    eng::Ref<eng::GameObject> extra;
    // The entry most recently decided.
    EntryPtr decided;
    // Index-aligned with the rows; a place may be empty.
    EntryList entries;
    eng::Ref<MenuCursor> cursor;
    eng::Ref<MenuCursor> secondCursor;
    std::vector<eng::Ref<EntryRow>> rows;
    std::function<void(std::int32_t)> onIndexChanged;
    std::function<void(const EntryPtr&)> onDecide;
    std::function<void(const EntryPtr&)> onPointerSelect;
    // The entry at the cursor, or null.
    EntryPtr selected;
    // Ability id -> whether that entry may be decided.
    std::map<std::int32_t, bool> selectable;

    // Once before first use: the header button and caption, the view emptied, ten rows, the two cursors made
    // under the cursor parent, the cursor moved to its own index, both cursors hidden.
    void Setup();
    // The header button decides; its caption is the decide text.
    void BindHeaderButton();
    void CreateRows();
    // A row from the row prefab under the parent, its clicks going to OnRowClicked. Null, with an error line
    // naming the prefab, when the prefab has no row; NullReferenceException when the prefab is not loaded.
    EntryRow* CreateRow(eng::GameObject* parent);

    // Builds the entries and their selectable flags for the character and category, then refreshes.
    void SetData(std::shared_ptr<OwnedCharacter> character, const MasterRecord* record);
    // Stores the cache as the character's category cache (when there is a character), then refreshes.
    void ReplaceCache(const Cache& cache);
    // The character's cached list of the category; null without a character. KeyNotFoundException naming
    // the category when the cache holds no list of it.
    const EntryList* GetCachedEntries() const;
    // Rows, cursor and the empty state drawn anew. KeyNotFoundException naming the ability id of an entry
    // that has no selectable flag (only a change of the entries made behind the panel's back gives one).
    void Refresh();

    // Moves the cursor to the index: placed at its row and scrolled in by the side (0 worked out, 1 and 2 at
    // either end), the row highlighted, the description and value line updated, the selected entry taken,
    // and the index reported.
    void MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side);
    void Select(std::int32_t index, std::int32_t side) { MoveCursor(cursor.get(), index, side); }
    // The cursor to the first place that holds an entry; hidden when no place does.
    void SelectFirst();
    void SelectFirstEntry() { SelectFirst(); }
    void PlaceCursor(MenuCursor* target, bool scroll, std::int32_t side);
    void HighlightRow(std::int32_t index, bool on);
    void ShowCurrentHighlight(bool on);
    void MarkRow(std::int32_t index, bool on);
    void ShowCursor(bool on);
    void ShowSecondCursor(bool on);
    void ScrollToRow(std::int32_t index, std::int32_t side);
    void UpdateDescription(std::int32_t index);
    void UpdateValueText(std::int32_t index);

    // A row's click: another row moves the cursor there (sound 2); the selected row decides when its entry
    // may be decided and is refused (sound 4) when not; the pointer-select callback follows in every case.
    void OnRowClicked(const EntryPtr& entry);
    // The host's decide input and the header button: decides the selected entry when it may be decided,
    // refuses it (sound 4) when not. Nothing without a decide callback.
    void Decide();
    // The header's look by the selected entry's flag, when it has one.
    void UpdateHeaderState();
    // The header button interactable or not, its caption in the normal or the not-selectable colour.
    void SetHeaderEnabled(bool on);
    void HideCursors();
    void SetCursorActive(bool on);
    void SetViewActive(bool on);

    // The character's lists of the category had entry A and entry B changed places: the list with every
    // entry of A's ability replaced by B and every entry of B's by A, evaluated for the character in the
    // mode. Two entries of one ability give the evaluation an empty list.
    static Cache EvaluateSwap(std::int32_t mode, std::int32_t ownerId, const MasterRecord* record,
                              const EntryList& list, const EntryPtr& entryA, const EntryPtr& entryB);

    std::string TypeName() const override { return "EntryListPanel"; }

private:
    // The first place whose entry has the ability id; 0 when none.
    std::int32_t IndexOf(std::int32_t id) const;
    EntryPtr EntryAt(std::int32_t index) const;
    void ShowEmptyState();
    void DecideSelected();
};

}  // namespace game
