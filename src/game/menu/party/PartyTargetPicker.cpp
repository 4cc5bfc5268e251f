/*
 * Lets the player pick one member or the whole party as the target of an entry, then shows the
 * result of its use on the member rows. Open fills the rows and asks for the single state; Tick
 * runs the current state and afterwards moves to requestedState_. Keys and row clicks both end in
 * PickCurrent or PickAll, which fill targets before calling onDecide. ApplyToTargets takes actor,
 * entry and target ids as arguments, uses the entry and starts a RowEffect on the rows of accepted
 * targets.
 */
#include "game/menu/party/PartyTargetPicker.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/KindRules.h"
#include "game/menu/party/PartyMemberRow.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/SharedPredicate.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CommandEffectRules.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {
bool PartyTargetPickerPressed(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsInput(action);
}
bool PartyTargetPickerHeld(const InputAction& action) {
    return InputManager::HasInstance() && InputManager::Instance()->IsHeld(action);
}
MessageRequest PartyTargetPickerRequest(std::int32_t place, std::vector<const InputAction*> keys) {
    return MessageRequest(MessageKeys::At(place), 0, std::move(keys));
}
}  // namespace

void PartyTargetPicker::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void PartyTargetPicker::OnDestroy() {
    // The state callbacks capture this object, so they are dropped before it goes.
    states_.ClearStates();
}

void PartyTargetPicker::Initialize() {
    for (const auto& row : rows)
        if (row)
            row->Reset();
    states_.AddState(kClosed);
    states_.AddState(
        kSingle, [this] { EnterSingle(); }, [this] { UpdateSingle(); });
    states_.AddState(
        kWholeParty, [this] { EnterWholeParty(); }, [this] { UpdateWholeParty(); });
    // The rows list must not be empty and its first row must be set: at(0) throws on an empty
    // list.
    cursor_ = MenuCursor::Create(rows.at(0)->anchor.get(), false);
    if (cursor_)
        cursor_->SetGraphicActive(false);
    rowCursors_.clear();
    for (const auto& row : rows) {
        eng::Ref<MenuCursor> made = MenuCursor::Create(gameObject(), false);
        if (made) {
            made->SetGraphicActive(false);
            if (row)
                made->Follow(row->anchor.get());
        }
        // Stored even when the cursor could not be made, so an index means the same row in both
        // lists.
        rowCursors_.push_back(made);
        if (row)
            row->onClick = [this](PartyMemberRow& clicked) { OnRowClicked(clicked); };
    }
    states_.ChangeState(kClosed);
    requestedState_ = kClosed;
}

void PartyTargetPicker::Open(CharacterPtr actor, std::shared_ptr<IdPairRecord> entry,
                             std::vector<CharacterPtr> characters) {
    actor_ = std::move(actor);
    entry_ = std::move(entry);
    characters_ = std::move(characters);
    gameObject()->SetActive(true);
    RefreshRows();
    // A picker that is already open takes the new actor, entry and members but stays in its single
    // or whole-party state. From closed, the single state begins at the next Tick.
    if (states_.CurrentKey() == kClosed)
        requestedState_ = kSingle;
}

// Ends the state at once rather than through Tick, and overwrites a request still pending. targets
// and characters_ are left as they are.
void PartyTargetPicker::Close() {
    actor_ = nullptr;
    entry_ = nullptr;
    gameObject()->SetActive(false);
    states_.ChangeState(kClosed);
    requestedState_ = kClosed;
}

void PartyTargetPicker::Tick() {
    // Update runs first, so a request made by a key press takes effect in this same Tick, and the
    // new state first reads input in the next one.
    states_.Update();
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
}

void PartyTargetPicker::RefreshRows() {
    targets.clear();
    // Rows past the end of the list are emptied. Characters past the last row get no row, yet
    // PickAll still includes them, since it copies characters_.
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (PartyMemberRow* row = rows[i].get())
            row->SetCharacter(i < characters_.size() ? characters_[i] : nullptr);
    NumberRows();
}

