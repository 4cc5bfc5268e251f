/*
 * Drives the party member list as a state machine, so what a row click does depends on the state.
 * EnterState empties the three handlers, sets up cursors, highlights and row flags, then installs
 * the handlers the new state answers to; the rows' callbacks reach them through the Forward
 * methods. A swap runs through states 3, 4 and 5 back to 3, with the two cursors holding the two
 * slots. Rows, cursors and formation entries are matched by index, so a row's position must stay
 * its slot.
 */
#include "game/menu/party/PartyOrderController.h"

#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/FormationEntry.h"
#include "game/menu/controllers/MemberRowController.h"
#include "game/menu/controllers/MenuPanelOwner.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

constexpr std::int32_t kAcceptSound = 2;
constexpr std::int32_t kRefuseSound = 4;
// The menu's screen that a member chosen in browsing opens.
constexpr std::int32_t kMemberScreen = 3;
// The mode whose members are never refused.
constexpr std::int32_t kOrderMode = 3;

std::int32_t IndexOf(const MenuCursor* cursor) {
    return cursor != nullptr ? cursor->Index() : 0;
}

}  // namespace

void PartyOrderController::Initialize(MenuPanelOwner* owner) {
    PartyListControllerPlain::Initialize(owner);
    if (eng::GameObject* parent = rowsParent.get()) {
        // Woken again so the rows made under it lay themselves out.
        parent->SetActive(false);
        parent->SetActive(true);
    }
    RequestState(0);
}

void PartyOrderController::AfterInitialize() {
    const std::int32_t count = ConfigManager::GetPartyLimit();
    for (std::int32_t i = 0; i < count; ++i)
        rows.emplace_back(CreateRow(rowsParent.get()));
}

MemberRowController* PartyOrderController::CreateRow(eng::GameObject* parent) {
    auto* row = CopyNamedPrefabPart<MemberRowController>(kRowGroup, kRowKey, parent);
    if (row == nullptr)
        return nullptr;
    row->BindButtons();
    // Bound once to the Forward methods, because the handlers behind them are replaced at each
    // state change. The callbacks capture the controller, so a row must not fire them after it is
    // gone.
    row->onMainClicked = [this](std::int32_t index, const std::shared_ptr<OwnedCharacter>& character) {
        ForwardDecide(index, character);
    };
    row->onMainClickedSecond = [](std::int32_t, const std::shared_ptr<OwnedCharacter>&) {};
    row->onSecondClicked = [this](std::int32_t index) { ForwardSecond(index); };
    row->onSwitchClicked = [this](std::int32_t index, std::int32_t value) { ForwardThird(index, value); };
    return row;
}

// Works in two passes: the first pairs formation entries with owned characters and looks for a
// change, the second writes the rows. One difference refills the whole list. A slot without a row
// or a found member counts as a difference, so a formation with such a slot is refilled on each
// call.
void PartyOrderController::RefreshRows(bool force, bool forceAgain) {
    const UserDataManager& data = UserDataManager::Instance();
    const UserDataManager::EntryList formation = data.GetPartyEntries();
    const std::vector<CharacterPtr> characters = data.GetCharacters(false);
    std::vector<CharacterPtr> found(formation.size());
    for (std::size_t i = 0; i < formation.size(); ++i) {
        const std::int32_t id = formation[i] != nullptr ? formation[i]->GetIntB() : 0;
        for (const CharacterPtr& character : characters)
            if (character != nullptr && character->GetId() == id) {
                found[i] = character;
                break;
            }
        MemberRowController* row = RowAt(rows, static_cast<std::int32_t>(i));
        if (row == nullptr || row->character() == nullptr || found[i] == nullptr)
            force = true;
        else if (!force)
            force = HasChanged(*row->character(), *found[i]);
    }
    if (!force && !forceAgain)
        return;
    for (std::size_t i = 0; i < formation.size(); ++i) {
        MemberRowController* row = RowAt(rows, static_cast<std::int32_t>(i));
        if (row == nullptr)
            continue;
        // An entry's GetIntA is the placement (1 front, 2 back) and its GetIntB the member's id; a
        // missing entry is laid out as front.
        const std::int32_t placement = formation[i] != nullptr ? formation[i]->GetIntA() : 1;
        row->gameObject()->SetActive(true);
        // Set even when nobody was found, so a vacated row lets go of its former member.
        row->SetCharacter(static_cast<std::int32_t>(i), found[i]);
        if (found[i] != nullptr)
            row->ShowCharacter(*found[i]);
        row->SetPlacement(placement);
        row->RefreshAnimFlag();
        row->SetMode(placement, false);
    }
    if (!rows.empty() && rows.size() == formation.size())
        if (MemberRowController* last = rows.back().get())
            last->SetFinalRow(false);
}

// The index is stored even when it has no row; attaching and remembering need one. Both cursors
// come through here, so the position remembered for the mode is that of the one moved last.
void PartyOrderController::OnCursorMoved(std::int32_t index, MenuCursor* cursor) {
    if (cursor == nullptr)
        return;
    cursor->SetIndex(index);
    if (MemberRowController* row = RowAt(rows, index)) {
        ParentCursor(row->FirstAnchor(), row->SecondAnchor(), cursor);
        RememberCursor(mode_, index);
    }
}

