#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/ItemRowRecord.h"

namespace eng {
class Text;
}

namespace game {
class MenuCursor;
class OwnedItem;
class RecyclingListView;
class UiComponentRef;
}  // namespace game

namespace game::owned {

// One row of the owned item list: the item's catalogue id, its name and description, the copies owned,
// whether it can be used here, and whether it is marked (the arrange mode's two rows).
struct OwnedItemRow {
    std::int32_t id = 0;
    std::string name;
    std::string description;
    std::int32_t count = 0;
    bool enabled = true;
    bool highlighted = false;
    // The second text (a kind-3 item's parameter lines), shown in place of the description in detail mode.
    std::string extraText;
    // The item's kind: 1 ordinary, 2 and 3 key items.
    std::int32_t kind = 1;
};

// The item menu's two-column list of owned items, in the player's saved order (then the rest). Modes: 0 idle,
// 1 view (no cursor), 2 select (choose an item; an item that cannot be used here refuses with sound 4),
// 3 key items (the second item list in its own order: a decide goes to the owner's decide action, and
// without one refuses with sound 4), 4 arrange
// (pick an item), 5 partner (pick the item to swap with), 6 swap (exchange the two and save the order). The
// cursor steps over the two columns with key repeat: a fresh press wraps at the ends, a held key stops there;
// page keys move ten rows and bring the new row to the top of the view. While the partner is picked the first
// cursor rests, dimmed, on its row's marker anchor. Input 4 switches the detail mode (the extra text in place
// of the description) on a row that has an extra text. Main thread only.
class OwnedItemListPanel : public eng::MonoBehaviour {
public:
    using RowAction = std::function<void(const OwnedItemRow*)>;

    static constexpr int kIdle = 0;
    static constexpr int kView = 1;
    static constexpr int kSelect = 2;
    static constexpr int kKeyItems = 3;
    static constexpr int kArrange = 4;
    static constexpr int kPartner = 5;
    static constexpr int kSwap = 6;
    // A page step: ten rows of two.
    static constexpr std::int32_t kPageStep = 20;
    static constexpr std::int32_t kMoveSound = 2;
    static constexpr std::int32_t kRefuseSound = 4;
    static constexpr std::int32_t kCancelSound = 902;
    // The scroll positions (1 top, 0 bottom) that count as the list's bottom and top for the markers.
    static constexpr float kBottomPosition = 0.0001f;
    static constexpr float kTopPosition = 0.999f;

    // The cursor steps, by direction.
    enum class Step { Up, Down, Left, Right, PageUp, PageDown };

    // Prefab settings: where the highlighted item's description goes, and the empty-list message.
    eng::Ref<eng::Text> description;
    eng::Ref<eng::Text> emptyMessage;
    // The recycling list the rows show on (each row object carries a RecordRowView), the two scroll markers,
    // and the cursors: the first on the current row, the second on the arrange mode's partner.
    eng::Ref<RecyclingListView> listView;
    eng::Ref<eng::GameObject> moreAbove;
    eng::Ref<eng::GameObject> moreBelow;
    eng::Ref<MenuCursor> firstCursor;
    eng::Ref<MenuCursor> secondCursor;
    // Where Setup makes the two cursors when the prefab places none, and the two relays that show or hide
    // them with themselves (each optional).
    eng::Ref<eng::GameObject> cursorParent;
    eng::Ref<UiComponentRef> firstCursorRelay;
    eng::Ref<UiComponentRef> secondCursorRelay;

    // The owner's callbacks: the highlighted row changed, an item was chosen (select mode), the player backed
    // out of a cursor mode.
    RowAction onSelectionChanged;
    RowAction onItemDecided;
    std::function<void()> onClosed;
    // The detail mode was switched (true: the extra text shows in place of the description).
    std::function<void(bool)> onDetailChanged;

    OwnedItemListPanel();