// clickIndex counts only filled rows, in the same order as GetVisibleRows, so it can be compared
// with the cursor's index. With rows A, empty, B, the numbers are A 0 and B 1, and visible[1] is
// B.
void PartyTargetPicker::NumberRows() {
    std::int32_t counter = 0;
    for (const auto& row : rows)
        if (row && row->character() != nullptr)
            row->clickIndex = counter++;
}

std::vector<PartyMemberRow*> PartyTargetPicker::GetVisibleRows() const {
    std::vector<PartyMemberRow*> visible;
    for (const auto& row : rows)
        if (row && row->character() != nullptr)
            visible.push_back(row.get());
    return visible;
}

std::int32_t PartyTargetPicker::CursorIndex() const {
    return cursor_ ? cursor_->Index() : 0;
}

void PartyTargetPicker::MoveCursorToRow() {
    const std::vector<PartyMemberRow*> visible = GetVisibleRows();
    MenuCursor* made = cursor_.get();
    if (made == nullptr || made->Index() < 0 || static_cast<std::size_t>(made->Index()) >= visible.size())
        return;
    made->AttachTo(visible[static_cast<std::size_t>(made->Index())]->anchor.get(), true);
}

void PartyTargetPicker::ResetCursor() {
    if (cursor_)
        cursor_->SetIndex(0);
    MoveCursorToRow();
}

void PartyTargetPicker::SetCursorVisible(bool visible) {
    if (cursor_)
        cursor_->SetGraphicActive(visible);
}

// A missing entry or record counts as a single target. The same test decides whether the single
// state's guide offers the switch and whether Left or Right is obeyed there.
bool PartyTargetPicker::IsGroupTarget() const {
    return entry_ != nullptr && entry_->GetFirst() != nullptr &&
           KindRules::IsKind_2_6_8_20(entry_->GetFirst()->GetInt(kScopeColumn));
}

std::vector<MessageRequest> PartyTargetPicker::BuildSingleGuide(bool withSwitch) const {
    std::vector<MessageRequest> guide{
        PartyTargetPickerRequest(MessageKeys::GuideClose, {&InputAction::FromSlot(3)}),
        PartyTargetPickerRequest(MessageKeys::GuideSelect, {&InputAction::Up, &InputAction::Down}),
        PartyTargetPickerRequest(MessageKeys::GuideDecide, {&InputAction::Decide}),
        PartyTargetPickerRequest(MessageKeys::Back, {&InputAction::Cancel})};
    if (withSwitch)
        guide.push_back(PartyTargetPickerRequest(MessageKeys::GuideWholeParty,
                                                 {&InputAction::Left, &InputAction::Right}));
    return guide;
}

std::vector<MessageRequest> PartyTargetPicker::BuildAllGuide(bool withSwitch) const {
    std::vector<MessageRequest> guide = BuildSingleGuide(false);
    if (withSwitch)
        guide.push_back(
            PartyTargetPickerRequest(MessageKeys::GuideOneMember, {&InputAction::Left, &InputAction::Right}));
    return guide;
}

void PartyTargetPicker::EnterSingle() {
    for (const auto& made : rowCursors_)
        if (made) {
            made->PlayTriggerA();
            made->SetGraphicActive(false);
        }
    SetCursorVisible(true);
    if (onGuide)
        onGuide(BuildSingleGuide(IsGroupTarget()));
}

// Puts exactly one element in targets, which is null when the cursor is on no filled row, so the
// reader of targets has to expect that.
void PartyTargetPicker::PickCurrent() {
    targets.clear();
    const std::vector<PartyMemberRow*> visible = GetVisibleRows();
    const std::int32_t index = CursorIndex();
    targets.push_back(index >= 0 && static_cast<std::size_t>(index) < visible.size()
                          ? visible[static_cast<std::size_t>(index)]->character()
                          : nullptr);
    if (onDecide)
        onDecide();
}

void PartyTargetPicker::PickAll() {
    targets = characters_;
    if (onDecide)
        onDecide();
    PlaySe(2);
}

