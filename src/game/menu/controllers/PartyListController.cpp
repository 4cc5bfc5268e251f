/*
 * Keeps the party rows, the chosen member and the leader slot of the field location state in step.
 * InitializeList comes first, as it builds the states and cursors that the rest relies on; SetMode
 * then turns a mode into a state. The selection methods share the leader slot: they read it, move
 * past an empty place where needed, and mark the matching row. The swap routine chains a slide
 * out, the exchange of two party places and a slide in, with callbacks between.
 */
#include "game/menu/controllers/PartyListController.h"

#include <array>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "game/data/hooks/CharacterListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/ProgressEntry.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// The slot holds a member (its entry is there and its character id is not 0).
bool SlotHoldsMember(const UserDataManager::EntryList& entries, std::int32_t slot) {
    // The range is tested before the entry is read: with four entries, slots -1 and 4 give false
    // without touching the list.
    return slot >= 0 && static_cast<std::size_t>(slot) < entries.size() && entries[slot] != nullptr &&
           entries[slot]->GetIntB() != 0;
}

// Members are compared by id, so two objects for the same character match. A null on either side
// never matches, which keeps an empty row from being taken for a missing member.
bool SameMember(const PartyListController::CharacterPtr& a, const OwnedCharacter* b) {
    return a != nullptr && b != nullptr && a->GetId() == b->GetId();
}

}  // namespace

void PartyListController::InitializeList() {
    SetupStates();
    firstCursor_ = eng::Ref<MenuCursor>(MenuCursor::Create(gameObject(), false));
    secondCursor_ = eng::Ref<MenuCursor>(MenuCursor::Create(gameObject(), false));
    HideCursors();
    // Runs last, so a deriving screen's hook finds the states registered and both cursors already
    // made and hidden.
    AfterInitialize();
}

void PartyListController::SetupStates() {
    StateMachine<std::int32_t>& machine = CreateStates();
    // State 0 has no update step, only enter and exit hooks.
    machine.AddState(
        0, [this] { EnterState0(); }, nullptr, [this] { ExitState0(); });
    // The five states share one set of hooks. Each lambda captures the number by value, because
    // the loop variable is gone by the time the state machine calls it.
    for (std::int32_t state = 1; state <= 5; ++state)
        machine.AddState(
            state, [this, state] { EnterState(state); }, [this, state] { UpdateState(state); },
            [this, state] { ExitState(state); });
}

std::int32_t PartyListController::StateForMode(std::int32_t mode) {
    switch (mode) {
        case 2:
        case 3:
        case 4:
        case 11:
        case 12:
            return 2;
        case 5:
            return 3;
        default:
            return 1;
    }
}

void PartyListController::SetMode(std::int32_t mode) {
    // Stored before the request, because the change happens at once and the enter hook may read
    // the new mode.
    mode_ = mode;
    RequestState(StateForMode(mode));
}

void PartyListController::SetCursorShown(MenuCursor* cursor, bool shown) {
    if (cursor != nullptr)
        cursor->gameObject()->SetActive(shown);
}

void PartyListController::HideCursors() {
    SetCursorShown(firstCursor_.get(), false);
    SetCursorShown(secondCursor_.get(), false);
}

void PartyListController::ReenterCurrentState() {
    StateMachine<std::int32_t>* machine = states();
    if (machine == nullptr)
        return;
    const std::int32_t current = CurrentState();
    // Drops any pending request, so the next Update does not leave the state again. It is written
    // before the change, so that a request made by the enter hook survives.
    requestedState = current;
    machine->ChangeState(current);
}

