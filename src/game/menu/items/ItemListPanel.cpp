/*
 * Runs the item list as a small state machine: idle, use list, key items, first and second arrange
 * pick, and swapping. The Open methods change state directly, while clicks, cancel and the swap
 * only set requestedState_, which Update applies after the machine's own update. Open rebuilds
 * rows_ from the user data, places cursorIndex_ and installs the click handler that fits the
 * state. BindRows then paints the pooled rows from rows_ and the two indices. Initialize must come
 * first, as it registers the states; order_ holds the id order behind the use list.
 */
#include "game/menu/items/ItemListPanel.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiColorTable.h"
#include "game/core/UiExtensions.h"
#include "game/menu/items/ItemListRow.h"
#include "game/menu/items/MenuPartMaker.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/FixedText.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/LabeledButton.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"

namespace game::items {

std::vector<std::shared_ptr<OwnedItem>> ItemListPanel::Filter(
    const std::vector<std::shared_ptr<OwnedItem>>& items) {
    std::vector<std::shared_ptr<OwnedItem>> listed;
    for (const auto& item : items)
        if (item != nullptr && item->GetMark() != kUnlistedState && item->GetCount() != 0 &&
            item->GetCount() != item->CountIdListEntries())
            listed.push_back(item);
    return listed;
}

std::int32_t ItemListPanel::ClampCursor(std::int32_t index, std::size_t rowCount) {
    // With 5 rows, index 7 becomes 4 and -2 becomes 0. With no rows the upper bound is -1 and the
    // outer max still gives 0, so a result of 0 does not prove that row 0 exists.
    return std::max(0, std::min(index, static_cast<std::int32_t>(rowCount) - 1));
}

void ItemListPanel::BuildUseList() {
    order_ = UserDataManager::Instance().GetTrackedIds();
    rows_ = ItemRowRecord::FromItemsOrdered(Filter(UserDataManager::Instance().GetItemsA()), order_);
}

std::vector<std::shared_ptr<OwnedItem>> ItemListPanel::SortedItems(std::int32_t option) {
    std::vector<std::shared_ptr<OwnedItem>> items;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr)
            items.push_back(item);
    const auto nameOf = [](const std::shared_ptr<OwnedItem>& item) {
        return ItemRowRecord::FromItem(item.get(), item->GetCount()).name;
    };
    switch (option) {
        case kSortByName:
        case kSortByReading: {
            // The names are built once per item before sorting, so the comparisons do not make a
            // row record each time. Only the names are compared, and items with equal names keep
            // their order.
            std::vector<std::pair<std::string, std::shared_ptr<OwnedItem>>> named;
            for (const auto& item : items)
                named.emplace_back(nameOf(item), item);
            std::stable_sort(named.begin(), named.end(),
                             [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < named.size(); ++i)
                items[i] = named[i].second;
            break;
        }
        case kSortByKind:
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a->GetKind() < b->GetKind(); });
            break;
        case kSortByCount:
            // Largest count first: counts 2, 5, 2 become 5, 2, 2, with the two equal items in
            // their earlier order.
            std::stable_sort(items.begin(), items.end(),
                             [](const auto& a, const auto& b) { return a->GetCount() > b->GetCount(); });
            break;
        default:
            break;
    }
    return items;
}

// Rewrites the stored order and rows_ but does not repaint the list; Open or Reopen binds the new
// rows.
void ItemListPanel::SortBy(std::int32_t option) {
    order_.clear();
    for (const auto& item : SortedItems(option))
        if (item->GetMark() != kUnlistedState && item->GetCount() != 0)
            order_.push_back(item->GetId());
    PartyRules::SetTrackedIds(order_);
    rows_ = ItemRowRecord::FromItemsOrdered(Filter(UserDataManager::Instance().GetItemsA()), order_);
    if (order_.empty()) {
        UiExtensions::SetTextSafe(caption.get(), FixedText::Get(MessageKeys::SortedListEmpty));
        UiExtensions::SetComponentActive(caption.get(), true);
    }
}

