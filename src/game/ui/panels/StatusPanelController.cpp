/*
 * Drives a panel that places characters into groups of slots, using a state machine whose actions
 * are virtual calls into the deriving class. Init must come first, because Setup and SetState use
 * the machine it creates. Setup loads the starting formation into the slot lists and enters the
 * open state; after that Tick updates the current state and applies requests. GetSlot and SetSlot
 * translate a flat slot index into a group and a position, and the availability and membership
 * tests read the same lists.
 */
#include "game/ui/panels/StatusPanelController.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/messages/ItemTexts.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/sound/SystemSoundIds.h"
#include "game/ui/widgets/CharacterStatusText.h"
#include "game/ui/widgets/ConditionDisplay.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

// An id of 0 marks an empty slot.
bool HoldsAny(const StatusPanelController::SlotList& slots) {
    return std::any_of(slots.begin(), slots.end(), [](std::int32_t id) { return id != 0; });
}

bool Holds(const StatusPanelController::SlotList& slots, std::int32_t id) {
    return std::find(slots.begin(), slots.end(), id) != slots.end();
}

}  // namespace

void StatusPanelController::Init() {
    RegisterStates();
    // OnInit runs between registration and the first state change, so the deriving panel is set up
    // before the idle state's enter action is called.
    OnInit();
    requestedState = kIdleState;
    stateMachine_->ChangeState(kIdleState);
}

void StatusPanelController::Setup(Characters characterList, std::int32_t groups, ConfirmCallback confirm,
                                  std::function<void()> cancel, std::optional<InitialGroups> formation,
                                  bool mode) {
    candidates = std::move(characterList);
    groupCount = groups;
    onConfirm = std::move(confirm);
    onCancel = std::move(cancel);
    initialGroups = std::move(formation);
    modeFlag = mode;
    isSuspended = false;
    UiExtensions::SetComponentActive(this, true);
    if (initialGroups) {
        // A group has four slots: a longer list keeps its first four ids, and a group the formation has no
        // entry for is not written.
        const std::int32_t entries = static_cast<std::int32_t>(initialGroups->size());
        // The smallest of the three limits wins: with groupCount 2 and three entries, only groups
        // 1 and 2 are written.
        for (std::int32_t i = 0; i < std::min(groupCount, std::min(entries, 3)); ++i) {
            const SlotList& ids = (*initialGroups)[static_cast<std::size_t>(i)].second;
            SlotList& slots = Slots(i + 1);
            const std::size_t count = std::min<std::size_t>(ids.size(), kSlotsPerGroup);
            for (std::size_t j = 0; j < count; ++j) {
                // The slot lists are not grown here, so each must already have a place for every
                // id copied into it.
                if (j >= slots.size())
                    throw eng::IndexOutOfRangeException("StatusPanelController: group " +
                                                        std::to_string(i + 1) + " has no slot " +
                                                        std::to_string(j));
                slots[j] = ids[j];
            }
        }
    }
    // The request is stored along with the change, or the next Tick would switch back to an older
    // request. It is stored first so that a request made by the enter action is not overwritten.
    requestedState = kOpenState;
    stateMachine_->ChangeState(kOpenState);
}

void StatusPanelController::Hide() {
    UiExtensions::SetComponentActive(this, false);
}

void StatusPanelController::Tick() {
    // Before Init there is no machine, and a tick then does nothing.
    if (isSuspended || !stateMachine_)
        return;
    stateMachine_->Update();
    // Read after the update, because the update itself may have changed the state through
    // SetState.
    const std::int32_t current = stateMachine_->CurrentKey();
    if (current == requestedState)
        return;
    previousState = current;
    stateMachine_->ChangeState(requestedState);
}

// Changes state at once, unlike RequestState, which waits for Tick; previousState is not updated
// on this path.
void StatusPanelController::SetState(std::int32_t state) {
    requestedState = state;
    stateMachine_->ChangeState(state);
}

