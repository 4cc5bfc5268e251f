/*
 * Runs a two-column item list as a set of modes: idle, plain view, select, key items, arrange,
 * partner and swap. Entering the view or a cursor mode rebuilds rows_ and the parallel records_
 * and binds them to the recycling view. Tick drives the current mode, whose input moves the active
 * index and reports to the owner through callbacks. Handlers that want another mode set
 * requestedMode_, which Tick applies once they have returned.
 */
#include "game/menu/owned/OwnedItemListPanel.h"

#include <algorithm>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ListScrollRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ContentRecord.h"
#include "game/menu/lists/ScrollMarkers.h"
#include "game/menu/owned/RecordRowView.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game::owned {

namespace {
bool OwnedItemListPanelPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool OwnedItemListPanelHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
std::string Text(const std::string& key) {
    return MessageTable::HasInstance() && !key.empty() ? MessageTable::Instance()->Get(key, true)
                                                       : std::string();
}
// The entry kind of items that are not listed.
constexpr std::int32_t kUnlistedKind = 2;
// The input that switches the detail mode, by position.
constexpr int kDetailInputSlot = 4;
// Only rows of this kind get an extra text, so they are the only ones the detail mode can change.
constexpr std::int32_t kExtraTextKind = 3;
bool OwnedItemListPanelHasText(const std::string& text) {
    return text.find_first_not_of(" \t\r\n") != std::string::npos;
}
// The modes that show a cursor on the rows.
bool IsCursorMode(int mode) {
    return mode == OwnedItemListPanel::kSelect || mode == OwnedItemListPanel::kKeyItems ||
           mode == OwnedItemListPanel::kArrange || mode == OwnedItemListPanel::kPartner;
}
}  // namespace

// Idle, view and swap have no update handler, so keys do nothing in them. The handlers capture
// this, which is why OnDestroy drops them.
OwnedItemListPanel::OwnedItemListPanel() {
    modes_.AddState(kIdle, [this] { EnterIdle(); });
    modes_.AddState(kView, [this] { EnterView(); });
    modes_.AddState(
        kSelect, [this] { EnterCursorMode(kSelect); }, [this] { HandleInput(); });
    modes_.AddState(
        kKeyItems, [this] { EnterCursorMode(kKeyItems); }, [this] { HandleInput(); });
    modes_.AddState(
        kArrange, [this] { EnterCursorMode(kArrange); }, [this] { HandleInput(); });
    modes_.AddState(
        kPartner, [this] { EnterCursorMode(kPartner); }, [this] { HandleInput(); });
    modes_.AddState(kSwap, [this] { EnterSwap(); });
}

void OwnedItemListPanel::OnDestroy() {
    modes_.ClearStates();
}

void OwnedItemListPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// Can run again: an existing cursor is kept, and without cursorParent none is made. It ends with
// both cursors hidden and the idle mode requested.
void OwnedItemListPanel::Setup() {
    eng::GameObject* parent = cursorParent.get();
    if (!firstCursor && parent != nullptr)
        firstCursor = MenuCursor::Create(parent, false);
    if (!secondCursor && parent != nullptr)
        secondCursor = MenuCursor::Create(parent, false);
    const auto bind = [](UiComponentRef* relay, MenuCursor* cursor) {
        if (relay == nullptr || cursor == nullptr)
            return;
        relay->Bind(cursor->gameObject());
        relay->visibilityAction = [ref = eng::Ref<MenuCursor>(cursor)](bool shown) {
            UiExtensions::SetComponentActive(ref.get(), shown);
        };
    };
    bind(firstCursorRelay.get(), firstCursor.get());
    bind(secondCursorRelay.get(), secondCursor.get());
    UiExtensions::SetComponentActive(firstCursor.get(), false);
    UiExtensions::SetComponentActive(secondCursor.get(), false);
    ChangeMode(kIdle);
}