// Switches between the description and the extra text of the rows; the order of the list is not
// changed.
void ItemListPanel::ToggleOrder() {
    showExtraText_ = !showExtraText_;
    PlaySe(kMoveSe);
    // During the second arrange pick the description belongs to the second cursor, so its row is
    // the one refreshed.
    const std::int32_t index = states_.CurrentKey() == kArrangeSecond ? secondIndex_ : cursorIndex_;
    BindRows();
    ShowRowDescription(index);
    if (arrow)
        arrow->transform()->SetLocalRotation(
            eng::Quaternion::Euler(0.0f, 0.0f, showExtraText_ && RowHasExtraText(index) ? 180.0f : 0.0f));
}

void ItemListPanel::SetToggleEnabled(bool enabled) {
    if (toggle)
        toggle->set_interactable(enabled);
}

bool ItemListPanel::RowHasExtraText(std::int32_t index) const {
    // Text of nothing but spaces, tabs and line breaks counts as none.
    return index >= 0 && index < static_cast<std::int32_t>(rows_.size()) &&
           rows_[static_cast<std::size_t>(index)].extraText.find_first_not_of(" \t\r\n") != std::string::npos;
}

void ItemListPanel::UpdateParts(std::int32_t emptyPlace) {
    const bool empty = rows_.empty();
    // The text is written on each call but shown only for an empty list, so the caption also
    // disappears once rows return.
    UiExtensions::SetTextSafe(caption.get(), FixedText::Get(emptyPlace));
    UiExtensions::SetComponentActive(caption.get(), empty);
    if (firstButton) {
        if (firstButton->button)
            firstButton->button->set_interactable(!empty);
        // The page may have written its own caption on the button meanwhile; every showing puts "decide"
        // back.
        UiExtensions::SetTextSafe(firstButton->label.get(), FixedText::Get(MessageKeys::GuideDecide));
        UiExtensions::SetGraphicColorSafe(
            firstButton->label.get(),
            UiColorTable::GetColor(empty ? UiColorTable::kDimmed : UiColorTable::kNormalText));
    }
    const bool extra = !empty && RowHasExtraText(cursorIndex_);
    SetToggleEnabled(extra);
    if (arrow)
        arrow->transform()->SetLocalRotation(
            eng::Quaternion::Euler(0.0f, 0.0f, showExtraText_ && extra ? 180.0f : 0.0f));
}

void ItemListPanel::SwapEntries(std::size_t first, std::size_t second) {
    // SwapRoutine casts signed indices, and a negative one turns into a huge value that this test
    // rejects.
    if (first >= rows_.size() || second >= rows_.size())
        return;
    std::vector<ItemRowRecord> swapped = rows_;
    swapped[first] = rows_[second];
    swapped[second] = rows_[first];
    rows_ = std::move(swapped);
    // The order is rebuilt from the rows shown and stored at once, since Open reads the tracked
    // ids again when the arrange state is next entered.
    order_.clear();
    for (const ItemRowRecord& row : rows_)
        order_.push_back(row.masterId);
    PartyRules::SetTrackedIds(order_);
}

std::int32_t ItemListPanel::RestoreCursor(std::int32_t state) const {
    const auto found = remembered_.find(state);
    // The remembered index is clamped on reading because the list may have shrunk since: a
    // remembered 6 with 4 rows gives 3.
    return found == remembered_.end() ? 0 : ClampCursor(found->second, rows_.size());
}

void ItemListPanel::SetDescription(const std::string& text) {
    // The lock makes Open and Reopen leave this text alone, except for the first arrange pick or
    // an empty list. Showing a row's description or calling RefreshDescription lifts it.
    descriptionLocked_ = true;
    UiExtensions::SetTextSafe(description.get(), text);
}

void ItemListPanel::RefreshDescription() {
    descriptionLocked_ = false;
    if (rows_.empty()) {
        UiExtensions::SetTextSafe(description.get(), "");
        return;
    }
    // Takes the row remembered for the use list, whatever state is current. The index is in range
    // because rows_ is not empty here.
    const ItemRowRecord& row = rows_[static_cast<std::size_t>(RestoreCursor(kUseListState))];
    const bool extra = showExtraText_ && row.extraText.find_first_not_of(" \t\r\n") != std::string::npos;
    UiExtensions::SetTextSafe(description.get(), extra ? row.extraText : row.description);
}

// --- states ------------------------------------------------------------------------------------------------