// With cursor memory on and row 2 remembered for mode 3, the cursor goes to row 2 while party
// place 2 holds a member, and to row 0 otherwise. A mode with nothing remembered also gives row 0.
void PartyListController::RestoreCursor() {
    MenuCursor* cursor = firstCursor_.get();
    if (cursor == nullptr)
        return;
    std::int32_t row = 0;
    const auto remembered = rememberedRows_.find(mode_);
    if (ConfigManager::Instance().GetSwitch2() && remembered != rememberedRows_.end())
        row = remembered->second;
    // The formation can differ from when the row was remembered, so the place is checked again
    // here.
    if (!SlotHoldsMember(UserDataManager::Instance().GetPartyEntries(), row))
        row = 0;
    cursor->SetIndex(row);
}

void PartyListController::ShowCursorsAtFirstRow(const RowList& rows) {
    MenuCursor* first = firstCursor_.get();
    MenuCursor* second = secondCursor_.get();
    if (first == nullptr || second == nullptr)
        return;
    // The dimming is cleared before the cursors are attached below, because ParentCursor picks its
    // target by it: undimmed cursors go to the first anchor.
    for (MenuCursor* cursor : {first, second}) {
        cursor->SetIndex(0);
        SetCursorDimmed(cursor, false);
    }
    if (MemberRowController* row = RowAt(rows, 0))
        for (MenuCursor* cursor : {first, second})
            ParentCursor(row->FirstAnchor(), row->SecondAnchor(), cursor);
}

// Null stands both for a position outside the list and for a row reference that is empty, so
// callers need one test only.
MemberRowController* PartyListController::RowAt(const RowList& rows, std::int32_t position) {
    if (position < 0 || static_cast<std::size_t>(position) >= rows.size())
        return nullptr;
    return rows[position].get();
}

void PartyListController::SelectRow(const RowList& rows, std::int32_t position) {
    // Must come before the marking below, which reads the leader slot back and moves it on when
    // the place is empty.
    FieldLocationState::Instance().SetLeaderSlot(position);
    MemberRowController* row = RowAt(rows, position);
    selectedMember_ = row != nullptr ? row->character() : nullptr;
    MarkCurrentMemberRow(rows, false);
}

// Only works the place out; storing it as the leader slot is left to the caller.
std::int32_t PartyListController::GetCurrentMemberPosition() {
    const std::int32_t position = FieldLocationState::Instance().location.leaderSlot;
    const UserDataManager& data = UserDataManager::Instance();
    if (SlotHoldsMember(data.GetPartyEntries(), position))
        return position;
    return data.NextOccupiedSlot(position);
}

void PartyListController::MarkCurrentMemberRow(const RowList& rows, bool apply) {
    ClearRowMarks(rows);
    const std::int32_t position = GetCurrentMemberPosition();
    const CharacterPtr character = UserDataManager::Instance().GetPartyCharacterAt(position);
    // The row is found by character id, not by its index, and the search stops at the first match
    // so that one row at most is marked. With no character at the place, all rows stay unmarked.
    for (const eng::Ref<MemberRowController>& ref : rows) {
        MemberRowController* row = ref.get();
        if (row != nullptr && SameMember(row->character(), character.get())) {
            row->SetMarked(true);
            break;
        }
    }
    FieldLocationState& location = FieldLocationState::Instance();
    // Writes back the resolved place, so a leader slot that pointed at an empty place is corrected
    // even without apply.
    location.SetLeaderSlot(position);
    if (apply)
        location.StoreSetLeader(position);
}

// Unlike MarkCurrentMemberRow, this takes the row by its index and leaves the stored leader slot
// as it is.
void PartyListController::SelectCurrentRow(const RowList& rows) {
    const UserDataManager& data = UserDataManager::Instance();
    std::int32_t position = FieldLocationState::Instance().location.leaderSlot;
    if (!SlotHoldsMember(data.GetPartyEntries(), position))
        position = data.NextOccupiedSlot(position);
    MemberRowController* row = RowAt(rows, position);
    // Returns before the marks are cleared, so a missing row leaves the old mark and the chosen
    // member untouched.
    if (row == nullptr)
        return;
    ClearRowMarks(rows);
    selectedMember_ = row->character();
    row->SetMarked(true);
}