void StatusPanelController::OnCursorMoved(std::int32_t index) {
    PlaySe(SystemSoundIds::Decide());
    if (onCursorMoved)
        onCursorMoved(index);
}

void StatusPanelController::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void StatusPanelController::FollowSelected(eng::GameObject* targetA, eng::GameObject* targetB,
                                           MenuCursor* cursor) {
    if (cursor == nullptr)
        return;
    eng::GameObject* target = cursor->IsDimmed() ? targetB : targetA;
    if (target != nullptr)
        cursor->Follow(target);
}

void StatusPanelController::ShowGroupCovers(std::int32_t groups, eng::GameObject* coverA,
                                            eng::GameObject* coverB, eng::GameObject* coverC) {
    // For 2 groups only cover C is shown; for 0 or 4 all three are.
    const bool known = groups >= 1 && groups <= 3;
    UiExtensions::SetObjectActive(coverA, !known);
    UiExtensions::SetObjectActive(coverB, !known || groups < 2);
    UiExtensions::SetObjectActive(coverC, !known || groups < 3);
}

std::int32_t StatusPanelController::GetSlot(std::int32_t groups, std::int32_t index) const {
    // For 2 groups and index 5, the group is (5 % 4) / 2 + 1 = 1 and the position (5 / 4) * 2 + 5
    // % 2 = 3, so the last slot of group 1 is read.
    const std::int32_t group = GroupOfSlot(groups, index);
    const SlotList& slots = Slots(group);
    const std::int32_t position = PositionOfSlot(groups, group, index);
    if (position < 0 || static_cast<std::size_t>(position) >= slots.size())
        throw eng::IndexOutOfRangeException("StatusPanelController: group " + std::to_string(group) +
                                            " has no slot " + std::to_string(position));
    return slots[static_cast<std::size_t>(position)];
}

void StatusPanelController::SetSlot(std::int32_t groups, std::int32_t index, std::int32_t id) {
    // Uses the same mapping as GetSlot, so an id written at an index is read back at that index
    // with the same group count.
    const std::int32_t group = GroupOfSlot(groups, index);
    SlotList& slots = Slots(group);
    const std::int32_t position = PositionOfSlot(groups, group, index);
    if (position < 0 || static_cast<std::size_t>(position) >= slots.size())
        throw eng::IndexOutOfRangeException("StatusPanelController: group " + std::to_string(group) +
                                            " has no slot " + std::to_string(position));
    slots[static_cast<std::size_t>(position)] = id;
}

std::int32_t StatusPanelController::GroupOfSlot(std::int32_t groups, std::int32_t index) {
    if (groups != 2 && groups != 3)
        return 1;
    // Pairs of indices go to the groups in turn; past the last whole round everything falls on the last
    // group.
    const std::int32_t round = 2 * groups;
    if (index >= 2 * round)
        return groups;
    return (index % round) / 2 + 1;
}

std::int32_t StatusPanelController::PositionOfSlot(std::int32_t groups, std::int32_t /*group*/,
                                                   std::int32_t index) {
    // A single group takes the index unchanged; one past its list is caught by the range check in
    // GetSlot and SetSlot.
    if (groups == 1)
        return index;
    if (groups != 2 && groups != 3)
        return 0;
    const std::int32_t round = 2 * groups;
    // Matches the last-group rule of GroupOfSlot: with 3 groups, index 12 and above land on group
    // 3, position 3, the same slot as index 11.
    if (index >= 2 * round)
        return kSlotsPerGroup - 1;
    // Each completed round has used two positions in every group. With 3 groups, index 9 gives 1 *
    // 2 + 1 = 3, in group 2.
    return (index / round) * 2 + index % 2;
}

bool StatusPanelController::IsAvailable(std::int32_t groups) const {
    switch (groups) {
        case 1:
            return HoldsAny(groupSlots1);
        case 2:
            return HoldsAny(groupSlots1) && HoldsAny(groupSlots2);
        case 3:
            return HoldsAny(groupSlots1) && HoldsAny(groupSlots2) && HoldsAny(groupSlots3);
        default:
            return true;
    }
}