void OwnedItemListPanel::SetDragScroll(bool enabled) {
    if (!ServiceHub::Instance().GetSideHook<ListScrollRule>().MaySwitch())
        return;
    if (RecyclingListView* view = listView.get(); view != nullptr && view->scrollRect)
        view->scrollRect->vertical = enabled;
}

// The request is stored before the switch, because Tick would otherwise go back to the older one.
// This order also lets an entry handler such as EnterSwap replace it with its own next mode.
void OwnedItemListPanel::ChangeMode(int mode) {
    requestedMode_ = mode;
    modes_.ChangeState(mode);
}

void OwnedItemListPanel::ShowList() {
    restoreOnEnter_ = false;
    ChangeMode(kView);
}

// Lets the next entry put the cursor on the remembered row, with forceRestore even when cursor
// memory is off. EnterCursorMode uses up both flags.
void OwnedItemListPanel::StartSelect(bool forceRestore) {
    forceRestore_ = forceRestore;
    restoreOnEnter_ = true;
    ChangeMode(kSelect);
}

void OwnedItemListPanel::ShowKeyItems() {
    restoreOnEnter_ = true;
    ChangeMode(kKeyItems);
}

// Arranging starts on the first row. With restoreOnEnter_ off, coming back from the partner or
// swap mode keeps cursor_ instead of resetting it.
void OwnedItemListPanel::StartArrange() {
    cursor_ = 0;
    restoreOnEnter_ = false;
    ChangeMode(kArrange);
}

void OwnedItemListPanel::Close() {
    ChangeMode(kIdle);
}

void OwnedItemListPanel::Refresh() {
    if (modes_.CurrentKey() != kSwap)
        ShowList();
}

// Switching after the update keeps a handler from being replaced while it runs. Deciding on a
// partner enters kSwap in that tick; its entry requests kArrange, which the next tick enters.
void OwnedItemListPanel::Tick() {
    modes_.Update();
    if (modes_.CurrentKey() != requestedMode_)
        modes_.ChangeState(requestedMode_);
}

// An item whose whole count is pending is left out: 3 owned with 3 pending is not listed, while 3
// with 1 pending is, and its row still carries 3.
bool OwnedItemListPanel::IsListed(const OwnedItem& item) {
    return IsListedKeyItem(item) && item.GetCount() != item.GetPendingCount();
}

bool OwnedItemListPanel::IsListedKeyItem(const OwnedItem& item) {
    return item.GetKind() != kUnlistedKind && item.GetCount() != 0;
}

// Fills records_ and rows_ in one pass, so an index means the same item in both, as BindRows
// requires. An item without a record keeps its row with empty name and description. Pointers to
// earlier rows are invalid after this.
void OwnedItemListPanel::FillRows(const std::vector<std::shared_ptr<OwnedItem>>& items,
                                  std::int32_t emptyPlace) {
    rows_.clear();
    records_.clear();
    for (const auto& item : items) {
        records_.push_back(ItemRowRecord::FromItem(item.get(), item->GetCount()));
        const ContentRecord* record = item->GetItemRecord();
        rows_.push_back(
            {item->GetId(), record ? Text(record->GetNameKey()) : std::string(),
             record ? Text(record->GetDetailKey()) : std::string(), item->GetCount(),
             PartyRules::IsUsableInField(item.get()), false,
             item->GetKind() == kExtraTextKind ? PartyRules::BuildEntryDescription(*item) : std::string(),
             item->GetKind()});
    }
    UiExtensions::SetComponentActive(emptyMessage.get(), rows_.empty());
    if (rows_.empty())
        UiExtensions::SetTextSafe(emptyMessage.get(), Text(MessageKeys::At(emptyPlace)));
    BindRows();
}