void PartyListController::SelectPreviousMember(const RowList& rows) {
    FieldLocationState& location = FieldLocationState::Instance();
    location.ResolveSlotBackward();
    MemberRowController* row = RowAt(rows, location.location.leaderSlot);
    // Set here too, because SelectCurrentRow returns early for a missing row and would otherwise
    // leave the previous member chosen.
    selectedMember_ = row != nullptr ? row->character() : nullptr;
    SelectCurrentRow(rows);
}

void PartyListController::SelectNextMember(const RowList& rows) {
    FieldLocationState& location = FieldLocationState::Instance();
    location.ResolveSlot();
    MemberRowController* row = RowAt(rows, location.location.leaderSlot);
    selectedMember_ = row != nullptr ? row->character() : nullptr;
    SelectCurrentRow(rows);
}

void PartyListController::FollowSelectedMember(const RowList& rows,
                                               const std::vector<CharacterPtr>& characters) {
    const UserDataManager& data = UserDataManager::Instance();
    const UserDataManager::EntryList entries = data.GetPartyEntries();
    // A member already chosen is kept; the leader's character is looked up only when there is
    // none.
    if (selectedMember_ == nullptr) {
        std::int32_t position = FieldLocationState::Instance().location.leaderSlot;
        if (!SlotHoldsMember(entries, position))
            position = data.NextOccupiedSlot(position);
        const std::int32_t id = SlotHoldsMember(entries, position) ? entries[position]->GetIntB() : 0;
        // An empty list from the caller means no preference, and the user data's own characters
        // are searched instead.
        const std::vector<CharacterPtr> pool = characters.empty() ? data.GetCharacters(false) : characters;
        for (const CharacterPtr& character : pool)
            if (character != nullptr && character->GetId() == id) {
                selectedMember_ = character;
                break;
            }
    }
    // Finds the place from the formation, not from the rows: a chosen id of 7 in entries with ids
    // 3, 0, 7 gives place 2. It stays -1 when the member is not in the party.
    std::int32_t position = -1;
    for (std::size_t slot = 0; slot < entries.size(); ++slot)
        if (entries[slot] != nullptr && selectedMember_ != nullptr &&
            entries[slot]->GetIntB() == selectedMember_->GetId()) {
            position = static_cast<std::int32_t>(slot);
            break;
        }
    // This may replace the chosen member, so the marking below has to come after it to match the
    // new one.
    if (position < 0)
        SelectCurrentRow(rows);
    ClearRowMarks(rows);
    for (const eng::Ref<MemberRowController>& ref : rows) {
        MemberRowController* row = ref.get();
        if (row != nullptr && SameMember(row->character(), selectedMember_.get())) {
            row->SetMarked(true);
            break;
        }
    }
    FieldLocationState& location = FieldLocationState::Instance();
    location.SetLeaderSlot(position < 0 ? 0 : position);
    location.StoreSetLeader(position < 0 ? 0 : position);
}