void ItemListPanel::CreateCursors() {
    // Only missing cursors are created, so repeated calls to Initialize add none; both end up
    // hidden.
    if (!cursor && cursorParent)
        cursor = MenuCursor::Create(cursorParent.get(), false);
    if (!secondCursor && cursorParent)
        secondCursor = MenuCursor::Create(cursorParent.get(), false);
    for (MenuCursor* c : {cursor.get(), secondCursor.get()})
        UiExtensions::SetComponentActive(c, false);
}

void ItemListPanel::BindButtons() {
    if (firstButton)
        firstButton->Bind(FixedText::Get(MessageKeys::GuideDecide), [this] {
            // The button decides only in the use list. The caption and action are bound once, yet
            // cursorIndex_ is read at the press, so it acts on the current row.
            if (states_.CurrentKey() == kUseListState && !rows_.empty())
                DecideRow(cursorIndex_);
        });
    if (toggle) {
        // Two toggle listeners would cancel each other out, so any earlier ones are removed first.
        toggle->onClick.RemoveAllListeners();
        toggle->onClick.AddListener([this] { ToggleOrder(); });
    }
}

void ItemListPanel::Initialize() {
    CreateCursors();
    // The states and buttons are set up once; a later call just returns to idle. requestedState_
    // is set to match, or the next Update would switch back to the state requested before.
    if (initialized_) {
        states_.ChangeState(kIdle);
        requestedState_ = kIdle;
        return;
    }
    initialized_ = true;
    states_.AddState(kIdle, [this] { EnterIdle(); });
    states_.AddState(
        kUseListState, [this] { Open(kUseListState); }, [this] { ShowCursors(); },
        [this] { rowClick_ = nullptr; });
    states_.AddState(
        kKeyItemState, [this] { Open(kKeyItemState); }, [this] { ShowCursors(); });
    states_.AddState(
        kArrangeFirst, [this] { Open(kArrangeFirst); }, [this] { ShowCursors(); },
        [this] { rowClick_ = nullptr; });
    states_.AddState(
        kArrangeSecond, [this] { EnterSecond(); }, [this] { ShowCursors(); },
        [this] { rowClick_ = nullptr; });
    states_.AddState(kSwapping, [this] { EnterSwap(); });
    states_.ChangeState(kIdle);
    requestedState_ = kIdle;
    UiExtensions::SetTextSafe(description.get(), "");
    UiExtensions::SetTextSafe(caption.get(), "");
    BindButtons();
}

void ItemListPanel::OpenUseList(bool keepCursor) {
    UiExtensions::SetComponentActive(this, true);
    // Both flags must be set before the state change, because Open reads and clears them to decide
    // where the cursor starts.
    keepCursor_ = keepCursor;
    restorePending_ = true;
    requestedState_ = kUseListState;
    states_.ChangeState(kUseListState);
}

void ItemListPanel::OpenKeyItems() {
    UiExtensions::SetComponentActive(this, true);
    restorePending_ = true;
    requestedState_ = kKeyItemState;
    states_.ChangeState(kKeyItemState);
}

void ItemListPanel::ResetCursor() {
    if (cursor)
        UiExtensions::SetComponentActive(cursor.get(), true);
    cursorIndex_ = 0;
    remembered_[states_.CurrentKey()] = 0;
}

void ItemListPanel::OpenArrange() {
    UiExtensions::SetComponentActive(this, true);
    cursorIndex_ = 0;
    // With 0 remembered, arranging starts at the top even when cursor memory is on.
    remembered_[kArrangeFirst] = 0;
    restorePending_ = true;
    if (listView)
        listView->SmoothScrollToTop();
    requestedState_ = kArrangeFirst;
    states_.ChangeState(kArrangeFirst);
}