// Binds positions rather than rows, so the callback reads the lists as they are when it runs.
// Changes to highlight or usability reach the screen only through this call.
void OwnedItemListPanel::BindRows() {
    if (RecyclingListView* view = listView.get()) {
        std::vector<std::int32_t> indices(rows_.size());
        for (std::size_t i = 0; i < indices.size(); ++i)
            indices[i] = static_cast<std::int32_t>(i);
        ListViewBinder::Bind<std::int32_t>(
            view, indices, [this](const std::int32_t& index, eng::GameObject* row) {
                auto* rowView = row != nullptr ? row->GetComponent<RecordRowView>() : nullptr;
                const auto at = static_cast<std::size_t>(index);
                // The lists may have shrunk since the binding; EnterIdle empties rows_ without
                // binding again.
                if (rowView == nullptr || at >= rows_.size() || at >= records_.size())
                    return;
                rowView->ResetView();
                rowView->SetRecord(records_[at], true);
                // A usable row takes its highlight; an unusable one is painted unselected first, so the grey
                // of SetEnabled is what stays (a forced SetSelected repaints the texts).
                if (rows_[at].enabled) {
                    rowView->SetEnabled(true);
                    rowView->SetSelected(rows_[at].highlighted, true);
                } else {
                    rowView->SetSelected(false, true);
                    rowView->SetEnabled(false);
                }
                rowView->SetValue(rows_[at].id);
                rowView->click.onClick = [this](std::int32_t id) { OnRowClicked(id); };
            });
    }
    PlaceCursors();
}

// Outside the cursor modes both cursors end up hidden. In partner mode the first cursor is dimmed
// on the row picked first, and the second marks the candidate.
void OwnedItemListPanel::PlaceCursors() {
    const int current = modes_.CurrentKey();
    const bool cursorMode = IsCursorMode(current);
    RecyclingListView* view = listView.get();
    const auto place = [this, view, cursorMode](MenuCursor* cursor, std::int32_t index, bool wanted,
                                                bool parked) {
        if (cursor == nullptr)
            return;
        if (cursor->IsDimmed() != parked)
            cursor->SetDimmed(parked);
        eng::GameObject* row = nullptr;
        if (view != nullptr && wanted && cursorMode && index >= 0 &&
            index < static_cast<std::int32_t>(rows_.size())) {
            row = view->GetRowById(index);
            // A row out of view (or not placed yet) is scrolled in first.
            const std::int32_t side = row != nullptr ? view->GetRowVisibility(row) : 1;
            // Side 0 needs no scrolling, and a row without an object counts as side 1. Scrolling
            // can give the index another row object, so it is looked up again.
            if (side != 0) {
                view->ScrollToIndex(index, side == 2 ? 2 : 0);
                row = view->GetRowById(index);
            }
            // A parked cursor rests on its row's marker anchor, and stays where it is when the row has none.
            if (auto* rowView = row != nullptr ? row->GetComponent<RecordRowView>() : nullptr)
                if (eng::GameObject* anchor =
                        parked ? rowView->GetMarkerAnchor() : rowView->GetCursorAnchor();
                    anchor != nullptr && cursor->constraint)
                    cursor->Follow(anchor);
        }
        UiExtensions::SetComponentActive(cursor, row != nullptr && row->activeInHierarchy());
    };
    place(firstCursor.get(), cursor_, true, current == kPartner);
    place(secondCursor.get(), partner_, current == kPartner, false);
    if (view != nullptr && !rows_.empty())
        lists::ScrollMarkers::Update(view, moreAbove.get(), moreBelow.get(), kBottomPosition, kTopPosition);
    else
        lists::ScrollMarkers::Hide(moreAbove.get(), moreBelow.get());
}

// A click on the row under the active cursor decides; on another row it only moves the cursor
// there.
void OwnedItemListPanel::OnRowClicked(std::int32_t itemId) {
    if (!IsCursorMode(modes_.CurrentKey()))
        return;
    std::int32_t index = 0;
    for (std::size_t i = 0; i < rows_.size(); ++i)
        if (rows_[i].id == itemId) {
            index = static_cast<std::int32_t>(i);
            break;
        }
    if (index == ActiveIndex())
        Decide();
    else
        Moved(index);
}