// Returns at the first difference found. The tests build on each other: later ones dereference
// pointers that earlier ones have shown to be present on both sides.
bool PartyListController::HasChanged(OwnedCharacter& a, OwnedCharacter& b) {
    if (a.GetId() != b.GetId())
        return true;
    const PartyMemberStatus* sa = a.GetParameters();
    const PartyMemberStatus* sb = b.GetParameters();
    // Once this passes, both statuses are there or both are missing, so testing sa alone is enough
    // before sb is used further down.
    if ((sa == nullptr) != (sb == nullptr))
        return true;
    if (sa != nullptr) {
        if (sa->GetCurrentHp() != sb->GetCurrentHp() || sa->GetCurrentMp() != sb->GetCurrentMp() ||
            sa->GetMaxHp() != sb->GetMaxHp() || sa->GetMaxMp() != sb->GetMaxMp() ||
            sa->GetLevel() != sb->GetLevel())
            return true;
    }
    if (a.GetProgressId() != b.GetProgressId())
        return true;
    if (sa != nullptr && sa->GetCombinedListA() != sb->GetCombinedListA())
        return true;
    if (a.RefreshCappedValue() != b.RefreshCappedValue())
        return true;
    if (a.GetName() != b.GetName())
        return true;
    if (sa != nullptr) {
        const auto& ca = sa->Conditions();
        const auto& cb = sb->Conditions();
        // Equal lengths are needed before the loop, which uses one index for both lists.
        if (ca.size() != cb.size())
            return true;
        // Conditions are compared place by place, so ids 1, 2 against 2, 1 count as a change. A
        // null entry counts as id 0.
        for (std::size_t i = 0; i < ca.size(); ++i) {
            const std::int32_t ia = ca[i] != nullptr ? ca[i]->GetId() : 0;
            const std::int32_t ib = cb[i] != nullptr ? cb[i]->GetId() : 0;
            if (ia != ib)
                return true;
        }
    }
    const std::shared_ptr<ProgressEntry> va = a.GetActiveProgressEntry();
    const std::shared_ptr<ProgressEntry> vb = b.GetActiveProgressEntry();
    // The null comparison comes first; when va is then present, vb must be too, and the ids can be
    // read.
    if ((va == nullptr) != (vb == nullptr) || (va != nullptr && va->GetProgressId() != vb->GetProgressId()))
        return true;
    if (a.GetSavedIntC() != b.GetSavedIntC())
        return true;
    const CharacterListHook* hook = ServiceHub::Instance().Hook<CharacterListHook>();
    // Compares the hook's answer for each character with its own saved value. Without a hook this
    // test is skipped.
    if (hook != nullptr &&
        hook->IsCharacterShown(&a, a.GetSavedIntC()) != hook->IsCharacterShown(&b, b.GetSavedIntC()))
        return true;
    return false;
}

void PartyListController::SetRowsSelected(const RowList& rows, std::int32_t position, bool flag) {
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (MemberRowController* row = rows[i].get()) {
            // Position 2 with the flag set turns row 2 on and the others off. A false flag, or a
            // position such as -1, turns all of them off.
            const bool on = static_cast<std::int32_t>(i) == position && flag;
            row->SetSelectedA(on);
            row->SetSelectedB(on);
        }
}

void PartyListController::SetRowHighlight(const RowList& rows, std::int32_t position, bool flag) {
    for (const eng::Ref<MemberRowController>& ref : rows)
        if (MemberRowController* row = ref.get())
            row->SetHighlight(false);
    // A position without a row ends here with every highlight already cleared.
    if (MemberRowController* row = RowAt(rows, position))
        row->SetHighlight(flag);
}

void PartyListController::ClearRowMarks(const RowList& rows) {
    for (const eng::Ref<MemberRowController>& ref : rows)
        if (MemberRowController* row = ref.get())
            row->SetMarked(false);
}

void PartyListController::SetRowsSwitchEnabled(const RowList& rows, bool on) {
    for (const eng::Ref<MemberRowController>& ref : rows)
        if (MemberRowController* row = ref.get())
            row->SetEnablingPart(on);
}

void PartyListController::SetRowsFlagA(const RowList& rows, bool on, bool force) {
    // Turning the flag on reaches rows without a character only when force is set; turning it off
    // reaches every present row.
    for (const eng::Ref<MemberRowController>& ref : rows)
        if (MemberRowController* row = ref.get())
            row->SetFlagA((row->character() != nullptr || force) && on);
}

void PartyListController::SetRowsFlagB(const RowList& rows, bool on) {
    for (const eng::Ref<MemberRowController>& ref : rows)
        if (MemberRowController* row = ref.get())
            row->SetFlagB(on);
}

void PartyListController::SetRowsFlagC(const RowList& rows, bool on) {
    // Rows without a character are switched off here whatever is asked, and there is no force to
    // override it.
    for (const eng::Ref<MemberRowController>& ref : rows)
        if (MemberRowController* row = ref.get())
            row->SetFlagC(row->character() != nullptr && on);
}

