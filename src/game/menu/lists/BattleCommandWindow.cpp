/*
 * Fills up to three command lists for one character and shows the list of the current state on a
 * shared pool of rows. SetCommands builds the lists, places the cursor and enters a state; Tick
 * then runs that state's update, which reads input and ends in ConfirmCurrentRow or
 * ChooseLinkedCommand, and both store a command and call the owner's callback. Initialize has to
 * come first, because the cursor and the states exist only after it. Cursor positions count shown
 * rows, so showing or hiding a row changes which row a position means.
 */
#include "game/menu/lists/BattleCommandWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/MasterRecord.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/CommandRows.h"
#include "game/menu/lists/PageIndicator.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/widgets/KeyGuideEntry.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::lists {

namespace {

// A command's list category (int 3) and its linked ability (int 8); an ability's kind (int 4); a command
// set row's set id and command id (ints 1 and 2); a set owner's set id (int 64).
constexpr int kCategoryColumn = 3;
constexpr int kAbilityColumn = 8;
constexpr int kAbilityKindColumn = 4;
constexpr int kSetIdColumn = 1;
constexpr int kSetCommandColumn = 2;
constexpr int kOwnerSetColumn = 64;

bool IsShown(const eng::Ref<CommandListRow>& row) {
    return row && row->gameObject()->activeSelf();
}

// Gives the place of the first record with the id, or -1 for none. Null entries are skipped but
// still take up a place: in the list 4, null, 9 the id 9 is at 2.
std::int32_t Position(const BattleCommandWindow::RecordList& list, std::int32_t id) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] != nullptr && list[i]->GetId() == id)
            return static_cast<std::int32_t>(i);
    return -1;
}

}  // namespace

// The window's sounds all pass through here, so an override replaces them together.
void BattleCommandWindow::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

void BattleCommandWindow::Initialize() {
    if (rowContainer)
        rowContainer->Refresh();
    if (pageIndicator)
        pageIndicator->Clear();
    if (guideEntry) {
        guideEntry->Hide(true);
        guideEntry->Show(MessageRequest(MessageKeys::At(MessageKeys::CommandPageGuide), 0,
                                        {&InputAction::FromId(6), &InputAction::FromId(7)}),
                         false);
    }
    BuildStateMachine();
    // Until this line has run, CursorIndex reads 0 and SetCursorIndex drops its value, so a
    // remembered position set earlier would be lost.
    cursor_ = MenuCursor::Create(gameObject(), false);
}

void BattleCommandWindow::BuildStateMachine() {
    states_.AddState(kIdle);
    // The loop variable is captured by value because the handlers run long after the loop has
    // ended.
    for (std::int32_t state : {kPage1, kPage2, kSpecial})
        states_.AddState(
            state, [this, state] { EnterList(state); }, [this, state] { UpdateList(state); },
            [this] { ExitList(); });
}

// While this runs rows_ may be shorter than a list, which is why EnterList and UpdateList bound
// their fills by the smaller of the two sizes.
eng::Routine BattleCommandWindow::CreateRows(std::int32_t count) {
    for (std::int32_t i = 0; i < count; ++i) {
        CommandListRow* row = CreateRow();
        if (row == nullptr)
            throw eng::NullReferenceException("BattleCommandWindow: the command row prefab gave no row");
        row->Init();
        rows_.emplace_back(row);
        co_yield nullptr;
    }
    ReindexRows();
}

// A rowMaker replaces the prefab altogether, and its result is returned unchanged, null included.
CommandListRow* BattleCommandWindow::CreateRow() {
    eng::GameObject* parent = rowContainer ? rowContainer->GetRoot() : nullptr;
    if (rowMaker)
        return rowMaker(parent);
    eng::GameObject* made = CopyNamedPrefab(kRowGroup, kRowKey, parent);
    return made != nullptr ? made->GetComponent<CommandListRow>() : nullptr;
}