void ItemListPanel::Update() {
    states_.Update();
    // Handlers only record the state they want, so the switch happens here, outside the click or
    // cancel that asked for it.
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

bool ItemListPanel::Cancel() {
    // Called through a copy so that the function stays alive if cancel_ is replaced during the
    // call. Only EnterSecond installs one, so the result is false in states that have nothing to
    // cancel.
    const std::function<void()> cancel = cancel_;
    if (!cancel)
        return false;
    cancel();
    return true;
}

void ItemListPanel::ClickRow(std::int32_t index) {
    // The copy keeps the handler alive while it runs, even if a callback below it, such as
    // onDecided, leads to code that clears rowClick_.
    const std::function<void(std::int32_t)> click = rowClick_;
    if (click && index >= 0 && index < static_cast<std::int32_t>(rows_.size()))
        click(index);
}

// Null means that the index has no row on screen: there is no view, no pooled row for it or an
// inactive one. Callers use this to choose between pointing at a row and scrolling to it.
ItemListRow* ItemListPanel::RowAt(std::int32_t index) const {
    eng::GameObject* row = listView ? listView->GetRowById(index) : nullptr;
    return row != nullptr && row->activeInHierarchy() ? row->GetComponent<ItemListRow>() : nullptr;
}

void ItemListPanel::EnterIdle() {
    rowClick_ = nullptr;
    cancel_ = nullptr;
    for (MenuCursor* c : {cursor.get(), secondCursor.get()})
        UiExtensions::SetComponentActive(c, false);
}

void ItemListPanel::Open(std::int32_t state) {
    for (MenuCursor* c : {cursor.get(), secondCursor.get()})
        UiExtensions::SetComponentActive(c, false);
    // Greyed while the list is rebuilt; UpdateParts gives the button its look for the rows found.
    if (firstButton)
        UiExtensions::SetGraphicColorSafe(firstButton->label.get(),
                                          UiColorTable::GetColor(UiColorTable::kDimmed));
    cancel_ = nullptr;
    if (state == kKeyItemState) {
        // The key items come in their own order, so the use list's order is dropped.
        order_.clear();
        rows_ = ItemRowRecord::FromItems(Filter(UserDataManager::Instance().GetItemsB()));
    } else {
        BuildUseList();
    }
    // Set only by the outside Open calls. Coming back from the second pick or from a swap leaves
    // it false, and the cursor stays on the row just handled.
    if (restorePending_) {
        // The remembered row comes back with cursor memory or when the caller keeps it; else the top.
        const auto found = remembered_.find(state);
        const bool keep =
            found != remembered_.end() && (ConfigManager::Instance().IsCursorMemoryOn() || keepCursor_);
        cursorIndex_ = keep ? found->second : 0;
        if (!keep && listView)
            listView->SmoothScrollToTop();
        restorePending_ = false;
        keepCursor_ = false;
    }
    // The remembered row may no longer exist, so it is clamped against the fresh rows before
    // anything indexes them.
    cursorIndex_ = ClampCursor(cursorIndex_, rows_.size());
    remembered_[state] = cursorIndex_;
    BindRows();
    UpdateParts(state == kKeyItemState ? MessageKeys::KeyItemListEmpty : MessageKeys::ItemListEmpty);
    // InvokeCompletion checks this, so an empty list never reports completion.
    completionArmed_ = !rows_.empty();
    if (rows_.empty()) {
        // Nothing to point at: clicks do nothing, no description shows and nothing completes.
        rowClick_ = nullptr;
        UiExtensions::SetTextSafe(description.get(), "");
        return;
    }
    SetRowHandlers(state);
    if (state == kArrangeFirst || !descriptionLocked_)
        ShowRowDescription(cursorIndex_);
    // Must follow BindRows, which assigns the pooled rows. A cursor row that is still not on
    // screen has to be scrolled to.
    const bool unplaced = RowAt(cursorIndex_) == nullptr;
    if (listView && unplaced)
        listView->ScrollToIndex(cursorIndex_, 2);
    if (state == kUseListState && unplaced && fadeGroup) {
        // The list is made transparent while it scrolls to the row, and FadeInRoutine brings it
        // back after one yield.
        fadeGroup->set_alpha(0.0f);
        StartCoroutine(FadeInRoutine());
    }
}

void ItemListPanel::SetRowHandlers(std::int32_t state) {
    if (rows_.empty()) {
        rowClick_ = nullptr;
        return;
    }
    if (state == kArrangeFirst) {
        // A single click picks the first row and moves on to the second pick.
        rowClick_ = [this](std::int32_t index) {
            MoveCursor(index);
            requestedState_ = kArrangeSecond;
        };
    } else {
        // The first click on another row only moves the cursor and a further click decides: with
        // the cursor on 0, clicking row 3 moves there, and clicking row 3 again decides it.
        rowClick_ = [this](std::int32_t index) {
            if (index == cursorIndex_)
                DecideRow(index);
            else
                MoveCursor(index);
        };
    }
}

// Repaints the current state from rows_ as it stands, without reading the items again. It also
// restores the click handler that ClearSelectionMark or Finish took away.
void ItemListPanel::Reopen() {
    const std::int32_t state = states_.CurrentKey();
    secondIndex_ = cursorIndex_;
    UpdateParts(state == kKeyItemState ? MessageKeys::KeyItemListEmpty : MessageKeys::ItemListEmpty);
    if (state == kArrangeFirst || !descriptionLocked_)
        ShowRowDescription(cursorIndex_);
    BindRows();
    SetRowHandlers(state);
    completionArmed_ = !rows_.empty();
    ShowCursors();
    UiExtensions::SetComponentActive(secondCursor.get(), false);
}

// Takes the selected look off and stops clicks until Reopen or a state entry installs a handler;
// the cursor index is kept.
void ItemListPanel::ClearSelectionMark() {
    if (ItemListRow* row = RowAt(cursorIndex_))
        row->SetSelected(false);
    rowClick_ = nullptr;
}

void ItemListPanel::SyncCursorVisibility() {
    UiExtensions::SetComponentActive(cursor.get(), RowAt(cursorIndex_) != nullptr);
    UiExtensions::SetComponentActive(secondCursor.get(), RowAt(secondIndex_) != nullptr);
}

void ItemListPanel::Finish(std::function<void(std::int32_t, std::int32_t)> callback) {
    for (MenuCursor* c : {cursor.get(), secondCursor.get()})
        UiExtensions::SetComponentActive(c, false);
    rowClick_ = nullptr;
    cancel_ = nullptr;
    // The indices are passed as they are now, so cursor moves before the callback do not change
    // what it receives.
    StartCoroutine(FinishRoutine(std::move(callback), cursorIndex_, secondIndex_));
}

// The callback is taken by value because it must live in the coroutine across the yield, after
// Finish has returned.
eng::Routine ItemListPanel::FinishRoutine(std::function<void(std::int32_t, std::int32_t)> callback,
                                          std::int32_t mainIndex, std::int32_t second) {
    co_yield nullptr;
    if (callback)
        callback(mainIndex, second);
}

void ItemListPanel::InvokeCompletion() {
    if (completionArmed_ && onCompleted)
        onCompleted();
}

void ItemListPanel::MoveSecondCursor(std::int32_t index) {
    PlaySe(kMoveSe);
    secondIndex_ = index;
}

void ItemListPanel::ConfirmPosition() {
    // The main cursor lands on the second pick, and Open keeps it there because no restore is
    // pending.
    cursorIndex_ = secondIndex_;
    requestedState_ = kArrangeFirst;
}

eng::Routine ItemListPanel::FadeInRoutine() {
    co_yield nullptr;
    if (fadeGroup)
        fadeGroup->set_alpha(1.0f);
    ShowCursors();
}

void ItemListPanel::SetArrangeLayout(bool arrange) {
    // Arranging lowers the bottom offset from 16 to -96, which is 112 units; the second rect goes
    // from 20 to -96, which is 116.
    if (listRect)
        listRect->set_offsetMin(arrange ? eng::Vector2(0.0f, -96.0f) : eng::Vector2(0.0f, 16.0f));
    if (secondRect)
        secondRect->set_offsetMin(arrange ? eng::Vector2(0.0f, -96.0f) : eng::Vector2(0.0f, 20.0f));
}

void ItemListPanel::SetContentParent(bool arrange) {
    eng::GameObject* parent = arrange ? arrangeParent.get() : normalParent.get();
    // Without the wanted parent the content stays where it is, but the companion is still
    // switched.
    if (content && parent)
        content->transform()->SetParent(parent->transform(), false);
    UiExtensions::SetObjectActive(companion.get(), !arrange);
}

void ItemListPanel::SetFirstButtonVisible(bool on) {
    if (firstButton)
        UiExtensions::SetObjectActive(firstButton->gameObject(), on);
}

void ItemListPanel::EnterSecond() {
    UiExtensions::SetComponentActive(secondCursor.get(), false);
    // The second pick starts on the first one, so both indices are valid before any click.
    secondIndex_ = cursorIndex_;
    ShowRowDescription(secondIndex_);
    BindRows();
    rowClick_ = [this](std::int32_t index) {
        // With the first pick on 2, a click on 5 sets secondIndex_ to 5 and requests the swap of 2
        // and 5.
        MoveSecondCursor(index);
        BindRows();
        // The same row twice: back to the first pick without a swap.
        requestedState_ = index == cursorIndex_ ? kArrangeFirst : kSwapping;
    };
    cancel_ = [this] { requestedState_ = kArrangeFirst; };
}

void ItemListPanel::EnterSwap() {
    // No click or cancel may act while the rows slide, as SwapRoutine works with the two indices
    // it was started with.
    rowClick_ = nullptr;
    cancel_ = nullptr;
    for (MenuCursor* c : {cursor.get(), secondCursor.get()})
        UiExtensions::SetComponentActive(c, false);
    swap_ = StartCoroutine(SwapRoutine(cursorIndex_, secondIndex_));
}

eng::Routine ItemListPanel::SwapRoutine(std::int32_t first, std::int32_t second) {
    // The count is shared because the finish callbacks run in the rows' own coroutines. It reaches
    // 0 once each started slide has ended.
    auto pending = std::make_shared<int>(0);
    const auto slide = [this, pending](std::int32_t index, bool out) {
        ItemListRow* row = RowAt(index);
        // A row off screen is not counted, so there is no wait for it; with both off screen the
        // swap goes ahead at once.
        if (row == nullptr)
            return;
        // Counted before the start, so that a slide finishing immediately cannot take the count
        // below 0.
        ++*pending;
        auto done = [pending] { --*pending; };
        // Odd rows leave and come back on the right, even ones on the left.
        const bool right = index % 2 != 0;
        row->StartCoroutine(out ? (right ? row->SlideOutRight(done) : row->SlideOutLeft(done))
                                : (right ? row->SlideInFromRight(done) : row->SlideInFromLeft(done)));
    };
    slide(first, true);
    slide(second, true);
    while (*pending > 0)
        co_yield nullptr;
    // The data changes only after both rows are out, so their texts do not switch in view;
    // BindRows then fills them for the slide back in.
    SwapEntries(static_cast<std::size_t>(first), static_cast<std::size_t>(second));
    BindRows();
    slide(first, false);
    slide(second, false);
    while (*pending > 0)
        co_yield nullptr;
    secondIndex_ = second;
    ConfirmPosition();
    // ConfirmPosition has just moved cursorIndex_ to the second pick, so that is the row
    // remembered.
    remembered_[kArrangeFirst] = cursorIndex_;
}

void ItemListPanel::BindRows() {
    if (!listView)
        return;
    // A view without rows gets its pool from the part maker.
    eng::GameObject* parent = listView->content ? listView->content->gameObject() : listView->gameObject();
    // Makes at least one row and fills up to poolSize: 3 rows with a pool of 8 get 5 more, and a
    // pool size of 0 still gives one row.
    while (listView->rows.empty() || static_cast<std::int32_t>(listView->rows.size()) < listView->poolSize) {
        ItemListRow* row = MenuPartMaker::Instance().MakePart<ItemListRow>(kRowKey, parent);
        auto* rect = row != nullptr ? dynamic_cast<eng::RectTransform*>(row->transform()) : nullptr;
        // Leaving the loop here keeps it from running forever when the maker cannot supply a
        // usable row.
        if (rect == nullptr)
            break;
        listView->rows.emplace_back(rect);
    }
    if (listView->rows.empty())
        return;
    ListViewBinder::Bind<ItemRowRecord>(
        listView.get(), rows_,
        [self = eng::Ref<ItemListPanel>(this)](const ItemRowRecord& record, eng::GameObject* row) {
            if (!self)
                return;
            const auto& rows = self->rows_;
            // The binder passes a record without its index, so the index is looked up by master
            // id; the first match wins.
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].masterId == record.masterId) {
                    self->FillRow(static_cast<std::int32_t>(i), row);
                    break;
                }
        });
}

