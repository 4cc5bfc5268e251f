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
class SlotEntryListPanel : public eng::MonoBehaviour {
public:
    using EntryPtr = std::shared_ptr<IdPairRecord>;
    using EntryList = OwnedCharacter::PairList;
    using Cache = OwnedCharacter::PairGroupTable;

    static constexpr std::int32_t kInitialRows = 50;
    static constexpr const char* kRowGroup = "ui_list";
    static constexpr const char* kRowKey = "SlotEntryRow";
    static constexpr std::int32_t kBuildMode = 1;
    // The category that lists the formation's own entries and appends the entries in progress, and the two
    // categories whose value line shows.
    static constexpr std::int32_t kProgressCategory = 7;
    static constexpr std::int32_t kValueCategoryA = 7;
    static constexpr std::int32_t kValueCategoryB = 17;

    std::shared_ptr<OwnedCharacter> owner;
    const MasterRecord* category = nullptr;
    eng::Ref<SlotEntryListView> view;
    eng::Ref<eng::GameObject> extra;
    EntryPtr decided;
    EntryList entries;
    eng::Ref<MenuCursor> cursor;
    eng::Ref<MenuCursor> secondCursor;
    std::vector<eng::Ref<SlotEntryRow>> rows;
    std::function<void(std::int32_t)> onIndexChanged;
    std::function<void(const EntryPtr&)> onDecide;
    std::function<void(const EntryPtr&)> onPointerSelect;
    EntryPtr selected;
    // Ability id -> whether that entry may be decided; an id without a flag may not.
    std::map<std::int32_t, bool> selectable;

    // Once before first use: the header, the view's empty state, fifty rows, the two cursors, the cursor
    // moved to its own index, both cursors hidden.
    void Setup();
    void BindHeaderButton();
    void CreateRows();
    // A row from the row prefab under the parent, its value parts hidden, its clicks going to OnRowClicked.
    // Null, with an error line naming the prefab, when the prefab has no row (Refresh tries again);
    // NullReferenceException when the prefab is not loaded.
    SlotEntryRow* CreateRow(eng::GameObject* parent);

    void SetData(std::shared_ptr<OwnedCharacter> character, const MasterRecord* record);
    void ReplaceCache(const Cache& cache);
    // The character's cached list of the category; null without a character or without such a list.
    EntryList* GetCachedEntries() const;
    void Refresh();

    void MoveCursor(MenuCursor* target, std::int32_t index, std::int32_t side);
    void Select(std::int32_t index, std::int32_t side) { MoveCursor(cursor.get(), index, side); }
    void PlaceCursor(MenuCursor* target, bool scroll, std::int32_t side);
    void HighlightRow(std::int32_t index, bool on);
    void ShowCurrentHighlight(bool on);
    void MarkRow(std::int32_t index, bool on);
    void ShowCursor(bool on);
    void ShowSecondCursor(bool on);
    void HideCursors();
    // The cursor hidden while no place holds an entry, shown otherwise.
    void UpdateCursorVisibility();
    void ScrollToRow(std::int32_t index, std::int32_t side);
    void SetHeaderEnabled(bool on);
    void UpdateDescription(std::int32_t index);
    void UpdateValueText(std::int32_t index);

    // A row's click. With a pointer-select callback: an entry not complete is refused (sound 4), a complete
    // one takes the cursor and is reported. Otherwise another row takes the cursor (sound 2) and the
    // selected row decides or is refused.
    void OnRowClicked(const EntryPtr& entry);
    // The host's decide input and the header button.
    void Decide();

    static Cache EvaluateSwap(std::int32_t ownerId, const MasterRecord* record, const EntryList& list,
                              const EntryPtr& entryA, const EntryPtr& entryB, std::int32_t mode);

    std::string TypeName() const override { return "SlotEntryListPanel"; }

private:
    std::int32_t IndexOf(std::int32_t id) const;
    EntryPtr EntryAt(std::int32_t index) const;
    void DecideSelected();
    bool ListsDescriptions() const;
};

}  // namespace game