void BattleCommandWindow::SetCommands(OwnedCharacter* character, CharacterList candidates,
                                      ItemList storedItems) {
    if (character == nullptr)
        return;
    BattleMenuRules& rules = BattleMenuRules::Current();
    // The character and the candidates are kept as plain pointers and read again during updates,
    // so they must stay alive while the window is ticked.
    character_ = character;
    candidates_ = std::move(candidates);
    storedItems_ = std::move(storedItems);
    selectedCommand = nullptr;

    const auto byCategory = [&](std::int32_t category, bool filtered) {
        RecordList list;
        for (const MasterRecord* command : character->LinkedRecords())
            if (MasterRecord::IntOrZero(command, kCategoryColumn) == category &&
                (!filtered || rules.keepsCommand(*character, command)))
                list.push_back(command);
        return list;
    };
    // Both pages are filled even when the special list is entered below, since UpdateList falls
    // back to page 1 once the character no longer lists the special entry.
    page1_ = byCategory(1, true);
    page2_ = byCategory(2, true);
    const std::int32_t rule = rules.battleRule();
    // The added category goes behind category 2 and skips the keepsCommand filter. Under any other
    // rule page 2 holds category 2 alone.
    if (rule == 0 || rule == 1) {
        const RecordList more = byCategory(rule == 0 ? 6 : 5, false);
        page2_.insert(page2_.end(), more.begin(), more.end());
    }

    const bool memoryOn = rules.cursorMemoryOn();
    const std::int32_t remembered = character->GetCursorMemory().GetLastCommand();
    if (rules.listsSpecialEntry(*character)) {
        special_ = BuildSpecialCommands(rules.specialSetKey(*character));
        // Position gives -1 for a command that is not listed, and max turns that into the first
        // row.
        SetCursorIndex(memoryOn ? std::max(Position(special_, remembered), 0) : 0);
        stateTime_ = 0.0f;
        states_.ChangeState(kSpecial);
        return;
    }
    std::int32_t state = kPage1;
    std::int32_t index = 0;
    // Page 1 is searched first, so a command on both pages reopens page 1. An id missing from page
    // 1 but fourth on page 2 gives index 3 and kPage2; an id on neither gives page 1 at index 0.
    if (memoryOn) {
        if (const std::int32_t onPage1 = Position(page1_, remembered); onPage1 >= 0) {
            index = onPage1;
        } else if (const std::int32_t onPage2 = Position(page2_, remembered); onPage2 >= 0) {
            index = onPage2;
            state = kPage2;
        }
    }
    // The index is set before the state changes, because EnterList reads it to bound it and to
    // attach the cursor.
    SetCursorIndex(index);
    stateTime_ = 0.0f;
    states_.ChangeState(state);
}

// Goes from the key to its owner, from the owner to a set number, and from the rows with that
// number to their commands. For set number 5, the rows with 5 in column 1 contribute in table
// order, and a command named twice is listed twice. An unknown owner gives an empty list.
BattleCommandWindow::RecordList BattleCommandWindow::BuildSpecialCommands(std::int32_t key) const {
    BattleMenuRules& rules = BattleMenuRules::Current();
    RecordList list;
    const MasterRecord* owner = rules.setOwner(key);
    if (owner == nullptr)
        return list;
    const std::int32_t set = MasterRecord::IntOrZero(owner, kOwnerSetColumn);
    for (const MasterRecord* row : rules.commandSets()) {
        if (MasterRecord::IntOrZero(row, kSetIdColumn) != set)
            continue;
        const std::int32_t id = MasterRecord::IntOrZero(row, kSetCommandColumn);
        // A row naming an unknown command is logged and left out, so the list holds no null
        // records.
        if (const MasterRecord* command = rules.command(id))
            list.push_back(command);
        else
            eng::Debug::LogError(fmt::format(
                "BattleCommandWindow: command set {} lists command {}, which has no record", set, id));
    }
    return list;
}

const BattleCommandWindow::RecordList& BattleCommandWindow::ListOf(std::int32_t state) const {
    return state == kPage2 ? page2_ : state == kSpecial ? special_ : page1_;
}

bool BattleCommandWindow::CanUse(const MasterRecord* command) const {
    return character_ != nullptr &&
           BattleMenuRules::Current().commandUsable(*character_, command, candidates_, storedItems_);
}

