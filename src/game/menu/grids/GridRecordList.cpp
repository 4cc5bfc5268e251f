/*
 * Runs a scrolling list of records with a cursor, a description and decide and cancel callbacks.
 * Initialize builds the states and the cursor, Open stores the entries and enters kOpen, and
 * Refresh then requests kRefreshed, the state in which input is handled. Other methods write
 * requestedState_ and Tick makes the change, while Initialize, Open and Close switch the state
 * directly. Moves by key or click end in MoveCursorTo, which selects the entry, binds the rows
 * again and scrolls. Rows are addressed by their index in entries_; an entry's id serves only to
 * recognise a clicked row.
 */
#include "game/menu/grids/GridRecordList.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/hooks/ListScrollRule.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/menu/grids/GridRecordRow.h"
#include "game/menu/grids/GridRecordRowParts.h"
#include "game/menu/grids/ListInfoPanel.h"
#include "game/state/owned/GameRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/UiScreenManager.h"
#include "game/ui/widgets/GridListNavigation.h"
#include "game/ui/widgets/ListViewBinder.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"
#include "game/ui/widgets/WheelScroller.h"

namespace game {

namespace {

// The action slots that count as moves for the repeat timer; slots 1 and 2 are read separately as
// decide and cancel.
constexpr int kRecordMoveSlots[] = {5, 6, 7, 8, 13, 14};

bool RecordPressed(int slot) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::FromSlot(slot));
}

std::string RecordText(const std::string& key) {
    return MessageTable::HasInstance() ? MessageTable::Instance()->Get(key, true) : std::string();
}

// Vertical scrolling is off only while the screen manager's rule flag is set and the hub's list-scroll rule
// lets the list's scrolling be switched.
bool VerticalScrollLocked() {
    return UiScreenManager::HasInstance() && UiScreenManager::Instance()->scrollRuleFlag &&
           ServiceHub::Instance().GetSideHook<ListScrollRule>().MaySwitch();
}

// The returned view can itself be null or destroyed, so callers still test it with Alive.
RecyclingListView* RecordListView(const eng::Ref<ListInfoPanel>& panel) {
    return eng::Alive(panel.get()) ? panel->listView.get() : nullptr;
}

}  // namespace