void OwnedItemListPanel::BuildRows() {
    order_ = UserDataManager::Instance().GetTrackedIds();
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr && IsListed(*item))
            items.push_back(item);
    // The saved order first (ids no longer owned are skipped), then the rest in item order.
    std::stable_sort(items.begin(), items.end(), [this](const auto& a, const auto& b) {
        // An id missing from the order ranks behind all that are in it, and the stable sort keeps
        // such items as they came. With order 7, 3 and items 3, 4, 7 the ranks are 1, 2, 0, giving
        // 7, 3, 4.
        const auto rank = [this](std::int32_t id) {
            const auto at = std::find(order_.begin(), order_.end(), id);
            return at == order_.end() ? order_.size() : static_cast<std::size_t>(at - order_.begin());
        };
        return rank(a->GetId()) < rank(b->GetId());
    });
    FillRows(items, MessageKeys::ItemListEmpty);
}

void OwnedItemListPanel::BuildKeyRows() {
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const auto& item : UserDataManager::Instance().GetItemsB())
        if (item != nullptr && IsListedKeyItem(*item))
            items.push_back(item);
    FillRows(items, MessageKeys::KeyItemListEmpty);
}

// The sorted ids go to the front of the tracked order, and tracked ids not shown follow them. The
// mode does not change.
void OwnedItemListPanel::SortBy(std::int32_t kind) {
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const auto& item : PartyRules::SortItems(kind))
        if (item != nullptr && IsListed(*item))
            items.push_back(item);
    std::vector<std::int32_t> shown;
    for (const auto& item : items)
        shown.push_back(item->GetId());
    order_ = MergeOrder(shown, UserDataManager::Instance().GetTrackedIds());
    PartyRules::SetTrackedIds(order_);
    FillRows(items, MessageKeys::SortedListEmpty);
    // The sorted list shows from its top, without markers until a cursor mode shows it again.
    if (RecyclingListView* view = listView.get())
        view->SmoothScrollToTop();
    lists::ScrollMarkers::Hide(moreAbove.get(), moreBelow.get());
}

void OwnedItemListPanel::EnterIdle() {
    rows_.clear();
    if (RecyclingListView* view = listView.get())
        view->SmoothScrollToTop();
    UiExtensions::SetComponentActive(firstCursor.get(), false);
    UiExtensions::SetComponentActive(secondCursor.get(), false);
    lists::ScrollMarkers::Hide(moreAbove.get(), moreBelow.get());
}

void OwnedItemListPanel::EnterView() {
    // Building the rows updates the markers through PlaceCursors, so they must be hidden
    // afterwards.
    BuildRows();
    // The view mode has no cursor and no markers.
    lists::ScrollMarkers::Hide(moreAbove.get(), moreBelow.get());
}

// The rows come first because the clamp below needs their new count. The binding inside the build
// checks the index range, so an old cursor_ past the end is only hidden until MarkRows binds
// again.
void OwnedItemListPanel::EnterCursorMode(int mode) {
    if (mode == kKeyItems)
        BuildKeyRows();
    else
        BuildRows();
    const auto count = static_cast<std::int32_t>(rows_.size());
    // The partner starts on the row picked first, and cursor_ keeps marking that pick.
    if (mode == kPartner) {
        partner_ = cursor_;
        MarkRows();
        return;
    }
    if (restoreOnEnter_) {
        // The configuration or the caller must ask for the remembered row; otherwise, or when it
        // is negative, the cursor starts at 0.
        const bool memory = ConfigManager::Instance().IsCursorMemoryOn() || forceRestore_;
        const std::int32_t remembered = mode == kKeyItems ? rememberedKey_ : rememberedSelect_;
        cursor_ = memory && remembered >= 0 ? remembered : 0;
        restoreOnEnter_ = false;
        forceRestore_ = false;
    }
    // The list may be shorter than before: index 7 with 5 rows becomes 4. An empty list gives 0,
    // and the owner is then told null.
    if (cursor_ >= count)
        cursor_ = std::max(count - 1, 0);
    MarkRows();
    if (mode == kSelect || mode == kKeyItems)
        ShowInfo();
    // The pointer leads into rows_ and holds only until the rows are filled again, so an owner
    // must copy what it keeps.
    if (onSelectionChanged)
        onSelectionChanged(cursor_ < count ? &rows_[static_cast<std::size_t>(cursor_)] : nullptr);
}