    // The owner's one-time set-up: the cursors made under the cursor parent (when the prefab placed none),
    // each bound to its relay, both hidden; then the idle mode.
    void Setup();
    // Lets the player drag the list (the scroll rect's vertical scrolling) or not, where the list scrolling
    // rule lets the screen switch it; otherwise the prefab's setting stays.
    void SetDragScroll(bool enabled);
    void ShowList();
    // Select mode, the cursor on the remembered row when the cursor-memory option is on (or forced).
    void StartSelect(bool forceRestore);
    // Key-item mode over the second item list, the cursor on its remembered row when the option is on.
    void ShowKeyItems();
    // Arrange mode, the cursor on the first row.
    void StartArrange();
    // Sorts the item list by a sort kind (PartyRules::SortItems) and saves the listed items' order, the ids
    // of items not listed now kept after them; the view shows the sorted rows, or the sorted-empty text.
    void SortBy(std::int32_t kind);
    // Whether an owned item of the first list is listed: not of kind 2, some stored, not all reserved.
    static bool IsListed(const OwnedItem& item);
    // Whether an owned item of the second list is listed: not of kind 2, some stored.
    static bool IsListedKeyItem(const OwnedItem& item);
    void Close();
    // Rebuilds the rows of the view and cursor modes (back to the view).
    void Refresh();
    // The owner's per-frame call: the mode's input, then the requested mode.
    void Tick();

    // The index one step takes from `index` in a two-column list of `count` entries; `fresh` is the first
    // step of a press, the only one that wraps.
    static std::int32_t StepIndex(Step step, std::int32_t index, std::int32_t count, bool fresh);
    // The player's order after a rearrangement: the ids shown, in their new order, then the ids of the
    // previous order that are not shown at the moment (items left out of the list keep their place after the
    // shown ones instead of losing it).
    static std::vector<std::int32_t> MergeOrder(const std::vector<std::int32_t>& shownIds,
                                                const std::vector<std::int32_t>& previousOrder);

    int mode() const { return modes_.CurrentKey(); }
    const std::vector<OwnedItemRow>& rows() const { return rows_; }
    std::int32_t cursorIndex() const { return cursor_; }
    std::int32_t partnerIndex() const { return partner_; }
    bool detailMode() const { return detailMode_; }
    void SetDetailMode(bool detail);
    void SetCursorIndex(std::int32_t index) { cursor_ = index; }
    // A click on the row showing the item id: on the current row it decides, on another it moves there (the
    // first row with the id; row 0 when none has it). Only in the cursor modes.
    void OnRowClicked(std::int32_t itemId);

    std::string TypeName() const override { return "owned::OwnedItemListPanel"; }

protected:
    virtual void PlaySe(std::int32_t id);
    void OnDestroy() override;

private:
    void ChangeMode(int mode);
    void BuildRows();
    void BuildKeyRows();
    void FillRows(const std::vector<std::shared_ptr<OwnedItem>>& items, std::int32_t emptyPlace);
    void EnterIdle();
    void EnterView();
    void EnterCursorMode(int mode);
    void EnterSwap();
    void HandleInput();
    void StepCursor();
    void Moved(std::int32_t index);
    void Decide();
    void ToggleDetail();
    void Cancel();
    void ShowInfo();
    void MarkRows();
    // Repaints the rows on the list view, places the cursors on their rows (scrolling a row out of view
    // into it) and updates the scroll markers.
    void BindRows();
    void PlaceCursors();
    // A page step: the active cursor hidden, the list scrolled to bring the row to its top, then the move.
    void PageTo(std::int32_t index);
    std::int32_t& ActiveIndex() { return modes_.CurrentKey() == kPartner ? partner_ : cursor_; }

    StateMachine<int> modes_;
    std::vector<OwnedItemRow> rows_;
    std::vector<ItemRowRecord> records_;
    std::vector<std::int32_t> order_;
    RepeatTimer repeatTimer_;
    std::int32_t cursor_ = 0;
    std::int32_t partner_ = 0;
    std::int32_t rememberedSelect_ = -1;
    std::int32_t rememberedKey_ = -1;
    int requestedMode_ = kIdle;
    bool restoreOnEnter_ = false;
    bool forceRestore_ = false;
    bool detailMode_ = false;
};

}  // namespace game::owned