void ItemListPanel::FillRow(std::int32_t index, eng::GameObject* rowObject) {
    auto* row = rowObject != nullptr ? rowObject->GetComponent<ItemListRow>() : nullptr;
    if (row == nullptr)
        return;
    row->Setup([self = eng::Ref<ItemListPanel>(this)](const ItemRowRecord& clicked) {
        if (!self)
            return;
        // The index is looked up at click time, because a swap or sort may have moved the record
        // since the row was filled.
        for (std::size_t i = 0; i < self->rows_.size(); ++i)
            if (self->rows_[i].masterId == clicked.masterId) {
                self->ClickRow(static_cast<std::int32_t>(i));
                return;
            }
    });
    const ItemRowRecord& record = rows_[static_cast<std::size_t>(index)];
    row->SetData(&record, true);
    const std::int32_t state = states_.CurrentKey();
    const bool arranging = state == kArrangeFirst || state == kArrangeSecond;
    // In the second pick the selected look follows secondIndex_ and the mark stays on the first
    // pick. In the first pick only the mark is used, and in the other states only the selection.
    row->SetSelected(state == kArrangeSecond ? index == secondIndex_ : !arranging && index == cursorIndex_);
    row->SetMarked(arranging && index == cursorIndex_);
    std::shared_ptr<OwnedItem> owned;
    for (const auto& item : UserDataManager::Instance().GetAllItems())
        if (item != nullptr && item->GetId() == record.masterId)
            owned = item;
    // Items of kind 1 must be usable in the field to look enabled, while other kinds need only be
    // owned. DecideRow relies on this look in the use list.
    row->SetEnabledLook(owned != nullptr &&
                        (owned->GetKind() != 1 || PartyRules::IsUsableInField(owned.get())));
}