void PartyTargetPicker::UpdateSingle() {
    const bool fresh =
        PartyTargetPickerPressed(InputAction::Up) || PartyTargetPickerPressed(InputAction::Down);
    // Runs before the decide test, so a pick in the same frame uses the row the cursor has just
    // stepped to. Of keys pressed together, Decide goes before Cancel, and Cancel before the
    // switch.
    repeat_.TickMenu(fresh, [this] { OnRepeatTick(); });
    if (PartyTargetPickerPressed(InputAction::Decide)) {
        PickCurrent();
    } else if (PartyTargetPickerPressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(902);
    } else if ((PartyTargetPickerPressed(InputAction::Left) ||
                PartyTargetPickerPressed(InputAction::Right)) &&
               IsGroupTarget()) {
        requestedState_ = kWholeParty;
        PlaySe(2);
    }
}

void PartyTargetPicker::OnRepeatTick() {
    MenuCursor* made = cursor_.get();
    if (made == nullptr)
        return;
    // Counts filled rows, not all rows: with three filled, Up from index 0 goes to 2. The held
    // state is tested because repeat ticks come after the press itself; with both keys held, Up
    // wins.
    const auto count = static_cast<std::int32_t>(GetVisibleRows().size());
    const auto moved = [this](std::int32_t) { MoveCursorToRow(); };
    // The picker's list is short: it wraps also while the key repeats.
    if (PartyTargetPickerHeld(InputAction::Up))
        made->Prev(moved, count, true);
    else if (PartyTargetPickerHeld(InputAction::Down))
        made->Next(moved, count, true);
    else
        return;
    PlaySe(2);
}

void PartyTargetPicker::EnterWholeParty() {
    for (std::size_t i = 0; i < rows.size() && i < rowCursors_.size(); ++i)
        if (rows[i] && rowCursors_[i] && rows[i]->character() != nullptr)
            rowCursors_[i]->SetGraphicActive(true);
    SetCursorVisible(false);
    StartCoroutine(CursorsInTurn());
    // The switch is offered without a test because UpdateSingle requests this state only for a
    // group target.
    if (onGuide)
        onGuide(BuildAllGuide(true));
}

void PartyTargetPicker::UpdateWholeParty() {
    if (PartyTargetPickerPressed(InputAction::Decide)) {
        PickAll();
    } else if (PartyTargetPickerPressed(InputAction::Cancel)) {
        if (onCancel)
            onCancel();
        PlaySe(902);
    } else if (PartyTargetPickerPressed(InputAction::Left) || PartyTargetPickerPressed(InputAction::Right)) {
        requestedState_ = kSingle;
        PlaySe(2);
    }
}

// The first click on a row moves the cursor there, a second one picks it: with the cursor at 0,
// clicking row 2 makes the index 2 and the next click on it decides. In the whole-party state a
// click picks everyone, and in the closed state it does nothing.
void PartyTargetPicker::OnRowClicked(PartyMemberRow& row) {
    if (states_.CurrentKey() == kSingle) {
        if (row.clickIndex == CursorIndex()) {
            PickCurrent();
            return;
        }
        if (cursor_)
            cursor_->SetIndex(row.clickIndex);
        MoveCursorToRow();
        PlaySe(2);
    } else if (states_.CurrentKey() == kWholeParty) {
        PickAll();
    }
}

// Yields between the row cursors, so their animations start one after another instead of together.
eng::Routine PartyTargetPicker::CursorsInTurn() {
    for (std::size_t i = 0; i < rowCursors_.size(); ++i) {
        if (MenuCursor* made = rowCursors_[i].get())
            made->PlayTriggerB();
        co_yield nullptr;
    }
}

bool PartyTargetPicker::IsDowned(const OwnedCharacter* character) {
    const PartyMemberStatus* status = character != nullptr ? character->GetParameters() : nullptr;
    if (status == nullptr)
        return false;
    return std::any_of(status->Conditions().begin(), status->Conditions().end(),
                       [](const ConditionRecord* record) {
                           return record != nullptr && SharedPredicate::RecordColumn1Is5(record);
                       });
}

// Looks the id up in the user data on each call, because a row may still hold the character as it
// was before a change.
PartyTargetPicker::CharacterPtr PartyTargetPicker::StoredCharacter(std::int32_t id) {
    const SharedPredicate::CharacterTest sameId = SharedPredicate::CharacterIdEquals(id);
    for (const auto& character : UserDataManager::Instance().GetCharacters(false))
        if (character != nullptr && sameId(character.get()))
            return character;
    return nullptr;
}