// Hides the whole pool before filling its front part, so rows left from a longer list do not stay
// on screen.
void BattleCommandWindow::EnterList(std::int32_t state) {
    const RecordList& list = ListOf(state);
    for (const eng::Ref<CommandListRow>& row : rows_) {
        if (!row)
            continue;
        row->gameObject()->SetActive(false);
        row->SetSelected(false);
    }
    if (character_ != nullptr) {
        const std::size_t shown = std::min(rows_.size(), list.size());
        for (std::size_t i = 0; i < shown; ++i) {
            CommandListRow* row = rows_[i].get();
            row->SetData(list[i]);
            row->gameObject()->SetActive(true);
            row->SetEnabled(CanUse(list[i]));
        }
    }
    // An index past the list goes back to the first row, not the last: turning from place 5 to a
    // page of 3 commands gives 0.
    if (CursorIndex() < 0 || static_cast<std::size_t>(CursorIndex()) >= list.size())
        SetCursorIndex(0);
    // A remembered position past the rows would point at no row: the final shown row takes it.
    const std::int32_t active = ActiveRowCount();
    // With 12 commands, 8 rows and a remembered place of 10, the list check above passes and the
    // cursor lands on 7.
    if (active > 0 && CursorIndex() >= active)
        SetCursorIndex(active - 1);
    ReindexRows();
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row)
            row->clickTarget.onClick = [this](std::int32_t index) { OnRowClicked(index); };
    // The special list counts as a single page, while the two normal pages are announced as 2 even
    // when page 2 is empty.
    if (pageIndicator)
        pageIndicator->SetPages(state == kPage2 ? 2 : 1, state == kSpecial ? 1 : 2);
    MoveCursorTo(CursorIndex());
    // The time starts over so that a decide still held from the previous list does not count here
    // before kHoldDelay has passed.
    stateTime_ = 0.0f;
    if (state == kPage1)
        confirmAction_ = [this] { ConfirmCurrentRow(); };
}

void BattleCommandWindow::ExitList() {
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row)
            row->gameObject()->SetActive(false);
}

void BattleCommandWindow::Tick() {
    states_.Update();
}