// Exchanges the two picked rows, stores the new id order and moves cursor_ along. With ids 4, 8,
// 9, cursor 0 and partner 2, the order becomes 9, 8, 4 and the cursor is at 2, still on item 4.
// records_ is not swapped, since nothing is bound here and kArrange fills both lists again.
void OwnedItemListPanel::EnterSwap() {
    const auto count = static_cast<std::int32_t>(rows_.size());
    if (cursor_ < count && partner_ < count)
        std::swap(rows_[static_cast<std::size_t>(cursor_)], rows_[static_cast<std::size_t>(partner_)]);
    std::vector<std::int32_t> shown;
    for (const OwnedItemRow& row : rows_)
        shown.push_back(row.id);
    const std::vector<std::int32_t> order = MergeOrder(shown, UserDataManager::Instance().GetTrackedIds());
    PartyRules::SetTrackedIds(order);
    cursor_ = partner_;
    requestedMode_ = kArrange;
}

// Shown ids lead, then each earlier id not among them, in its old order and once only. Shown 5, 3
// with previous 3, 9, 5, 9, 7 gives 5, 3, 9, 7. Without the second part, items hidden from the
// list would drop out of the order.
std::vector<std::int32_t> OwnedItemListPanel::MergeOrder(const std::vector<std::int32_t>& shownIds,
                                                         const std::vector<std::int32_t>& previousOrder) {
    std::vector<std::int32_t> order = shownIds;
    for (const std::int32_t id : previousOrder)
        if (std::find(shownIds.begin(), shownIds.end(), id) == shownIds.end() &&
            std::find(order.begin(), order.end(), id) == order.end())
            order.push_back(id);
    return order;
}

// Each highlight is worked out anew from the indices, so none is left over from an earlier
// position. Partner mode lights both the first pick and the candidate.
void OwnedItemListPanel::MarkRows() {
    const int current = modes_.CurrentKey();
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const auto index = static_cast<std::int32_t>(i);
        rows_[i].highlighted = index == cursor_ || (current == kPartner && index == partner_);
    }
    BindRows();
}

void OwnedItemListPanel::ShowInfo() {
    const auto count = static_cast<std::int32_t>(rows_.size());
    if (cursor_ >= count) {
        UiExtensions::SetTextSafe(description.get(), "");
        return;
    }
    const OwnedItemRow& row = rows_[static_cast<std::size_t>(cursor_)];
    UiExtensions::SetTextSafe(description.get(), detailMode_ && OwnedItemListPanelHasText(row.extraText)
                                                     ? row.extraText
                                                     : row.description);
}

// Tells the owner even when the value is unchanged, and does not repaint the description;
// ToggleDetail does that with ShowInfo.
void OwnedItemListPanel::SetDetailMode(bool detail) {
    detailMode_ = detail;
    if (onDetailChanged)
        onDetailChanged(detail);
}

void OwnedItemListPanel::ToggleDetail() {
    const int current = modes_.CurrentKey();
    const std::int32_t index = ActiveIndex();
    if (current == kKeyItems || index < 0 || index >= static_cast<std::int32_t>(rows_.size()))
        return;
    // A row without an extra text keeps the mode and plays nothing; the select mode shows its description.
    if (!OwnedItemListPanelHasText(rows_[static_cast<std::size_t>(index)].extraText)) {
        if (current == kSelect) {
            const bool detail = detailMode_;
            detailMode_ = false;
            ShowInfo();
            detailMode_ = detail;
        }
        return;
    }
    PlaySe(kMoveSound);
    SetDetailMode(!detailMode_);
    ShowInfo();
}