void PartyTargetPicker::ApplyToTargets(const CharacterPtr& actor, const std::shared_ptr<IdPairRecord>& entry,
                                       const std::vector<std::int32_t>& targetIds) {
    const std::int32_t actorId = actor != nullptr ? actor->GetId() : 0;
    const MasterRecord* record = entry != nullptr ? entry->GetFirst() : nullptr;
    const std::int32_t entryId = record != nullptr ? record->GetId() : 0;
    const OwnedCharacter* user = CharacterLookup::Find(actorId);
    const bool affordable = user != nullptr && CommandEffectRules::CanPay(*user, entryId);
    std::vector<std::int32_t> accepted;
    std::map<std::int32_t, CharacterPtr> before;
    for (std::int32_t id : targetIds) {
        // When the actor is unknown or cannot pay, no target is tested and accepted stays empty.
        if (affordable && CommandEffectRules::CanUseAbilityOn(entryId, actorId, id, false))
            accepted.push_back(id);
        // Looked up before the entry is used, so that afterwards the earlier conditions can tell a
        // revival from an ordinary effect.
        before.emplace(id, StoredCharacter(id));
    }
    if (accepted.empty()) {
        PlaySe(4);
        return;
    }
    PlaySe(record->GetInt(kSoundColumn));
    const CommandListHook* hook = ServiceHub::Instance().Hook<CommandListHook>();
    // Characters the hook accepts use the whole entry; the others, and everyone when there is no
    // hook, go by the record's id.
    if (hook != nullptr && actor != nullptr && hook->TestId(actor->GetCharacterId()))
        CommandEffectRules::UseLearnEntryFromMenu(actorId, *entry, accepted, false);
    else
        CommandEffectRules::UseAbilityFromMenu(actorId, entryId, accepted, false);
    const bool actorAccepted = std::find(accepted.begin(), accepted.end(), actorId) != accepted.end();
    for (const auto& ref : rows) {
        PartyMemberRow* row = ref.get();
        if (row == nullptr || row->character() == nullptr)
            continue;
        const std::int32_t id = row->character()->GetId();
        if (std::find(accepted.begin(), accepted.end(), id) != accepted.end()) {
            const CharacterPtr fresh = StoredCharacter(id);
            if (fresh != nullptr && !IsDowned(fresh.get())) {
                const CharacterPtr earlier = before[id];
                // Put back to the earlier character so that RowEffect starts from the old view and
                // then swaps in the new one. The target is known not to be downed now, so having
                // been downed before means revived.
                row->SetCharacter(earlier);
                const bool revived = IsDowned(earlier.get());
                // A running effect on the row is stopped first, so effects never stack.
                if (auto running = rowEffects_.find(id); running != rowEffects_.end() && running->second)
                    StopCoroutine(running->second);
                rowEffects_[id] = StartCoroutine(RowEffect(row, revived));
            }
        }
        // The actor's row is refreshed for the cost even when the actor is no target: if actor 7
        // targets 9, row 9 gets the effect and row 7 just its new values.
        if (id == actorId && !actorAccepted)
            row->SetCharacter(StoredCharacter(actorId));
    }
}

eng::Routine PartyTargetPicker::RowEffect(PartyMemberRow* row, bool revived) {
    // Held as a Ref, not the raw pointer, so the routine can tell after the wait whether the row
    // still exists.
    const eng::Ref<PartyMemberRow> kept = row;
    if (kept.get() == nullptr || kept->character() == nullptr)
        co_return;
    const std::int32_t id = kept->character()->GetId();
    const CharacterPtr fresh = StoredCharacter(id);
    kept->ShowConditions(fresh);
    kept->SetCharacter(fresh);
    kept->UpdateConditionView();
    co_yield kept->PlayChangeEffect(revived);
    // Read again, since the stored character may have changed while the effect played.
    if (kept.get() != nullptr)
        kept->SetCharacter(StoredCharacter(id));
}

}  // namespace game