// The current placement is looked up by the member's id but the new one is stored by slot, so the
// row index has to be the member's formation slot. Placement 1 becomes 2 and 2 becomes 1; if no
// entry has the id, value stays 0 and the result is 1.
void PartyOrderController::FlipRow(std::int32_t slot) {
    MemberRowController* row = RowAt(rows, slot);
    if (row == nullptr || row->character() == nullptr)
        return;
    const std::int32_t id = row->character()->GetId();
    std::int32_t value = 0;
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetIntB() == id) {
            value = entry->GetIntA();
            break;
        }
    const std::int32_t flipped = value == 1 ? 2 : 1;
    // Placed by the value the formation is about to hold, so the row shows where the member now stands.
    if (flipped == 2)
        row->PlaceAtFiftyFive();
    else
        row->PlaceAtEight();
    PartyFacade::Instance().SetSlotValue(slot, flipped);
}

bool PartyOrderController::TryLeaveChoice() {
    if (CurrentState() != 4)
        return false;
    requestedState = 3;
    return true;
}

// Clicks are dropped while no handler is installed. That is so in states 0 and 5, so a click
// during the slide cannot start a second swap.
void PartyOrderController::ForwardDecide(std::int32_t index,
                                         const std::shared_ptr<OwnedCharacter>& character) {
    if (decideHandler_)
        decideHandler_(index, character);
}

void PartyOrderController::ForwardSecond(std::int32_t index) {
    if (secondHandler_)
        secondHandler_(index);
}

// Answered in state 4 alone. The row's value is not passed on because FlipRow reads the placement
// from the formation itself.
void PartyOrderController::ForwardThird(std::int32_t index, std::int32_t /*value*/) {
    if (thirdHandler_)
        thirdHandler_(index);
}

// With cursor one on slot 0 and cursor two on slot 2, the member picked first now stands in slot
// 2, so cursor one takes index 2 and stays with that member.
void PartyOrderController::ReturnFromSwap() {
    if (MenuCursor* first = firstCursor())
        first->SetIndex(IndexOf(secondCursor()));
    requestedState = 3;
}

void PartyOrderController::ClearHandlers() {
    decideHandler_ = nullptr;
    secondHandler_ = nullptr;
    thirdHandler_ = nullptr;
}

void PartyOrderController::SetDisplayFlags(bool flagA, bool forceA, bool flagB, bool flagC, bool modeFlag) {
    SetRowsFlagA(rows, flagA, forceA);
    SetRowsFlagB(rows, flagB);
    SetRowsFlagC(rows, flagC);
    SetRowsMode(rows, modeFlag);
}

// RestoreCursor comes before the slot 0 test because it may change the index. An entry with member
// id 0 is an empty slot: with ids 0, 14, 9 a cursor at 0 moves on to slot 1. A cursor on another
// slot is left there.
void PartyOrderController::ShowFirstCursor() {
    MenuCursor* first = firstCursor();
    SetCursorShown(first, true);
    SetCursorShown(secondCursor(), false);
    SetCursorDimmed(first, false);
    SetCursorDimmed(secondCursor(), false);
    RestoreCursor();
    if (first == nullptr || first->Index() != 0)
        return;
    const UserDataManager& data = UserDataManager::Instance();
    const UserDataManager::EntryList entries = data.GetPartyEntries();
    if (!entries.empty() && entries[0] != nullptr && entries[0]->GetIntB() == 0)
        first->SetIndex(data.NextOccupiedSlot(0));
}