bool StatusPanelController::IsInAnyGroup(const OwnedCharacter* character) const {
    if (character == nullptr)
        return true;
    const std::int32_t id = character->GetId();
    return Holds(groupSlots1, id) || Holds(groupSlots2, id) || Holds(groupSlots3, id);
}

bool StatusPanelController::IsInInitialGroups(std::int32_t id) const {
    if (!initialGroups)
        return false;
    // Searches the formation as Setup received it, including entries beyond groupCount; later
    // SetSlot calls do not affect the result.
    return std::any_of(initialGroups->begin(), initialGroups->end(),
                       [id](const auto& entry) { return Holds(entry.second, id); });
}

void StatusPanelController::ShowRecord(OwnedCharacter* character, ConditionDisplay* conditionDisplay,
                                       eng::Text* nameLabel, eng::Text* recordNameLabel, eng::Text* hpLabel,
                                       eng::Text* maxHpLabel, eng::Text* mpLabel, eng::Text* maxMpLabel,
                                       eng::Text* valueLabel, eng::Text* optionNameLabel) {
    if (conditionDisplay == nullptr)
        throw eng::NullReferenceException("StatusPanelController::ShowRecord: no condition display");
    // Only this display is skipped without a character; the labels below are still written, so no
    // earlier character's texts remain.
    if (character != nullptr)
        conditionDisplay->Show(*character, true);
    const MasterData* data = MasterData::HasInstance() ? MasterData::Instance().get() : nullptr;
    const MessageTable* messages = MessageTable::HasInstance() ? MessageTable::Instance().get() : nullptr;
    CharacterStatusText::Fill(data, messages, character, nameLabel, valueLabel, recordNameLabel, nullptr,
                              hpLabel, maxHpLabel, mpLabel, maxMpLabel, nullptr, nullptr);
    // The option the character holds is the item its kind id names.
    SetRecordName(optionNameLabel, character != nullptr ? character->GetKindId() : 0);
}

void StatusPanelController::SetRecordName(eng::Text* label, std::int32_t id) {
    const std::string key = ItemTexts::GetKind1NameKeyById(id);
    // The name stays empty without a key or a message table, and the label is written either way,
    // which removes an old name.
    std::string name;
    if (!key.empty() && MessageTable::HasInstance())
        name = MessageTable::Instance()->Get(key, true);
    UiExtensions::SetTextSafe(label, name);
}

// The action is taken by value, so the coroutine keeps its own copy while suspended.
eng::Routine StatusPanelController::InvokeThenYield(std::function<void()> action) {
    if (action)
        action();
    co_yield nullptr;
}

eng::Routine StatusPanelController::YieldThenInvoke(std::function<void()> action) {
    co_yield nullptr;
    if (action)
        action();
}

void StatusPanelController::RegisterStates() {
    // Calling Init again starts over with a new machine.
    stateMachine_ = std::make_unique<StateMachine<std::int32_t>>();
    auto actions = [this](std::int32_t state) {
        // The state number is captured by value, so each registered action keeps its own.
        stateMachine_->AddState(
            state, [this, state] { EnterState(state); }, [this, state] { UpdateState(state); },
            [this, state] { ExitState(state); });
    };
    stateMachine_->AddState(kIdleState, [this] { EnterState(kIdleState); });
    for (std::int32_t state = 1; state <= 10; ++state)
        actions(state);
    actions(12);
    // Registered without actions so that the state can be entered; the numbering above leaves 11
    // out for it.
    stateMachine_->AddState(kHoldState);
}

// Any number other than 2 or 3 selects the first list, so callers must pass a valid group.
StatusPanelController::SlotList& StatusPanelController::Slots(std::int32_t group) {
    return group == 3 ? groupSlots3 : group == 2 ? groupSlots2 : groupSlots1;
}

const StatusPanelController::SlotList& StatusPanelController::Slots(std::int32_t group) const {
    return group == 3 ? groupSlots3 : group == 2 ? groupSlots2 : groupSlots1;
}

}  // namespace game
