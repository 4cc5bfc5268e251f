/*
 * Drives a two-list slot editor as a small state machine: a slot is picked on the left, an entry
 * on the right, and the pair is then applied. Open prepares the cursors and title and must come
 * before Show, which requests the slot list state. Entering a list state rebuilds both entry
 * vectors from the user data and swaps in that state's decide, cancel and move handlers, which key
 * input and row clicks share. The cursor indices carry the picks from one state to the next.
 * choiceSelected_ runs parallel to the candidate entries and holds the right list's highlight.
 */
#include "game/menu/party/MemberSlotScreen.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/core/MessageKeys.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/menu/party/SlotRowView.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"
#include "game/ui/widgets/RecyclingListView.h"
#include "game/ui/widgets/UiComponentRef.h"
#include "game/ui/widgets/UiViewUtil.h"

namespace game {

namespace {
// The message places of the key guides: move, decide, the detail toggle, back and close.
constexpr std::int32_t kGuideMove = 225;
constexpr std::int32_t kGuideDecide = 215;
constexpr std::int32_t kGuideDetail = 214;
constexpr std::int32_t kGuideBack = 9;
constexpr std::int32_t kGuideClose = 208;
// The action that closes the editor from the slot list.
constexpr std::int32_t kCloseAction = 4;
// The scroll markers' animation keys.
constexpr std::int32_t kUpMarkerKey = 0;
constexpr std::int32_t kDownMarkerKey = 1;

MessageRequest SlotGuide(std::int32_t place, std::vector<const InputAction*> actions) {
    return MessageRequest(MessageKeys::At(place), 0, std::move(actions));
}

// Null when the row or its label is missing, so callers can fall back or skip. The label reference
// is tested before gameObject() is called on it.
eng::GameObject* FirstPart(const SlotRowView* row) {
    return row != nullptr && row->label ? row->label->gameObject() : nullptr;
}
eng::GameObject* SecondPart(const SlotRowView* row) {
    return row != nullptr && row->secondText ? row->secondText->gameObject() : nullptr;
}
}  // namespace

// Silent while no sound manager exists, so handlers can call it without a check of their own.
void MemberSlotScreen::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// May be called again: a cursor is created only while its reference is empty, so reopening reuses
// the first pair. The guide host is kept as a plain pointer, not owned, and must stay alive while
// the states that set guides can be entered.
void MemberSlotScreen::Open(MenuGuideHost* guideHost) {
    Initialize(gameObject());
    guideHost_ = guideHost;
    for (const eng::Ref<SlotRowView>& row : leftRows)
        if (SlotRowView* view = row.get())
            view->Clear();
    if (!leftCursor_ && leftContainer)
        leftCursor_ = MenuCursor::Create(leftContainer.get(), false);
    if (!rightCursor_ && rightList)
        rightCursor_ = MenuCursor::Create(rightList->gameObject(), false);
    // Bound after the right cursor is created, since the reference is handed that cursor's object,
    // or null if there is no list to put one on. The action captures this, so the screen has to
    // outlive the reference's use of it.
    if (UiComponentRef* reference = rightCursorRef.get()) {
        reference->Bind(rightCursor_ ? rightCursor_->gameObject() : nullptr);
        reference->visibilityAction = [this](bool shown) { ShowRightCursor(shown); };
    }
    // A missing record or message table gives an empty title instead of a failure.
    const CommandRecord* title = RecordLookup::Find<CommandRecord>(kTitleCommandId);
    UiExtensions::SetTextSafe(titleLabel.get(), title != nullptr && MessageTable::HasInstance()
                                                    ? MessageTable::Instance()->Get(title->GetString0(), true)
                                                    : std::string());
}

void MemberSlotScreen::Show(std::int32_t member) {
    memberIndex = member;
    SetView(true);
    // With cursor memory on, nothing is reset, so the left index from the last visit carries over
    // even when another member is shown.
    if (!ConfigManager::Instance().IsCursorMemoryOn()) {
        if (RecyclingListView* list = rightList.get(); list != nullptr && list->scrollRect)
            list->ScrollToIndex(0, 0);
        if (MenuCursor* cursor = leftCursor_.get())
            cursor->SetIndex(0);
        if (MenuCursor* cursor = rightCursor_.get())
            cursor->SetIndex(0);
    }
    // Only requests the state. The lists are filled in OnEnterState1, which reads the memberIndex
    // set above.
    RequestState(1);
}

void MemberSlotScreen::SetView(bool shown) {
    UiExtensions::SetObjectActive(leftContainer.get(), shown);
    if (RecyclingListView* list = rightList.get())
        UiExtensions::SetObjectActive(list->gameObject(), shown);
    UiExtensions::SetComponentActive(titleLabel.get(), shown);
}

void MemberSlotScreen::ShowRightCursor(bool shown) {
    if (MenuCursor* cursor = rightCursor_.get())
        UiExtensions::SetObjectActive(cursor->gameObject(), shown);
}

// Reloads the character list before asking for the selected member, so the entries come from
// current data. Without a member both vectors end up empty and the lists show nothing.
void MemberSlotScreen::Rebuild() {
    characters = UserDataManager::Instance().Characters();
    const std::shared_ptr<OwnedCharacter> member = GetSelectedCharacter();
    candidateEntries = member != nullptr ? BuildCandidateEntries(*member) : std::vector<EquipEntry>{};
    slotEntries = member != nullptr ? BuildSlotEntries(*member) : std::vector<EquipEntry>{};
    // Sized to the candidates with all marks off, so an entry's position can index it directly. It
    // has to be redone whenever candidateEntries changes, or marks would land on the wrong rows.
    choiceSelected_.assign(candidateEntries.size(), false);
}

// Needs Rebuild to have run first, as it only displays the two vectors. The left cursor is dimmed
// while the entry list has the input, yet keeps its index, which names the slot being edited.
void MemberSlotScreen::ShowLists(bool slotListActive) {
    SetCursorDimmed(leftCursor_.get(), !slotListActive);
    FillLeftRows(slotEntries);
    BindList(rightList.get(), candidateEntries);
    SelectLeftRow(leftCursor_ ? leftCursor_->Index() : 0);
}

void MemberSlotScreen::OnEnterState0() {
    SetView(false);
}

void MemberSlotScreen::OnEnterState1() {
    if (guideHost_ != nullptr)
        guideHost_->SetKeyGuide({SlotGuide(kGuideMove, {&InputAction::Up, &InputAction::Down}),
                                 SlotGuide(kGuideDecide, {&InputAction::Decide}),
                                 SlotGuide(kGuideDetail, {&InputAction::Option1}),
                                 SlotGuide(kGuideBack, {&InputAction::Cancel}),
                                 SlotGuide(kGuideClose, {&InputAction::FromId(kCloseAction)})});
    Rebuild();
    // The handlers are replaced on each entry to a list state. OnRowClicked calls whichever set is
    // installed, so a click and a key press end in the same code.
    onDecide = [this](std::int32_t index) { OnSlotDecide(index); };
    onCancel = [this] { OnSlotCancel(); };
    onCursorMoved = [this](std::int32_t index) { OnSlotMoved(index); };
    if (MenuCursor* cursor = leftCursor_.get())
        UiExtensions::SetObjectActive(cursor->gameObject(), true);
    ShowRightCursor(false);
    ShowLists(true);
    // No callback is needed here: the right list is only a preview in this state and its cursor is
    // hidden.
    StartCoroutine(ScrollThenRun(rightList.get(), 0, nullptr));
}

void MemberSlotScreen::OnUpdateState1() {
    HandleSlotInput(leftCursor_.get());
    if (Pressed(InputAction::FromId(kCloseAction))) {
        PlaySe(CommonSe::Confirm);
        // Closed without the state change: the opener takes over through the callback.
        requestedState = 0;
        if (closeCallback)
            closeCallback();
    }
    UpdateScrollMarkers();
}

void MemberSlotScreen::OnEnterState2() {
    if (guideHost_ != nullptr)
        guideHost_->SetKeyGuide({SlotGuide(kGuideMove, {&InputAction::Up, &InputAction::Down,
                                                        &InputAction::Left, &InputAction::Right}),
                                 SlotGuide(kGuideDecide, {&InputAction::Decide}),
                                 SlotGuide(kGuideDetail, {&InputAction::Option1}),
                                 SlotGuide(kGuideBack, {&InputAction::Cancel})});
    Rebuild();
    // The entry list starts on its first row on each entry to this state, whatever the cursor
    // memory setting says.
    if (RecyclingListView* list = rightList.get(); list != nullptr && list->scrollRect)
        list->ScrollToIndex(0, 0);
    if (MenuCursor* cursor = rightCursor_.get())
        cursor->SetIndex(0);
    onDecide = [this](std::int32_t index) { OnChoiceDecide(index); };
    onCancel = [this] { OnChoiceCancel(); };
    onCursorMoved = [this](std::int32_t index) { OnChoiceMoved(index); };
    ShowLists(false);
    // Cursor work waits for the scroll to finish, because the cursor is attached to a row object.
    // The list is bound again last, after SelectRightRow has moved the mark, so that rows can be
    // refilled with the new highlight.
    StartCoroutine(ScrollThenRun(rightList.get(), 0, [this] {
        ShowRightCursor(true);
        SelectRightRow(rightCursor_ ? rightCursor_->Index() : 0);
        BindList(rightList.get(), candidateEntries);
    }));
}

void MemberSlotScreen::OnUpdateState2() {
    // Input comes first, so the visibility test below uses the index the cursor has after this
    // step's move.
    HandleCandidateInput(rightCursor_.get());
    UpdateScrollMarkers();
    MenuCursor* cursor = rightCursor_.get();
    if (cursor == nullptr)
        return;
    // The cursor shows only while its row exists and is active in the hierarchy. A row scrolled
    // out of the list therefore takes the cursor with it, and the cursor comes back with the row.
    eng::GameObject* row = rightList ? rightList->GetRowById(cursor->Index()) : nullptr;
    UiExtensions::SetObjectActive(cursor->gameObject(), row != nullptr && row->activeInHierarchy());
}

void MemberSlotScreen::OnEnterState3() {
    // The first argument is the picked entry's index and the second the slot's, with 0 standing in
    // for a missing cursor. The return to state 1 then rebuilds both lists, so the slot list shows
    // the result.
    ApplyChoice(rightCursor_ ? rightCursor_->Index() : 0, leftCursor_ ? leftCursor_->Index() : 0);
    requestedState = 1;
}

void MemberSlotScreen::OnSlotDecide(std::int32_t index) {
    DecideSlot(index);
}

void MemberSlotScreen::OnSlotCancel() {
    PlaySe(CommonSe::Cancel);
    // Set before the callback, so a state the opener requests from inside it is not overwritten
    // here.
    requestedState = 0;
    if (closeCallback)
        closeCallback();
}

void MemberSlotScreen::OnSlotMoved(std::int32_t index) {
    PlaySe(CommonSe::Confirm);
    SelectLeftRow(index);
}

void MemberSlotScreen::OnChoiceDecide(std::int32_t index) {
    DecideChoice(index);
}

// Goes back to the slot list without passing through state 3, so nothing is applied.
void MemberSlotScreen::OnChoiceCancel() {
    PlaySe(CommonSe::Cancel);
    requestedState = 1;
}

void MemberSlotScreen::OnChoiceMoved(std::int32_t index) {
    PlaySe(CommonSe::Confirm);
    SelectRightRow(index);
    // Bound after the mark has moved, because FillRow reads the highlight from choiceSelected_ at
    // the time it fills a row.
    BindList(rightList.get(), candidateEntries);
}

// The first click on a row moves the cursor there and a click on the cursor's own row decides.
// Left rows report their index, right rows their entry id, so a right click is first turned into a
// position. With candidate ids 12, 40 and 7, a click reporting 40 gives index 1: it decides if the
// cursor is at 1 and otherwise moves it there.
void MemberSlotScreen::OnRowClicked(bool left, std::int32_t reported) {
    const bool leftActive = CurrentState() == 1;
    // A click on the list that does not have the input is dropped. Left clicks count only in state
    // 1.
    if (left != leftActive)
        return;
    std::int32_t index = reported;
    if (!left) {
        const auto found = std::find_if(candidateEntries.begin(), candidateEntries.end(),
                                        [reported](const EquipEntry& entry) { return entry.id == reported; });
        // An id no longer among the candidates, for instance from a row filled before a rebuild,
        // is ignored.
        if (found == candidateEntries.end())
            return;
        index = static_cast<std::int32_t>(found - candidateEntries.begin());
    }
    MenuCursor* cursor = left ? leftCursor_.get() : rightCursor_.get();
    if (cursor != nullptr && cursor->Index() == index) {
        if (onDecide)
            onDecide(index);
    } else if (onCursorMoved) {
        onCursorMoved(index);
    }
}

// Fills one right-hand row, starting from a cleared view so nothing of its previous entry remains.
void MemberSlotScreen::FillRow(const EquipEntry& entry, eng::GameObject* row) {
    SlotRowView* view = row != nullptr ? row->GetComponent<SlotRowView>() : nullptr;
    if (view == nullptr)
        return;
    view->Clear();
    view->SetEntry(entry);
    // The sign is tested before the casts to an unsigned type. With three candidates, position 1
    // reads the second mark, while -1 and 3 both count as not selected.
    const bool selected = entry.position >= 0 &&
                          static_cast<std::size_t>(entry.position) < choiceSelected_.size() &&
                          choiceSelected_[static_cast<std::size_t>(entry.position)];
    view->SetSelected(selected);
    view->button.index = entry.id;
    view->button.onClick = [this](std::int32_t id) { OnRowClicked(false, id); };
}

void MemberSlotScreen::SetRowSelected(std::size_t position, bool selected) {
    if (position < choiceSelected_.size())
        choiceSelected_[position] = selected;
}

// Moves the cursor index, the highlight and the cursor's parent together. An index with no
// matching row still sets the cursor but leaves the rows unmarked.
void MemberSlotScreen::SelectLeftRow(std::int32_t index) {
    MenuCursor* cursor = leftCursor_.get();
    if (cursor != nullptr)
        cursor->SetIndex(index);
    for (std::size_t i = 0; i < leftRows.size(); ++i) {
        SlotRowView* row = leftRows[i].get();
        if (row == nullptr)
            continue;
        const bool at = static_cast<std::int32_t>(i) == index;
        if (at)
            ParentCursor(FirstPart(row), SecondPart(row), cursor);
        row->SetSelected(at);
    }
}

// Sets the index and mark at once, but attaches the cursor only when the list has an object for
// the row. Otherwise it scrolls there first and attaches afterwards.
void MemberSlotScreen::SelectRightRow(std::int32_t index) {
    if (MenuCursor* cursor = rightCursor_.get())
        cursor->SetIndex(index);
    MarkSelectedRow(index);
    RecyclingListView* list = rightList.get();
    eng::GameObject* row = list != nullptr ? list->GetRowById(index) : nullptr;
    if (row != nullptr) {
        AttachRightCursor(row);
        KeepRowVisible(list, index, row, 0);
        return;
    }
    // The list and row are looked up again in the callback, since either may have changed by the
    // time the scroll is done. The index is captured by value for the same reason.
    StartCoroutine(ScrollThenRun(list, index, [this, index] {
        RecyclingListView* view = rightList.get();
        if (eng::GameObject* shown = view != nullptr ? view->GetRowById(index) : nullptr)
            AttachRightCursor(shown);
    }));
}

void MemberSlotScreen::AttachRightCursor(eng::GameObject* row) {
    const SlotRowView* view = row->GetComponent<SlotRowView>();
    // The cursor sits on the row's label where there is one, and on the row itself otherwise.
    eng::GameObject* target = view != nullptr && FirstPart(view) != nullptr ? FirstPart(view) : row;
    if (MenuCursor* cursor = rightCursor_.get())
        cursor->AttachTo(target, true);
}

// The rows are a fixed set from the prefab. With six rows and four entries, rows 4 and 5 are
// hidden; entries beyond the last row are not shown.
void MemberSlotScreen::FillLeftRows(const std::vector<EquipEntry>& entries) {
    for (std::size_t i = 0; i < leftRows.size(); ++i) {
        SlotRowView* row = leftRows[i].get();
        if (row == nullptr)
            continue;
        if (i >= entries.size()) {
            UiExtensions::SetObjectActive(row->gameObject(), false);
            continue;
        }
        UiExtensions::SetObjectActive(row->gameObject(), true);
        row->SetEntry(entries[i]);
        // The row's index is reported rather than the entry id, which is why OnRowClicked uses it
        // without a lookup.
        row->button.index = static_cast<std::int32_t>(i);
        row->button.onClick = [this](std::int32_t slot) { OnRowClicked(true, slot); };
    }
}

void MemberSlotScreen::UpdateScrollMarkers() {
    RecyclingListView* list = rightList.get();
    // Content that fits the viewport cannot scroll, so both markers are hidden before the position
    // is read.
    if (list == nullptr || !list->scrollRect || !list->IsContentLargerThanViewport()) {
        UiViewUtil::ShowKeyedArrow(upMarker.get(), false, kUpMarkerKey);
        UiViewUtil::ShowKeyedArrow(downMarker.get(), false, kDownMarkerKey);
        return;
    }
    // The position runs from 1 at the top to 0 at the bottom. At 1.0 only the down marker shows,
    // at 0.5 both, at 0.0 only the up marker. The small margins keep a value such as 0.9995 from
    // counting as scrolled.
    const float position = list->scrollRect->verticalNormalizedPosition();
    UiViewUtil::ShowKeyedArrow(upMarker.get(), position < kTopPosition, kUpMarkerKey);
    UiViewUtil::ShowKeyedArrow(downMarker.get(), position > kBottomPosition, kDownMarkerKey);
}

}  // namespace game