void PartyListController::SetRowsMode(const RowList& rows, bool flag) {
    for (const eng::Ref<MemberRowController>& ref : rows) {
        MemberRowController* row = ref.get();
        if (row == nullptr)
            continue;
        if (row->character() != nullptr) {
            row->SetScrollActive(flag);
            // The row's own placement mode is handed back to it, so only the flag is new.
            row->SetMode(row->placementMode(), flag);
        } else {
            // An empty row ignores the flag: its scrolling stops and both marks are hidden, but it
            // still gets its placement.
            row->SetScrollActive(false);
            row->SetPlacement(row->placementMode());
            row->SetMarkVisible(false);
            row->SetSecondMarkVisible(false);
        }
    }
}

// The rows come by reference, so the list must live until they have been read. SwapSteps meets
// this by passing the copy it holds itself.
eng::Routine PartyListController::CreateTwoRowRoutine(PartyListController& owner, const RowList& rows,
                                                      std::int32_t first, std::int32_t second, bool slideIn) {
    // One flag for each slide still running. They are shared with the callbacks, so a slide that
    // finishes after this routine is gone still writes to live memory.
    auto pending = std::make_shared<std::array<bool, 2>>(std::array<bool, 2>{true, true});
    const std::array<std::int32_t, 2> positions{first, second};
    for (std::size_t side = 0; side < 2; ++side) {
        MemberRowController* row = RowAt(rows, positions[side]);
        // A missing row counts as finished; otherwise the wait at the end would never stop.
        if (row == nullptr) {
            (*pending)[side] = false;
            continue;
        }
        auto done = [pending, side] { (*pending)[side] = false; };
        eng::GameObject* target = row->gameObject();
        auto* group = target->GetComponent<eng::CanvasGroup>();
        // The side follows the argument order, not the row positions: the first row uses the left
        // slides and the second the right ones.
        const bool left = side == 0;
        eng::Routine slide = left ? (slideIn ? row->SlideInFromLeft(done, target, group)
                                             : row->SlideOutLeft(done, target, group))
                                  : (slideIn ? row->SlideInFromRight(done, target, group)
                                             : row->SlideOutRight(done, target, group));
        // Started as separate coroutines on the owner so that both rows move together; yielding
        // them here would play one after the other.
        owner.StartCoroutine(std::move(slide));
    }
    // Yields once before the first check, even if both flags are already clear.
    co_yield nullptr;
    while ((*pending)[0] || (*pending)[1])
        co_yield nullptr;
}

eng::Routine PartyListController::CreateSwapRoutine(const RowList& rows, std::int32_t first,
                                                    std::int32_t second, bool alsoValues,
                                                    std::function<void()> middle, std::function<void()> end) {
    return SwapSteps(*this, rows, first, second, alsoValues, std::move(middle), std::move(end));
}

// The row list is taken by value, so the coroutine keeps its own copy for the second slide even if
// the caller's list changes during the first. The owner is only referenced and must outlive the
// routine.
eng::Routine PartyListController::SwapSteps(PartyListController& owner, RowList rows, std::int32_t first,
                                            std::int32_t second, bool alsoValues,
                                            std::function<void()> middle, std::function<void()> end) {
    owner.animationDone_ = false;
    co_yield CreateTwoRowRoutine(owner, rows, first, second, false);
    // The facade leaves the formation as it is for a place past the party's slots.
    PartyFacade::Instance().SwapEntries(first, second, alsoValues);
    // Set as soon as the places are exchanged, so it already reads true during the middle callback
    // and the slide in.
    owner.animationDone_ = true;
    // Runs after the exchange and before the slide in, so the callback sees the new formation
    // while the rows are still slid out.
    if (middle)
        middle();
    co_yield CreateTwoRowRoutine(owner, rows, first, second, true);
    if (end)
        end();
}

}  // namespace game
