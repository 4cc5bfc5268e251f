#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/state/owned/OwnedCharacter.h"

namespace eng {
class GameObject;
}

namespace game {

class IdPairRecord;
class MasterRecord;
class MenuCursor;

// What the two entry list panels (EntryListPanel with EntryRow and EntryListView, SlotEntryListPanel with
// SlotEntryRow and SlotEntryListView) hold and do alike: the character and category shown, the entries with
// their selectable flags, the rows made from the row prefab and kept, the two cursors, the header button that
// decides, the callbacks to the host. Each panel builds its own list, refreshes its rows, moves its cursor
// and answers clicks and decide input in its own way. Main thread only.
template <class Row, class View>
class EntryPanelBase : public eng::MonoBehaviour {
public:
    using EntryPtr = std::shared_ptr<IdPairRecord>;
    using EntryList = OwnedCharacter::PairList;
    using Cache = OwnedCharacter::PairGroupTable;

    // The character whose entries are shown (a copy the host holds and stores back; its category cache is
    // read, extended and filled here); may be null.
    std::shared_ptr<OwnedCharacter> owner;
    // A command record; may be null.
    const MasterRecord* category = nullptr;
    eng::Ref<View> view;
    // Shown only while the list has entries.
    eng::Ref<eng::GameObject> extra;
    // The entry most recently decided.
    EntryPtr decided;
    // Index-aligned with the rows; a place may be empty.
    EntryList entries;
    eng::Ref<MenuCursor> cursor;
    eng::Ref<MenuCursor> secondCursor;
    std::vector<eng::Ref<Row>> rows;
    std::function<void(std::int32_t)> onIndexChanged;
    std::function<void(const EntryPtr&)> onDecide;
    std::function<void(const EntryPtr&)> onPointerSelect;
    // The entry at the cursor, or null.
    EntryPtr selected;
    // Ability id -> whether that entry may be decided.
    std::map<std::int32_t, bool> selectable;

    // Once before first use: the header button and caption, the view emptied, the first rows, the two
    // cursors made under the cursor parent, the cursor moved to its own index, both cursors hidden.
    void Setup();
    // The header button decides; its caption is the decide text.
    void BindHeaderButton();
    void CreateRows();
    // A row from the row prefab under the parent, its clicks going to OnRowClicked. Null, with an error line
    // naming the prefab, when the prefab has no row (a refresh tries again); NullReferenceException when the
    // prefab is not loaded.
    Row* CreateRow(eng::GameObject* parent);

    // Stores the cache as the character's category cache (when there is a character), then refreshes.
    void ReplaceCache(const Cache& cache);
    virtual void Refresh() = 0;

    virtual void MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side) = 0;
    void Select(std::int32_t index, std::int32_t side) { MoveCursor(cursor.get(), index, side); }
    void PlaceCursor(MenuCursor* target, bool scroll, std::int32_t side);
    void HighlightRow(std::int32_t index, bool on);
    void ShowCurrentHighlight(bool on);
    void MarkRow(std::int32_t index, bool on);
    void ShowCursor(bool on);
    void ShowSecondCursor(bool on);
    void HideCursors();
    void ScrollToRow(std::int32_t index, std::int32_t side);
    // The header button interactable or not, its caption in the normal or the not-selectable colour.
    void SetHeaderEnabled(bool on);

    virtual void OnRowClicked(const EntryPtr& entry) = 0;
    // The host's decide input and the header button. Nothing without a decide callback.
    void Decide() {
        if (onDecide)
            DecideSelected();
    }

protected:
    // The rows made at set-up, and the row prefab's group and key in the asset-name table.
    EntryPanelBase(std::int32_t initialRows, const char* rowGroup, const char* rowKey)
        : initialRows_(initialRows), rowGroup_(rowGroup), rowKey_(rowKey) {}

    // A new row's own set-up after its click handler is bound.
    virtual void PrepareRow(Row* /*row*/) {}
    virtual void DecideSelected() = 0;

    // The first place whose entry has the ability id; 0 when none.
    std::int32_t IndexOf(std::int32_t id) const;
    EntryPtr EntryAt(std::int32_t index) const;
    // The list with every entry of A's ability replaced by B and every entry of B's by A; empty when the two
    // entries are of one ability.
    static EntryList SwapEntries(const EntryList& list, const EntryPtr& entryA, const EntryPtr& entryB);

private:
    std::int32_t initialRows_;
    const char* rowGroup_;
    const char* rowKey_;
};

class EntryRow;
class EntryListView;
class SlotEntryRow;
class SlotEntryListView;
extern template class EntryPanelBase<EntryRow, EntryListView>;
extern template class EntryPanelBase<SlotEntryRow, SlotEntryListView>;

}  // namespace game