void BattleCommandWindow::UpdateList(std::int32_t state) {
    BattleMenuRules& rules = BattleMenuRules::Current();
    if (state == kSpecial && (character_ == nullptr || !rules.listsSpecialEntry(*character_))) {
        states_.ChangeState(kPage1);
        return;
    }
    const RecordList& list = ListOf(state);
    // Page 1 and the special list are refilled on each update, so a change in what the character
    // can use shows while the list is open. Page 2 keeps what EnterList gave it.
    if (state != kPage2 && character_ != nullptr) {
        const std::size_t shown = std::min(rows_.size(), list.size());
        for (std::size_t i = 0; i < shown; ++i) {
            CommandListRow* row = rows_[i].get();
            row->SetData(list[i]);
            row->gameObject()->SetActive(true);
            row->SetEnabled(CanUse(list[i]));
        }
    }
    RefreshHighlight();
    if (stateTime_ <= kHoldDelay)
        stateTime_ += FrameDelta();

    float start = kHoldDelay;
    // A fresh press resets the timer and passes a start of 0, so the cursor moves in this frame
    // instead of after the hold delay.
    if (AnyDirectionPressed()) {
        repeatTimer_.Reset();
        start = 0.0f;
    }
    repeatTimer_.Tick([this] { OnRepeat(); }, start, 0.0f, 0.0f);

    const bool decidePressed = IsPressed(0);
    if ((stateTime_ >= kHoldDelay && IsHeld(0)) || decidePressed) {
        // An empty list takes no decide and plays nothing.
        if (CommandListRow* row = RowAt(CursorIndex())) {
            if (row->isEnabled) {
                if (state == kPage1 && confirmAction_)
                    confirmAction_();
                else
                    ConfirmCurrentRow();
            } else if (decidePressed) {
                // Only a fresh press sounds the refusal; a button held on a grey row would
                // otherwise play it on each update.
                PlaySe(CommonSe::Cursor);
            }
            // A decide on a row ends the update even when it was refused, so page turns and
            // shortcuts are not read in the same frame.
            return;
        }
    }

    // With just two pages both buttons do the same toggle, and an empty page 2 cannot be entered
    // this way.
    if (state != kSpecial && (IsPressed(6) || IsPressed(7)) && !page2_.empty()) {
        states_.ChangeState(state == kPage1 ? kPage2 : kPage1);
        PlaySe(CommonSe::Confirm);
        return;
    }

    const std::int32_t rule = rules.battleRule();
    if (rule == 0) {
        // Buttons 10 and 11 trade roles on page 2: kind A is on 11 for page 1 and on 10 for page
        // 2. Button 2 chooses kind B in either case.
        const std::int32_t kindButton = state == kPage2 ? 10 : 11;
        const std::int32_t otherButton = state == kPage2 ? 11 : 10;
        std::int32_t kind = 0;
        if (IsPressed(kindButton))
            kind = kShortcutKindA;
        else if (IsPressed(otherButton) || IsPressed(2))
            kind = kShortcutKindB;
        if (kind != 0)
            ChooseLinkedCommand(kind, CommonSe::Confirm);
        return;
    }
    if (rule == 1 && IsPressed(1)) {
        if (state == kPage1) {
            // On page 1 the press does nothing when the character is itself the first candidate,
            // or when neither exists. Ids 12 and 12 return here, ids 12 and 15 go on. Presence is
            // tested separately because a missing one also reads as id 0.
            const std::int32_t own = character_ != nullptr ? character_->GetId() : 0;
            const std::int32_t first =
                !candidates_.empty() && candidates_.front() != nullptr ? candidates_.front()->GetId() : 0;
            const bool ownEmpty = character_ == nullptr;
            const bool firstEmpty = candidates_.empty() || candidates_.front() == nullptr;
            if ((ownEmpty && firstEmpty) || (!ownEmpty && !firstEmpty && own == first))
                return;
        }
        ChooseLinkedCommand(kShortcutKindB, CommonSe::Cancel);
    }
}

void BattleCommandWindow::OnRepeat() {
    const std::int32_t count = ActiveEnabledRowCount();
    // Nothing to move over: no move and no sound.
    if (count <= 0 || cursor_ == nullptr)
        return;
    const auto moved = [this](std::int32_t index) { MoveCursorTo(index); };
    if (IsHeld(4))
        cursor_->Prev(moved, count, true);
    else if (IsHeld(5))
        cursor_->Next(moved, count, true);
    else
        return;
    PlaySe(CommonSe::Confirm);
}

// Looks up the first ability of the kind, then the first command whose column 8 holds that
// ability's id. If the ability has id 30, the first command with 30 there is published. When
// either lookup fails, the selection stays as it was and neither callback nor sound follows.
void BattleCommandWindow::ChooseLinkedCommand(std::int32_t kind, std::int32_t sound) {
    BattleMenuRules& rules = BattleMenuRules::Current();
    const MasterRecord* ability = nullptr;
    for (const MasterRecord* record : rules.abilities())
        if (MasterRecord::IntOrZero(record, kAbilityKindColumn) == kind) {
            ability = record;
            break;
        }
    if (ability == nullptr)
        return;
    const MasterRecord* command = nullptr;
    for (const MasterRecord* record : rules.commands())
        if (MasterRecord::IntOrZero(record, kAbilityColumn) == ability->GetId()) {
            command = record;
            break;
        }
    if (command == nullptr)
        return;
    selectedCommand = command;
    // The callback runs from a copy, so a handler that reassigns onDecide does not destroy the
    // function it is running in.
    if (const auto callback = onDecide)
        callback();
    PlaySe(sound);
}

void BattleCommandWindow::RestartState() {
    states_.ChangeState(states_.CurrentKey());
}

void BattleCommandWindow::SetRowsVisible(bool show) {
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row)
            row->gameObject()->SetActive(show && row->command != nullptr);
}

// Gives the rows one common click value in place of their own numbers; ReindexRows, which
// EnterList calls, numbers them again.
void BattleCommandWindow::SetRowInputValue(std::int32_t value) {
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row)
            row->clickTarget.SetIntValue(value);
}