void GridRecordList::PlaySe(std::int32_t id) const {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::int32_t GridRecordList::CursorIndex() const {
    // Falls back to the first index when there is no live cursor.
    return eng::Alive(cursor.get()) ? cursor->Index() : 0;
}

void GridRecordList::Initialize() {
    // Initialize may run more than once; the flag keeps the states from being added twice.
    if (!statesBuilt_) {
        statesBuilt_ = true;
        states_.AddState(kClosed);
        states_.AddState(kOpen, [this] { Refresh(); });
        states_.AddState(kRefreshed, nullptr, [this] { HandleInput(); });
        states_.AddState(kFinished);
    }
    // The current and the requested state are set together, otherwise the next Tick would move on
    // to a request left from earlier.
    states_.ChangeState(kClosed);
    requestedState_ = kClosed;
    ListInfoPanel* info = panel.get();
    if (!eng::Alive(info))
        return;
    info->ResetAndShowHeading();
    // A cursor that already exists is kept, so a repeated Initialize does not make a second one.
    if (!cursor && eng::Alive(info->cursorParent.get()))
        cursor = MenuCursor::Create(info->cursorParent.get(), false);
    if (UiComponentRef* watcher = cursorWatcher.get(); eng::Alive(watcher) && eng::Alive(cursor.get())) {
        watcher->Bind(cursor->gameObject());
        // Captures a reference to the cursor instead of this, so the action does not depend on the
        // list object.
        watcher->visibilityAction = [shown = cursor](bool visible) {
            UiExtensions::SetComponentActive(shown.get(), visible);
        };
    }
}

void GridRecordList::Setup() {
    UiExtensions::SetComponentActive(cursor.get(), !entries_.empty());
    decideHandler_ = [this](std::int32_t index) { OnDecide(index); };
    cancelHandler_ = [this] { OnCancel(); };
}

void GridRecordList::Open(std::vector<GridRecordEntry> list, std::int32_t startIndex, bool numbers,
                          bool description, bool extra, DecideCallback onDecide, CancelCallback onCancel) {
    entries_ = std::move(list);
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetIndex(0);
    decideCallback_ = std::move(onDecide);
    cancelCallback_ = std::move(onCancel);
    // The start index has to be in place before kOpen is entered, because Refresh moves to
    // whatever CursorIndex returns.
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetIndex(startIndex);
    // Set before BindEntries, since SetupRow reads showNumbers while it fills the rows.
    showNumbers = numbers;
    showDescription = description;
    showExtra = extra;
    Setup();
    BindEntries();
    if (ListInfoPanel* info = panel.get(); eng::Alive(info))
        UiExtensions::SetObjectActive(info->gameObject(), true);
    // The view goes back to the top first; Refresh then scrolls to the start entry if its row is
    // out of view.
    if (RecyclingListView* view = RecordListView(panel); eng::Alive(view))
        view->SmoothScrollToTop();
    states_.ChangeState(kOpen);
}

void GridRecordList::Close() {
    states_.ChangeState(kClosed);
    // Without this, Tick would see a request that differs from kClosed and leave the closed state
    // again.
    requestedState_ = kClosed;
    if (ListInfoPanel* info = panel.get(); eng::Alive(info))
        UiExtensions::SetObjectActive(info->gameObject(), false);
}

void GridRecordList::ReleaseHandlers() {
    UiExtensions::SetComponentActive(cursor.get(), false);
    // HandleInput and OnRowClicked test the handlers before calling them, so after this a decide
    // or cancel does nothing until Setup installs them again.
    decideHandler_ = nullptr;
    cancelHandler_ = nullptr;
    if (RecyclingListView* view = RecordListView(panel); eng::Alive(view))
        view->SmoothScrollToTop();
}

void GridRecordList::Tick() {
    // The update runs before the comparison, so a state requested by HandleInput is entered within
    // the same Tick.
    states_.Update();
    if (!states_.HasCurrentState() || states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void GridRecordList::BindEntries() {
    RecyclingListView* view = RecordListView(panel);
    if (!eng::Alive(view))
        return;
    // The view is bound to plain indices 0 to size - 1, and each row looks its entry up in
    // entries_. The selected flags changed by SelectEntry therefore reach the rows without copying
    // the entries.
    std::vector<std::int32_t> indices(entries_.size());
    for (std::size_t i = 0; i < indices.size(); ++i)
        indices[i] = static_cast<std::int32_t>(i);
    ListViewBinder::Bind<std::int32_t>(
        view, &indices, [this](const std::int32_t& index, eng::GameObject* row) {
            // The index is checked against the present size, because entries_ may be shorter by
            // the time a row is filled.
            if (index >= 0 && static_cast<std::size_t>(index) < entries_.size())
                SetupRow(entries_[static_cast<std::size_t>(index)], row);
        });
}

void GridRecordList::Refresh() {
    if (ListInfoPanel* info = panel.get(); eng::Alive(info)) {
        UiExtensions::SetObjectActive(info->firstObject.get(), showDescription);
        UiExtensions::SetObjectActive(info->secondObject.get(), showExtra);
        SetThirdLabelNumber(UserDataManager::Instance().GetMoney());
    }
    // Also settles the description: with no entry at the cursor, as in an empty list, MoveCursorTo
    // hides firstObject again even when showDescription is set.
    MoveCursorTo(CursorIndex(), 0);
    requestedState_ = kRefreshed;
    if (ListInfoPanel* info = panel.get(); eng::Alive(info) && eng::Alive(info->emptyLabel.get())) {
        UiExtensions::SetTextSafe(info->emptyLabel.get(),
                                  RecordText(MessageKeys::At(MessageKeys::ItemListEmpty)));
        UiExtensions::SetObjectActive(info->emptyLabel->gameObject(), entries_.empty());
    }
    if (RecyclingListView* view = RecordListView(panel);
        eng::Alive(view) && eng::Alive(view->scrollRect.get()))
        view->scrollRect->vertical = !VerticalScrollLocked();
}

void GridRecordList::SetupRow(const GridRecordEntry& entry, eng::GameObject* row) {
    GridRecordRow* view = eng::Alive(row) ? row->GetComponent<GridRecordRow>() : nullptr;
    if (view == nullptr)
        return;
    // The recycling view hands the same row objects to different entries, so what the previous
    // entry left is cleared first.
    view->Clear();
    view->SetData(entry);
    view->SetNumberVisible(showNumbers);
    view->SetHighlighted(entry.selected);
    if (GridRecordRowParts* parts = view->parts.get(); eng::Alive(parts)) {
        // The button can outlive the list, so it holds a reference that is tested on each click.
        // It passes the entry's id, which OnRowClicked turns back into an index.
        const eng::Ref<GridRecordList> self(this);
        parts->SetButton(entry.id, [self](std::int32_t id) {
            if (self)
                self->OnRowClicked(id);
        });
    }
    // Checked again for each row filled, as scrolling can take the cursor's row away or bring it
    // back. GetRowById is given the list index here, not the entry's id.
    if (RecyclingListView* list = RecordListView(panel); eng::Alive(list))
        UiExtensions::SetComponentActive(cursor.get(),
                                         !entries_.empty() && list->GetRowById(CursorIndex()) != nullptr);
}

GridRecordEntry* GridRecordList::SelectEntry(std::int32_t index, std::vector<GridRecordEntry>& list) {
    // All flags are cleared before the range check, so an index outside the list leaves nothing
    // selected. With three entries, index 2 selects the last one, while -1 and 3 return null.
    for (GridRecordEntry& entry : list)
        entry.selected = false;
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        return nullptr;
    GridRecordEntry& chosen = list[static_cast<std::size_t>(index)];
    chosen.selected = true;
    return &chosen;
}

// Brings the cursor graphic, selection, description and scroll position in line with an index. The
// cursor's own index is expected to be set by the caller beforehand, as Step and OnRowClicked do.
// A side of 0 scrolls only if needed, while 1 or 2 forces a scroll to that side.
void GridRecordList::MoveCursorTo(std::int32_t index, std::int32_t side) {
    RecyclingListView* list = RecordListView(panel);
    eng::GameObject* row = eng::Alive(list) ? list->GetRowById(index) : nullptr;
    MenuCursor* shown = cursor.get();
    if (eng::Alive(shown) && row != nullptr)
        shown->Follow(row);
    // Has to come before BindEntries, because SetupRow takes the highlight from the entry's
    // selected flag.
    const GridRecordEntry* entry = SelectEntry(index, entries_);
    if (ListInfoPanel* info = panel.get(); eng::Alive(info)) {
        const bool describe = entry != nullptr && showDescription;
        UiExtensions::SetObjectActive(info->firstObject.get(), describe);
        if (describe)
            UiExtensions::SetTextSafe(info->firstLabel.get(),
                                      GameRules::FormatText(RecordText(entry->descriptionKey)));
    }
    BindEntries();
    if (eng::Alive(list) && row != nullptr) {
        // Scrolls only when the row is out of view, or when a side is forced.
        const std::int32_t outside = list->GetRowVisibility(row);
        // A forced side wins over the measured one: with side 1 a fully visible row is still
        // scrolled to, which lets a page move line up the new page.
        const std::int32_t edge = side != 0 ? side : outside;
        if (edge == 1)
            list->ScrollToIndex(index, 0);
        else if (edge == 2)
            list->ScrollToIndex(index, 2);
    }
    UpdateScrollArrows();
    // The row had no object when it was looked up above, so the cursor could not follow it.
    // Scrolling to the index can create it, and it is then looked up once more; the arrows are
    // updated again because the position has changed.
    if (eng::Alive(list) && row == nullptr && !entries_.empty()) {
        list->ScrollToIndex(index, 0);
        if (eng::GameObject* placed = list->GetRowById(index); placed != nullptr && eng::Alive(shown))
            shown->Follow(placed);
        UpdateScrollArrows();
    }
}

void GridRecordList::UpdateScrollArrows() {
    ListInfoPanel* info = panel.get();
    RecyclingListView* list = RecordListView(panel);
    if (!eng::Alive(info) || !eng::Alive(list))
        return;
    eng::GameObject* up =
        eng::Alive(info->upperIndicator.get()) ? info->upperIndicator->gameObject() : nullptr;
    eng::GameObject* down =
        eng::Alive(info->lowerIndicator.get()) ? info->lowerIndicator->gameObject() : nullptr;
    // When everything fits, or there is no scroll rectangle to ask, neither direction can be
    // scrolled and both arrows go off.
    if (!eng::Alive(list->scrollRect.get()) || !list->IsContentLargerThanViewport()) {
        UiViewUtil::ShowKeyedArrow(up, false, 0);
        UiViewUtil::ShowKeyedArrow(down, false, 1);
        return;
    }
    // The position is 1 at the top and 0 at the bottom. At 0.5 both arrows show, at 1 only the
    // lower one and at 0 only the upper one; the small margins make a value such as 0.9995 count
    // as the top.
    const float p = list->scrollRect->verticalNormalizedPosition();
    UiViewUtil::ShowKeyedArrow(up, p < 0.999f, 0);
    UiViewUtil::ShowKeyedArrow(down, p > 0.0001f, 1);
}

void GridRecordList::SetThirdLabelNumber(std::int32_t n) {
    if (ListInfoPanel* info = panel.get(); eng::Alive(info))
        UiExtensions::SetTextSafe(info->thirdLabel.get(), std::to_string(n));
}

void GridRecordList::SetFourthLabelKey(const std::string& key) {
    if (ListInfoPanel* info = panel.get(); eng::Alive(info))
        UiViewUtil::SetTextByKey(info->fourthLabel.get(), key);
}

std::int32_t GridRecordList::PageTopIndex(std::int32_t index, std::int32_t size, std::int32_t count) {
    // PageStart takes the count before the page size, the reverse of this method's own order.
    return GridListNavigation::PageStart(index, count, size);
}

eng::Routine GridRecordList::ScrollToEntryThen(std::int32_t index, std::function<void()> action) {
    RecyclingListView* list = RecordListView(panel);
    // Scrolls only if the row has no object yet. The routine never yields, so the action runs in
    // the same step as the scroll.
    if (eng::Alive(list) && list->GetRowById(index) == nullptr)
        list->ScrollToIndex(index, 0);
    if (action)
        action();
    co_return;
}

void GridRecordList::HandleInput() {
    bool pressed = false;
    for (const int slot : kRecordMoveSlots)
        pressed = pressed || RecordPressed(slot);
    const auto count = static_cast<std::int32_t>(entries_.size());
    // The timer decides when Step runs while a move action is held, and it is told on every update
    // whether one is pressed so that it can notice the release.
    repeatTimer.TickMenu(pressed, [this, count] { Step(count); });
    // Decide is tested first, so it wins when cancel is pressed in the same update.
    if (RecordPressed(1)) {
        if (decideHandler_)
            decideHandler_(CursorIndex());
    } else if (RecordPressed(2)) {
        if (cancelHandler_)
            cancelHandler_();
    }
    if (RecyclingListView* list = RecordListView(panel); eng::Alive(list))
        WheelScroller::ScrollByWheelVertical(list->scrollRect.get(), WheelScroller::kDefaultSpeed);
}

void GridRecordList::Step(std::int32_t count) {
    MenuCursor* shown = cursor.get();
    // Nothing to move over: an empty list keeps its cursor where it is.
    if (!eng::Alive(shown) || count <= 0)
        return;
    // A shrink of zero marks a step that is not part of a sped-up repeat; the navigation is told
    // which kind it is.
    const bool fresh = repeatTimer.shrink() == 0.0f;
    const GridListNavigation::Move move =
        GridListNavigation::Step(*shown, count, pageSize, fresh, nullptr, nullptr);
    // A step that leads nowhere makes no sound and leaves rows and scroll position alone.
    if (move == GridListNavigation::Move::None)
        return;
    if (move == GridListNavigation::Move::PageUp || move == GridListNavigation::Move::PageDown) {
        // A page move lands on the first entry of the page reached, not on the entry the
        // navigation stepped to.
        const std::int32_t top = PageTopIndex(shown->Index(), pageSize, count);
        shown->SetIndex(top);
        const eng::Ref<GridRecordList> self(this);
        // The move waits until the scroll has been made, so that the target row can be found, and
        // is dropped if the list has gone by then.
        StartCoroutine(ScrollToEntryThen(top, [self, top] {
            if (self)
                self->MoveCursorTo(top, 1);
        }));
    } else {
        MoveCursorTo(shown->Index(), 0);
    }
    PlaySe(kMoveSound);
}

void GridRecordList::OnDecide(std::int32_t index) {
    // An empty list has no entry to hand over: the decide is refused.
    if (entries_.empty()) {
        PlaySe(kRefuseSound);
        return;
    }
    PlaySe(kMoveSound);
    // Requested before the callback runs, so a callback that calls Close or Open can still replace
    // the request. Set afterwards, it would overwrite theirs.
    requestedState_ = kFinished;
    if (decideCallback_)
        decideCallback_(index);
}

void GridRecordList::OnCancel() {
    PlaySe(kCancelSound);
    requestedState_ = kFinished;
    if (cancelCallback_)
        cancelCallback_();
}

// Turns the clicked id into an index and then acts like the keys: the first click moves the
// cursor, and a click on the row under the cursor decides. With the ids 10, 20 and 30 and the
// cursor on 0, clicking 20 moves to index 1 and clicking it again decides 1. If an id occurs
// twice, the first entry is taken.
void GridRecordList::OnRowClicked(std::int32_t id) {
    std::int32_t found = -1;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == id) {
            found = static_cast<std::int32_t>(i);
            break;
        }
    }
    // A click naming no entry's id is ignored.
    if (found < 0)
        return;
    if (found == CursorIndex()) {
        if (decideHandler_)
            decideHandler_(found);
        return;
    }
    PlaySe(kMoveSound);
    // MoveCursorTo does not store the index, so it is set here first; the rows it binds again
    // compare against CursorIndex.
    if (MenuCursor* shown = cursor.get(); eng::Alive(shown))
        shown->SetIndex(found);
    MoveCursorTo(found, 0);
}

}  // namespace game
