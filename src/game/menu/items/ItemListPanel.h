#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Button;
class CanvasGroup;
class GameObject;
class RectTransform;
class Text;
}  // namespace eng

namespace game {
class LabeledButton;
class MenuCursor;
class OwnedItem;
class RecyclingListView;
}  // namespace game

namespace game::items {

class ItemListRow;

// The item page's list of owned items: which owned items are listed, their rows in the player's stored order,
// the cursor remembered per list state (clamped to the rows), and the swap of two entries that stores the new
// order. Its states: 0 idle, 1 the use list, 2 the key items, 3 and 4 the arrange mode's first and second
// pick, 5 the swap, whose two rows slide out, change places and slide back in. Rows are ItemListRows of a
// recycling list view; a click on the cursor row decides it, on another row moves the cursor there. Main
// thread only.
class ItemListPanel : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kUnlistedState = 2;
    // The list state whose remembered cursor names the described row.
    static constexpr std::int32_t kUseListState = 1;
    // The sort options of the item screen's bar.
    static constexpr std::int32_t kSortByName = 3;
    static constexpr std::int32_t kSortByKind = 4;
    static constexpr std::int32_t kSortByCount = 5;
    static constexpr std::int32_t kSortByReading = 6;

    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kKeyItemState = 2;
    static constexpr std::int32_t kArrangeFirst = 3;
    static constexpr std::int32_t kArrangeSecond = 4;
    static constexpr std::int32_t kSwapping = 5;
    static constexpr std::int32_t kMoveSe = 2;
    static constexpr std::int32_t kRefusedSe = 4;
    // The part key of the rows a view without rows is given.
    static constexpr const char* kRowKey = "ItemListRow";

    // Prefab settings.
    eng::Ref<eng::Text> description;
    eng::Ref<RecyclingListView> listView;
    // The two cursors (the second marks the swap target); made under cursorParent when the prefab has none.
    eng::Ref<MenuCursor> cursor;
    eng::Ref<MenuCursor> secondCursor;
    eng::Ref<eng::GameObject> cursorParent;
    // The text shown while the list is empty, the button that decides the cursor row, and the toggle between
    // a row's description and its extra text with the arrow that turns while the extra text shows.
    eng::Ref<eng::Text> caption;
    eng::Ref<LabeledButton> firstButton;
    eng::Ref<eng::Button> toggle;
    eng::Ref<eng::GameObject> arrow;
    // The two layout rects whose lower edges move for the arrange layout, the content part with the two
    // parents it moves between and the companion shown only in the normal parent, and the group faded out
    // while the cursor row waits to be placed.
    eng::Ref<eng::RectTransform> listRect;
    eng::Ref<eng::RectTransform> secondRect;
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::GameObject> normalParent;
    eng::Ref<eng::GameObject> arrangeParent;
    eng::Ref<eng::GameObject> companion;
    eng::Ref<eng::CanvasGroup> fadeGroup;

    // Runs with a decided row's record.
    std::function<void(const ItemRowRecord&)> onDecided;
    // Run by InvokeCompletion while the opened list holds rows. An empty list only takes the cancel, so it
    // completes nothing; the callback itself stays set for the next list that has rows.
    std::function<void()> onCompleted;

    // Listed: state not 2, count not 0 and not all of it in use.
    static std::vector<std::shared_ptr<OwnedItem>> Filter(
        const std::vector<std::shared_ptr<OwnedItem>>& items);
    // The index within the rows: past the end the final row, never below 0.
    static std::int32_t ClampCursor(std::int32_t index, std::size_t rowCount);