void BattleCommandWindow::HideCursor() {
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row)
            row->SetSelected(false);
    if (cursor_)
        cursor_->SetDimmed(false);
}

void BattleCommandWindow::ResetCursor() {
    SetCursorIndex(0);
    MoveCursorTo(0);
}

// Only the first row with the command's id is touched, while the cursor stays with the row at its
// own index: on the second anchor when on, hidden and back on the first anchor when off. A null
// command changes no row but still switches the cursor.
void BattleCommandWindow::HighlightCommand(const MasterRecord* command, bool on) {
    const std::int32_t id = command != nullptr ? command->GetId() : 0;
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row && row->command != nullptr && command != nullptr && row->command->GetId() == id) {
            row->SetSelected(on);
            break;
        }
    if (!cursor_)
        return;
    CommandListRow* atCursor = RowAt(CursorIndex());
    cursor_->gameObject()->SetActive(on);
    eng::GameObject* anchor =
        atCursor != nullptr ? (on ? atCursor->SecondAnchor() : atCursor->FirstAnchor()) : nullptr;
    if (anchor != nullptr)
        cursor_->AttachTo(anchor, true);
}

void BattleCommandWindow::MoveCursorTo(std::int32_t index) {
    // This bound is what lets RowAt be used below without a null test, since both count the same
    // shown rows. The stored index is not changed here; callers set it themselves.
    if (index < 0 || index >= ActiveRowCount() || !cursor_)
        return;
    if (eng::GameObject* anchor = RowAt(index)->FirstAnchor())
        cursor_->AttachTo(anchor, true);
}

// Does not look at isEnabled, which UpdateList and OnRowClicked test beforehand. With no row at
// the cursor it publishes null and still calls onDecide.
void BattleCommandWindow::ConfirmCurrentRow() {
    CommandListRow* row = RowAt(CursorIndex());
    selectedCommand = row != nullptr ? row->command : nullptr;
    if (const auto callback = onDecide)
        callback();
    PlaySe(CommonSe::Confirm);
}

void BattleCommandWindow::OnRowClicked(std::int32_t index) {
    // A click on another row only moves the cursor there; a click on the row already under the
    // cursor counts as a decide.
    if (index == CursorIndex()) {
        CommandListRow* row = RowAt(index);
        if (row != nullptr && row->isEnabled) {
            if (confirmAction_)
                confirmAction_();
        } else {
            PlaySe(CommonSe::Cursor);
        }
        return;
    }
    PlaySe(CommonSe::Confirm);
    SetCursorIndex(index);
    MoveCursorTo(index);
}

void BattleCommandWindow::ReindexRows() {
    std::int32_t counter = 0;
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (IsShown(row) && row->isEnabled)
            row->clickTarget.SetIntValue(counter++);
}

void BattleCommandWindow::RefreshHighlight() {
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (row)
            row->SetSelected(false);
    if (CommandListRow* row = RowAt(CursorIndex()))
        row->SetSelected(true);
}

std::int32_t BattleCommandWindow::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void BattleCommandWindow::SetCursorIndex(std::int32_t index) {
    if (cursor_)
        cursor_->SetIndex(index);
}

std::int32_t BattleCommandWindow::ActiveRowCount() const {
    return static_cast<std::int32_t>(std::count_if(rows_.begin(), rows_.end(), IsShown));
}

std::int32_t BattleCommandWindow::ActiveEnabledRowCount() const {
    return static_cast<std::int32_t>(std::count_if(
        rows_.begin(), rows_.end(), [](const auto& row) { return IsShown(row) && row->isEnabled; }));
}

// The counter rises only for shown rows, because the && stops at a hidden one. With rows shown,
// hidden, shown, position 1 is the third row.
CommandListRow* BattleCommandWindow::RowAt(std::int32_t index) const {
    if (index < 0)
        return nullptr;
    std::int32_t seen = 0;
    for (const eng::Ref<CommandListRow>& row : rows_)
        if (IsShown(row) && seen++ == index)
            return row.get();
    return nullptr;
}

}  // namespace game::lists