// The cursor step comes before the decide test, so both can count in one tick. Decide, detail and
// cancel exclude one another in that order, while the wheel is read whatever was pressed.
void OwnedItemListPanel::HandleInput() {
    const bool fresh =
        OwnedItemListPanelPressed(InputAction::Up) || OwnedItemListPanelPressed(InputAction::Down) ||
        OwnedItemListPanelPressed(InputAction::Left) || OwnedItemListPanelPressed(InputAction::Right) ||
        OwnedItemListPanelPressed(InputAction::PageUp) || OwnedItemListPanelPressed(InputAction::PageDown);
    repeatTimer_.TickMenu(fresh, [this] { StepCursor(); });
    if (OwnedItemListPanelPressed(InputAction::Decide))
        Decide();
    else if (OwnedItemListPanelPressed(InputAction::FromSlot(kDetailInputSlot)))
        ToggleDetail();
    else if (OwnedItemListPanelPressed(InputAction::Cancel))
        Cancel();
    if (RecyclingListView* view = listView.get())
        WheelScroller::ScrollByWheelVertical(view->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

// Entries run row by row, so the column is index % 2 and a vertical step is 2. Only a fresh step
// wraps at an edge; a held key stops there, and page steps do not wrap. For an index within the
// list the result is within it too.
std::int32_t OwnedItemListPanel::StepIndex(Step step, std::int32_t index, std::int32_t count, bool fresh) {
    if (count <= 0)
        return 0;
    switch (step) {
        case Step::Up:
            if (index >= 2)
                return index - 2;
            if (!fresh)
                return index;
            // Wraps to the lowest entry of the same column: with 5 entries, 0 goes to 4 and 1 goes
            // to 3.
            return std::max((count - 1) % 2 == index % 2 ? count - 1 : count - 2, 0);
        case Step::Down:
            if (index + 2 < count)
                return index + 2;
            // With 6 entries, a fresh step down from 4 gives 0 and from 5 gives 1. With 5 entries,
            // 3 goes to 4, fresh or held.
            if (index % 2 == 0)
                return fresh ? 0 : index;
            if (index == count - 1)
                return fresh ? 1 : index;
            // The final row holds one entry, in the first column.
            return count - 1;
        case Step::Left:
            if (index - 1 >= 0)
                return index - 1;
            return fresh ? count - 1 : 0;
        case Step::Right:
            if (index + 1 < count)
                return index + 1;
            return fresh ? 0 : count - 1;
        case Step::PageUp: {
            const std::int32_t to = std::max(index - kPageStep, 0);
            // Keeps a second-column index in its column instead of landing on 0. From index 1 the
            // result is 1 again, which StepCursor treats as no move.
            return to == 0 && to != index && index % 2 == 1 ? 1 : to;
        }
        case Step::PageDown: {
            const std::int32_t to = std::min(index + kPageStep, count - 1);
            // From the first column onto the final entry of an even list: back into the first column.
            return to != index && index % 2 == 0 && count % 2 == 0 && to == count - 1 ? count - 2 : to;
        }
    }
    return index;
}

// Runs for repeats as well as new presses, so it reads held keys. One direction is taken per step,
// in the order tested, and a timer shrink of zero counts as fresh.
void OwnedItemListPanel::StepCursor() {
    const auto count = static_cast<std::int32_t>(rows_.size());
    if (count == 0)
        return;
    const bool fresh = repeatTimer_.shrink() == 0.0f;
    std::int32_t& index = ActiveIndex();
    Step step;
    if (OwnedItemListPanelHeld(InputAction::Up))
        step = Step::Up;
    else if (OwnedItemListPanelHeld(InputAction::Down))
        step = Step::Down;
    else if (OwnedItemListPanelHeld(InputAction::Left))
        step = Step::Left;
    else if (OwnedItemListPanelHeld(InputAction::Right))
        step = Step::Right;
    else if (OwnedItemListPanelHeld(InputAction::PageUp))
        step = Step::PageUp;
    else if (OwnedItemListPanelHeld(InputAction::PageDown))
        step = Step::PageDown;
    else
        return;
    const std::int32_t to = StepIndex(step, index, count, fresh);
    // A page step that stays put is silent; the other steps sound at an edge too.
    if (step == Step::PageUp || step == Step::PageDown) {
        if (to != index)
            PageTo(to);
        return;
    }
    Moved(to);
}

// Hides the active cursor first, so it is not seen on its old row while the list scrolls. Without
// a view, or on an inactive panel, the move is made directly and no coroutine is started.
void OwnedItemListPanel::PageTo(std::int32_t index) {
    UiExtensions::SetComponentActive(modes_.CurrentKey() == kPartner ? secondCursor.get() : firstCursor.get(),
                                     false);
    RecyclingListView* view = listView.get();
    if (view == nullptr || !isActiveAndEnabled()) {
        Moved(index);
        return;
    }
    // The row comes to the top of the view first; the move then places (and shows) the cursor on it.
    StartCoroutine([](eng::Ref<OwnedItemListPanel> self, eng::Ref<RecyclingListView> list,
                      std::int32_t to) -> eng::Routine {
        // Panel and list come in as parameters because the coroutine frame keeps those, while
        // captures would be lost with the temporary lambda. Each Ref is tested in case its object
        // is gone.
        if (list)
            list->ScrollToIndex(to, 0);
        if (self)
            self->Moved(to);
        co_yield nullptr;
    }(eng::Ref<OwnedItemListPanel>(this), eng::Ref<RecyclingListView>(view), index));
}

// Key steps, paging and clicks on another row all end here. ActiveIndex gives a reference, so the
// assignment changes the index itself. Only the select and key item modes remember the row and
// refresh the description.
void OwnedItemListPanel::Moved(std::int32_t index) {
    PlaySe(kMoveSound);
    ActiveIndex() = index;
    const int current = modes_.CurrentKey();
    if (current == kSelect)
        rememberedSelect_ = index;
    if (current == kKeyItems)
        rememberedKey_ = index;
    MarkRows();
    if (current == kSelect || current == kKeyItems)
        ShowInfo();
    const auto count = static_cast<std::int32_t>(rows_.size());
    if (onSelectionChanged)
        onSelectionChanged(index < count ? &rows_[static_cast<std::size_t>(index)] : nullptr);
}

// Arrange and partner only request the next mode, which Tick then enters. An accepted item plays
// no sound here, and an unusable one is refused without calling the owner.
void OwnedItemListPanel::Decide() {
    const int current = modes_.CurrentKey();
    const std::int32_t index = ActiveIndex();
    if (index < 0 || index >= static_cast<std::int32_t>(rows_.size()))
        return;
    if (current == kSelect) {
        const OwnedItemRow& row = rows_[static_cast<std::size_t>(index)];
        if (!row.enabled) {
            PlaySe(kRefuseSound);
            return;
        }
        if (onItemDecided)
            onItemDecided(&row);
    } else if (current == kKeyItems) {
        // Key items are shown by the owner; without a decide action they are only browsed.
        if (onItemDecided)
            onItemDecided(&rows_[static_cast<std::size_t>(index)]);
        else
            PlaySe(kRefuseSound);
    } else if (current == kArrange) {
        PlaySe(kMoveSound);
        requestedMode_ = kPartner;
    } else if (current == kPartner) {
        PlaySe(kMoveSound);
        requestedMode_ = kSwap;
    }
}

// In partner mode this only takes back the first pick; cursor_ is unchanged, so arranging resumes
// on that row. Elsewhere the highlights are dropped from rows_ without binding and the owner is
// told, but the mode is not changed here.
void OwnedItemListPanel::Cancel() {
    PlaySe(kCancelSound);
    if (modes_.CurrentKey() == kPartner) {
        requestedMode_ = kArrange;
        return;
    }
    for (OwnedItemRow& row : rows_)
        row.highlighted = false;
    if (onClosed)
        onClosed();
}

}  // namespace game::owned