void ItemListPanel::MoveCursor(std::int32_t index) {
    PlaySe(kMoveSe);
    cursorIndex_ = index;
    remembered_[states_.CurrentKey()] = index;
    // The first arrange pick skips this because the click leads on to EnterSecond, which shows the
    // description itself.
    if (states_.CurrentKey() != kArrangeFirst)
        ShowRowDescription(index);
    BindRows();
    SetToggleEnabled(RowHasExtraText(index));
    if (listView && RowAt(index) == nullptr)
        listView->ScrollToIndex(index, 2);
}

void ItemListPanel::DecideRow(std::int32_t index) {
    // A row that is not on screen gives null and is refused with the sound, even if its item could
    // be used.
    const ItemListRow* row = RowAt(index);
    // The key items are decided as they stand; the use list's row must show the usable look.
    const bool usable = row != nullptr && (states_.CurrentKey() == kKeyItemState || row->enabledLook());
    if (!usable) {
        PlaySe(kRefusedSe);
        return;
    }
    if (onDecided)
        onDecided(rows_[static_cast<std::size_t>(index)]);
}

void ItemListPanel::ShowCursors() {
    const std::int32_t state = states_.CurrentKey();
    const auto place = [this](MenuCursor* c, std::int32_t index) {
        ItemListRow* row = c != nullptr ? RowAt(index) : nullptr;
        UiExtensions::SetComponentActive(c, row != nullptr);
        if (row != nullptr)
            c->Follow(row->gameObject());
    };
    place(cursor.get(), cursorIndex_);
    // Outside the second pick the second cursor is left untouched, so the code entering or leaving
    // that state has to hide it.
    if (state == kArrangeSecond)
        place(secondCursor.get(), secondIndex_);
}

void ItemListPanel::ShowRowDescription(std::int32_t index) {
    // The lock is lifted even for an index out of range, although the text then stays as it was.
    descriptionLocked_ = false;
    if (index < 0 || index >= static_cast<std::int32_t>(rows_.size()))
        return;
    const ItemRowRecord& row = rows_[static_cast<std::size_t>(index)];
    const bool extra = showExtraText_ && row.extraText.find_first_not_of(" \t\r\n") != std::string::npos;
    UiExtensions::SetTextSafe(description.get(), extra ? row.extraText : row.description);
}

void ItemListPanel::PlaySe(std::int32_t id) {
    SoundManager::IfExists([id](SoundManager& sounds) { sounds.PlaySe(id); });
}

}  // namespace game::items
