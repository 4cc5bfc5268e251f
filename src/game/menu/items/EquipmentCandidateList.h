#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class GameObject;
class Text;
}  // namespace eng

namespace game {
class LabeledButton;
class MenuCursor;
class OwnedCharacter;
class RecyclingListView;
}  // namespace game

namespace game::items {

class ItemListRow;

// The middle page of the equipment screen: for the member and slot, the slot's empty entry first and then
// every owned piece with a free copy that fits the slot, as rows of a recycling list view (a view without
// rows gets its pool from the part key kRowKey); the current entry carries the selected look, its row is
// scrolled into view a frame after it changes and the cursor follows it; a click or the decide button
// decides an entry with the equip rules' sounds and reports it to the owner (confirmed when it was already
// current). Entries name their item by its id. Main thread only.
class EquipmentCandidateList : public eng::MonoBehaviour {
public:
    using DecidedAction = std::function<void(const ItemRowRecord* entry, bool confirmed)>;

    static constexpr const char* kRowKey = "ItemListRow";
    static constexpr std::int32_t kDecideSe = 2;
    static constexpr std::int32_t kRefusedSe = 4;
    static constexpr std::int32_t kUnavailableState = 2;

    // Prefab settings.
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::Text> slotCaption;
    eng::Ref<eng::Text> classNote;
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<LabeledButton> decideButton;

    DecidedAction onDecided;

    void Init();
    // The entries of the member and slot bound to the rows, the first available one current.
    void Refresh(std::int32_t memberIndex, bool resetScroll, std::int32_t slot);
    // The current entry's row selected (at once).
    void SelectCurrent();
    // The entries of the slot: none without a character; the slot's empty entry first.
    std::vector<ItemRowRecord> BuildEntries(std::int32_t slot);
    void SetCurrentEntry(const ItemRowRecord& entry);
    // Decides the entry: the equipped item (sound 4, still reported), a member whose equipment may not
    // change (sound 4, not reported), a blocked hand pair (sound 4, nothing), else sound 2 and reported.
    void Decide(const ItemRowRecord& entry);
    void OnDecideClicked();
    bool IsBlockedPair(const ItemRowRecord& entry);
    // The selected look on the row at the index only (nothing outside the entries), the row scrolled into
    // view (placed first when it has no row yet) and the cursor following it.
    void FocusRow(std::int32_t index);
    // The cursor shows or hides with the page's focus.
    void OnFocusChanged(bool focused);

    // Scrolls the list so that the row shows: mode 0 asks the view where the row lies (inside: nothing), 1
    // puts the index at the top, 2 at the bottom; other modes do nothing.
    static void ScrollIntoView(RecyclingListView* view, std::int32_t index, eng::GameObject* row,
                               std::int32_t mode);
    // Waits a frame, then shows the page's cursor.
    static eng::Routine ShowCursorNextFrame(eng::Ref<EquipmentCandidateList> page);
    // Waits a frame, then runs the action (when set).
    static eng::Routine RunNextFrame(std::function<void()> action);

    const std::vector<ItemRowRecord>& entries() const { return entries_; }
    const std::optional<ItemRowRecord>& currentEntry() const { return current_; }
    std::int32_t cursorIndex() const { return cursorIndex_; }
    // The row showing the entry at the index, or null while it is not placed.
    ItemListRow* RowAt(std::int32_t index) const;
    MenuCursor* cursor() const { return cursor_.get(); }
    bool decideEnabled() const { return decideEnabled_; }

    std::string TypeName() const override { return "items::EquipmentCandidateList"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::shared_ptr<OwnedCharacter> Character();
    // The master id of the item in the character's slot; 0 when the slot holds none.
    std::int32_t EquippedId(const OwnedCharacter& character) const;
    bool Locked(const OwnedCharacter& character) const;
    void EnsureRows();
    void Bind(const std::vector<ItemRowRecord>& entries);
    void FillRow(const ItemRowRecord& entry, eng::GameObject* rowObject, std::int32_t equipped, bool locked);
    void UpdateCursorVisibility();
    void SetDecideEnabled(bool enabled);

    std::vector<ItemRowRecord> entries_;
    bool cursorCheckPending_ = false;
    std::optional<ItemRowRecord> current_;
    eng::Ref<MenuCursor> cursor_;
    eng::Coroutine focusRoutine_;
    std::int32_t memberIndex_ = 0;
    std::int32_t slot_ = 1;
    std::int32_t cursorIndex_ = 0;
    bool decideEnabled_ = true;
};

}  // namespace game::items