void PartyOrderController::PlaySound(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PartyOrderController::EnterState0() {
    ClearHandlers();
    HideCursors();
    ClearRowMarks(rows);
    SetDisplayFlags(false, false, false, false, false);
}

void PartyOrderController::EnterState(std::int32_t state) {
    ClearHandlers();
    switch (state) {
        case 1: {
            RefreshRows(false, false);
            ClearRowMarks(rows);
            HideCursors();
            SetRowsSelected(rows, -1, false);
            SetRowHighlight(rows, -1, false);
            SetDisplayFlags(true, false, false, false, false);
            decideHandler_ = [this](std::int32_t index, const std::shared_ptr<OwnedCharacter>&) {
                PlaySound(kAcceptSound);
                memberChosen_ = true;
                OnCursorMoved(index, firstCursor());
                if (owner() != nullptr)
                    owner()->SwitchScreen(kMemberScreen);
            };
            break;
        }
        case 2: {
            ShowFirstCursor();
            RefreshRows(false, false);
            ClearRowMarks(rows);
            const std::int32_t cursorAt = IndexOf(firstCursor());
            if (returning_ && !memberChosen_)
                SetRowsSelected(rows, cursorAt, true);
            else
                SetRowHighlight(rows, cursorAt, true);
            OnCursorMoved(cursorAt, firstCursor());
            SetDisplayFlags(true, false, false, false, false);
            returning_ = false;
            decideHandler_ = [this](std::int32_t index, const std::shared_ptr<OwnedCharacter>& character) {
                ChooseMember(index, character);
            };
            break;
        }
        case 3: {
            ShowFirstCursor();
            // Forced, since this state is entered again after a flip or a swap: HasChanged is
            // given only the two characters, so a changed placement in the formation would go
            // unnoticed.
            RefreshRows(true, true);
            SetRowsFlagA(rows, true, true);
            MarkCurrentMemberRow(rows, false);
            MarkCurrentMemberRow(rows, true);
            const std::int32_t cursorAt = IndexOf(firstCursor());
            SetRowsSelected(rows, cursorAt, true);
            SetRowHighlight(rows, cursorAt, false);
            OnCursorMoved(cursorAt, firstCursor());
            SetRowsFlagB(rows, true);
            SetRowsFlagC(rows, true);
            SetRowsMode(rows, false);
            returning_ = false;
            decideHandler_ = [this](std::int32_t index, const std::shared_ptr<OwnedCharacter>&) {
                PlaySound(kAcceptSound);
                OnCursorMoved(index, firstCursor());
                SetRowHighlight(rows, index, true);
                // Only requested here: calling EnterState from inside a handler would destroy the
                // std::function that is still running.
                requestedState = 4;
            };
            secondHandler_ = [this](std::int32_t index) {
                PlaySound(kAcceptSound);
                SelectRow(rows, index);
            };
            break;
        }
        case 4: {
            MenuCursor* first = firstCursor();
            MenuCursor* second = secondCursor();
            SetCursorShown(first, true);
            SetCursorShown(second, true);
            SetCursorDimmed(first, true);
            SetCursorDimmed(second, false);
            const std::int32_t cursorAt = IndexOf(first);
            OnCursorMoved(cursorAt, first);
            OnCursorMoved(cursorAt, second);
            MarkRows(cursorAt);
            RefreshRows(false, false);
            SetDisplayFlags(true, true, false, false, true);
            decideHandler_ = [this](std::int32_t index, const std::shared_ptr<OwnedCharacter>&) {
                PlaySound(kAcceptSound);
                // Clicking the row cursor two stands on calls the swap off. The comparison comes
                // before the cursor is moved, or the two indexes would be equal each time.
                if (index == IndexOf(secondCursor())) {
                    returning_ = true;
                    requestedState = 3;
                } else {
                    requestedState = 5;
                }
                OnCursorMoved(index, secondCursor());
            };
            thirdHandler_ = [this](std::int32_t index) {
                PlaySound(kAcceptSound);
                FlipRow(index);
                requestedState = 3;
            };
            break;
        }
        case 5: {
            HideCursors();
            SetCursorDimmed(firstCursor(), false);
            SetCursorDimmed(secondCursor(), false);
            SetRowsSelected(rows, -1, false);
            SetRowHighlight(rows, -1, false);
            SetDisplayFlags(false, false, false, false, false);
            // Works from the positions before the swap, so it must come before the routine starts
            // changing them.
            ApplyLeaderRule();
            // The routine refills the rows through its first callback and returns to order mode
            // through the second. Both capture the controller, which must live until the routine
            // ends.
            StartCoroutine(CreateSwapRoutine(
                rows, IndexOf(secondCursor()), IndexOf(firstCursor()), true, [this] { ForceRefreshRows(); },
                [this] { ReturnFromSwap(); }));
            break;
        }
        default:
            break;
    }
}

// In mode 3, or without a MemberFilterHook, nobody is refused. The hook is asked about
// GetCharacterId, not the GetId by which the formation knows its members, and gets 0 for a row
// without a character. A refusal leaves cursor, highlight and listeners untouched.
void PartyOrderController::ChooseMember(std::int32_t index,
                                        const std::shared_ptr<OwnedCharacter>& character) {
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    if (mode_ != kOrderMode && hook != nullptr &&
        !hook->AllowsAction(mode_, character != nullptr ? character->GetCharacterId() : 0)) {
        PlaySound(kRefuseSound);
        return;
    }
    PlaySound(kAcceptSound);
    OnCursorMoved(index, firstCursor());
    SetRowHighlight(rows, index, true);
    memberChosenEvent_.Invoke(ScreenArgs{character, index, false});
}

// Keeps the same member as leader across the swap. With the cursors on slots 0 and 2, a leader in
// slot 0 is recorded in slot 2 and the reverse; a leader in slot 1 takes no part and stays.
void PartyOrderController::ApplyLeaderRule() {
    const std::int32_t leader = GetCurrentMemberPosition();
    const std::int32_t first = IndexOf(firstCursor());
    const std::int32_t second = IndexOf(secondCursor());
    FieldLocationState& location = FieldLocationState::Instance();
    if (leader == first)
        location.SetLeaderSlot(second);
    else if (leader == second)
        location.SetLeaderSlot(first);
}

}  // namespace game