    // The states, both cursors (hidden), the buttons' handlers and the idle state.
    void Initialize();
    // Both cursors, made under cursorParent when the prefab has none; both hidden.
    void CreateCursors();
    // The decide button's handler, and the toggle's (its earlier handlers dropped first).
    void BindButtons();
    // Fills the list of the state (the use list, the key items or the arrange mode's first pick) from the
    // user data: both cursors hidden, the rows in the stored order, the order arrow, the cursor row's
    // description, the rows bound and marked, the cursor clamped to the rows (0 on an empty list). An empty
    // list shows its caption and no description and takes no row clicks: only the page's cancel works.
    void Open(std::int32_t state);
    // The current list state again over the rows it has: the order arrow, the rows and their marks, the row
    // handlers, the main cursor shown on its row and the second cursor hidden on the same row.
    void Reopen();
    // The main cursor's row loses its selection mark and row clicks stop.
    void ClearSelectionMark();
    // Each cursor shows exactly while the row of its index is placed and active.
    void SyncCursorVisibility();
    // Both cursors hidden and the row and cancel handlers dropped; the next frame the callback gets the main
    // and the second cursor's indices (FinishRoutine).
    void Finish(std::function<void(std::int32_t, std::int32_t)> callback);
    eng::Routine FinishRoutine(std::function<void(std::int32_t, std::int32_t)> callback,
                               std::int32_t mainIndex, std::int32_t second);
    // Runs onCompleted when it is set and the list last opened (or opened again) holds rows.
    void InvokeCompletion();
    // The second cursor to the row (the move sound).
    void MoveSecondCursor(std::int32_t index);
    // The second cursor's row becomes the main cursor's and the arrange mode goes back to its first pick.
    void ConfirmPosition();
    void SetPhaseDone() { requestedState_ = kArrangeFirst; }
    static ItemRowRecord CopyRecord(const ItemRowRecord& record) { return record; }
    // Opens the use list; keepCursor keeps the remembered row even with cursor memory off.
    void OpenUseList(bool keepCursor);
    void OpenKeyItems();
    // Opens the arrange mode on the first row.
    void OpenArrange();
    // The cursor shown on row 0, remembered for the current state.
    void ResetCursor();
    // The lower-left offsets of both layout rects: (0, -96) in the arrange layout, else (0, 16) and (0, 20).
    void SetArrangeLayout(bool arrange);
    void SetContentParent(bool arrange);
    void SetFirstButtonVisible(bool on);
    void Update() override;
    void RequestState(std::int32_t state) { requestedState_ = state; }
    std::int32_t state() const { return states_.CurrentKey(); }
    // A back request: false when the page should handle it (the arrange mode's first pick, and every state
    // without a cancel of its own); the second pick goes back to the first.
    bool Cancel();
    // A click on the row at the index, as the current state handles it (nothing on an empty list).
    void ClickRow(std::int32_t index);
    std::int32_t cursorIndex() const { return cursorIndex_; }
    std::int32_t secondIndex() const { return secondIndex_; }
    // The placed row showing the entry at the index, or null.
    ItemListRow* RowAt(std::int32_t index) const;

    // The ordinary owned items in the order of a sort option: 3 and 6 by name, 4 by kind, 5 by count (most
    // first); ties, and any other option, keep the list's own order.
    static std::vector<std::shared_ptr<OwnedItem>> SortedItems(std::int32_t option);
    // Stores the listed items in the option's order as the player's order (in the user data too) and
    // rebuilds the rows.
    void SortBy(std::int32_t option);

    // Rebuilds the rows of the ordinary items from the user data and its stored order.
    void BuildUseList();
    // Exchanges the two rows, stores the rows' ids as the player's order and keeps it in the user data.
    void SwapEntries(std::size_t first, std::size_t second);
    // The remembered cursor of the state, clamped to the rows (0 when none is remembered).
    std::int32_t RestoreCursor(std::int32_t state) const;
    void StoreCursor(std::int32_t state, std::int32_t index) { remembered_[state] = index; }
    // A text of the page's own in the description area; the next automatic description leaves it.
    void SetDescription(const std::string& text);
    // The cursor row's description again (its extra text when it has one and extra texts are shown).
    void RefreshDescription();
    void SetShowExtraText(bool on) { showExtraText_ = on; }
    bool showExtraText() const { return showExtraText_; }
    // The toggle's click, the order switch: the cursor row's extra text or description in turn (sound 2), the
    // rows filled again and the arrow turned to match.
    void ToggleOrder();
    // The toggle part's interactable state: on exactly while the cursor row has an extra text.
    void SetToggleEnabled(bool enabled);
    bool descriptionLocked() const { return descriptionLocked_; }

    const std::vector<ItemRowRecord>& rows() const { return rows_; }
    const std::vector<std::int32_t>& storedOrder() const { return order_; }

    std::string TypeName() const override { return "ItemListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);

private:
    std::vector<ItemRowRecord> rows_;
    std::vector<std::int32_t> order_;
    void EnterIdle();
    void SetRowHandlers(std::int32_t state);
    void EnterSecond();
    void EnterSwap();
    eng::Routine SwapRoutine(std::int32_t first, std::int32_t second);
    // A frame on, the use list's cursor row placed by then: the faded group shows again.
    eng::Routine FadeInRoutine();
    void BindRows();
    void FillRow(std::int32_t index, eng::GameObject* rowObject);
    void MoveCursor(std::int32_t index);
    void DecideRow(std::int32_t index);
    void ShowCursors();
    void ShowRowDescription(std::int32_t index);
    // The caption, the first button and the toggle for the rows and the cursor row.
    void UpdateParts(std::int32_t emptyPlace);
    bool RowHasExtraText(std::int32_t index) const;

    std::map<std::int32_t, std::int32_t> remembered_;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kIdle;
    std::int32_t cursorIndex_ = 0;
    std::int32_t secondIndex_ = 0;
    bool restorePending_ = false;
    bool initialized_ = false;
    bool keepCursor_ = false;
    std::function<void(std::int32_t)> rowClick_;
    std::function<void()> cancel_;
    eng::Coroutine swap_;
    bool showExtraText_ = false;
    bool descriptionLocked_ = false;
    // Set by Open and Reopen: the list holds rows, so InvokeCompletion may run onCompleted.
    bool completionArmed_ = false;
};

}  // namespace game::items
