// The command window's decisions: which state a chosen command, entry, technique or target leads to, and
// the battle actions it hands to its submit callback.

#include <algorithm>

#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/KindRules.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

// A command's kind (1 an ability command, 2 a list command), list style (1 the list window), picks and linked
// ability; an ability's kind and target kind.
constexpr int kCommandKindColumn = 4;
constexpr int kListStyleColumn = 5;
constexpr int kPicksColumn = 6;
constexpr int kAbilityKindColumn = 4;
constexpr int kTargetKindColumn = 18;
constexpr std::int32_t kAbilityCommand = 1;
constexpr std::int32_t kListCommand = 2;
// Ability kinds: a member-tested order, a chain, a multi-pick list, an input sequence, the reels.
constexpr std::int32_t kTestedKind = 4;
constexpr std::int32_t kChainKind = 9;
constexpr std::int32_t kMultiPickKind = 505;
constexpr std::int32_t kSequenceKind = 602;
constexpr std::int32_t kReelKind = 613;
// Unlike the ability kinds above, this value is compared with an ability's target kind (int 18),
// never with its kind (int 4).
constexpr std::int32_t kRouletteKind = 15;
// The ability kind a member tab's order uses.
constexpr std::int32_t kTabOrderKind = 41;
// Target types of orders without a chosen target: the actor itself, no chosen target.
constexpr std::int32_t kSelfTarget = 6;
constexpr std::int32_t kOpenTarget = 7;

// A multi-pick command completes when the picks reach its int 6, at least one.
std::int32_t PicksNeeded(const MasterRecord* command) {
    // The callers count a pick before they compare, so an int 6 of 0 or 1 is complete on the first
    // pick and 3 asks for three.
    return std::max(1, MasterRecord::IntOrZero(command, kPicksColumn));
}

}  // namespace

// Stores the choice on the actor's character, if it has one, and then lets Decide pick the next
// step. An actor without a character skips the memory but still decides.
void BattleCommandWindow::OnCommandChosen() {
    const MasterRecord* command = commandList ? commandList->chosenRecord : nullptr;
    if (command == nullptr) {
        Refuse(nullptr, "the command list holds no command under its cursor");
        return;
    }
    if (OwnedCharacter* member = actor != nullptr ? actor->GetCharacter() : nullptr) {
        // The special command empties the remembered actions and is not stored as the last
        // command, so the cursor memory still names the one before it. Contains is asked first so
        // that GetInt only reads a constant that exists.
        if (GameConstants::Contains(kSpecialCommandConstant) &&
            command->GetId() == GameConstants::GetInt(kSpecialCommandConstant))
            member->GetRememberedActions().Clear();
        else
            member->GetCursorMemory().SetLastCommand(command->GetId());
    }
    Decide(command);
}

// Ends in a requested state, an action submitted at once or a refusal. It only writes
// requestedState and does not switch states_ itself, unlike the target handlers further down.
void BattleCommandWindow::Decide(const MasterRecord* command) {
    if (command == nullptr)
        return;
    // The later steps find the linked ability and the number of picks through command_, so it is
    // set before any branch can leave.
    command_ = command;
    const std::int32_t kind = command->GetInt(kCommandKindColumn);
    if (kind == kListCommand) {
        if (command->GetInt(kListStyleColumn) != 1) {
            requestedState = kTechniqueChoice;
            return;
        }
        if (!ConfigManager::Instance().GetSwitch2()) {
            requestedState = kEntryList;
            return;
        }
        CharacterCursorMemory* memory = Memory();
        // One branch is a temporary, so the conditional yields a temporary map that the const
        // reference keeps alive. Without a memory the map is empty and the lookup below gives 0.
        const auto& windows = memory != nullptr ? memory->SubWindows() : CharacterCursorMemory::Memory{};
        const auto found = windows.find(command->GetId());
        const std::int32_t remembered = found != windows.end() ? found->second : 0;
        // A remembered 1 opens the equipment slots and 2 the equipment items; a missing entry or
        // another number falls back to the plain entry list.
        requestedState = remembered == 1 ? kEquipmentSlots : remembered == 2 ? kEquipmentItems : kEntryList;
        return;
    }
    // Every other command aims with its linked ability: it must exist and carry a target kind the target
    // window knows.
    const MasterRecord* ability = LinkedAbility(command);
    if (ability == nullptr) {
        Refuse(command, "its linked ability " + std::to_string(MasterRecord::IntOrZero(command, 8)) +
                            " has no record");
        return;
    }
    const std::int32_t targetKind = ability->GetInt(kTargetKindColumn);
    if (!BattleTargetWindow::IsKnownKind(targetKind)) {
        Refuse(command, "its linked ability " + std::to_string(ability->GetId()) + " has target kind " +
                            std::to_string(targetKind));
        return;
    }
    // Kinds other than 1 and 2 go straight to a target choice; the ability kind is tested for kind
    // 1 only.
    if (kind != kAbilityCommand) {
        requestedState = kCommandTarget;
        return;
    }
    const std::int32_t abilityKind = ability->GetInt(kAbilityKindColumn);
    // The order of these tests matters: a reel ability opens the reels whatever its target kind,
    // and a self-aimed one is submitted before the tested kind is looked at.
    if (abilityKind == kReelKind) {
        requestedState = kReels;
    } else if (KindRules::IsKind5(targetKind)) {
        SubmitNew({actor}, command, {ability}, kSelfTarget);
    } else if (abilityKind == kTestedKind) {
        // The installed rules' member test has no provider yet: no member gives its order at once.
        if (targetKind != kRouletteKind)
            requestedState = kCommandTarget;
        else
            SubmitNew({nullptr}, command, {ability}, kOpenTarget);
    } else if (targetKind == kRouletteKind) {
        // The target list holds one null unit rather than being empty, and type 7 says that no
        // target was chosen.
        SubmitNew({nullptr}, command, {ability}, kOpenTarget);
    } else {
        requestedState = kCommandTarget;
    }
}

// Gives an order on the party member behind the tab, without a command or target window. It does
// nothing under rule variant 1, without a panel, or for an index outside the member list.
void BattleCommandWindow::OnMemberTabChosen(std::int32_t tabIndex) {
    if (ConfigManager::GetRuleVariantFlag() == 1 || !partyPanel)
        return;
    const UnitList& members = partyPanel->members;
    if (tabIndex < 0 || tabIndex >= static_cast<std::int32_t>(members.size()))
        return;
    BattleUnit* unit = members[static_cast<std::size_t>(tabIndex)];
    if (unit == nullptr || !MasterData::HasInstance())
        return;
    // The first ability of kind 41 in table order is used; without one the tab gives no order.
    const MasterRecord* record = nullptr;
    if (const auto* abilities = MasterData::Instance()->GetAll<AbilityRecord>())
        for (const AbilityRecord& ability : *abilities)
            if (ability.GetInt(kAbilityKindColumn) == kTabOrderKind) {
                record = &ability;
                break;
            }
    if (record == nullptr)
        return;
    SubmitNew({unit}, nullptr, {record}, 1);
}

// Stores the window's running pickCount in the action, whereas SubmitNew writes a fixed 1. The
// abilities go in by pointer, and a braced list at the call lives only until that full expression
// ends.
std::shared_ptr<BattleAction> BattleCommandWindow::CreateAction(const UnitList& targets,
                                                                const MasterRecord* command,
                                                                const RecordList& abilities,
                                                                std::int32_t targetType) const {
    return std::make_shared<BattleAction>(actor, targets, command, &abilities, 0, targetType, 0, 0, pickCount,
                                          false);
}

// For orders that need no further choice: the new action goes out alone, and pendingActions and
// pickCount stay as they are.
void BattleCommandWindow::SubmitNew(const UnitList& targets, const MasterRecord* command,
                                    const RecordList& abilities, std::int32_t targetType) {
    auto action =
        std::make_shared<BattleAction>(actor, targets, command, &abilities, 0, targetType, 0, 0, 1, false);
    Submit({action});
}

void BattleCommandWindow::Submit(const ActionList& actions) {
    // The callback gets its own list and callback copy: what it sets off may close the window and clear both.
    const ActionList handed = actions;
    if (SubmitCallback submit = onSubmit)
        submit(handed);
}

void BattleCommandWindow::OnCommandTargetChosen(const UnitList& targets, std::int32_t scope) {
    const MasterRecord* ability = LinkedAbility(command_);
    if (ability == nullptr)
        return;
    pendingActions.push_back(CreateAction(targets, command_, {ability}, scope));
    // Copied before the state change, so whatever closing does to pendingActions cannot alter what
    // is submitted.
    const ActionList actions = pendingActions;
    states_.ChangeState(kClosed);
    // Written along with the state itself, so an older request cannot outlast the closing. Submit
    // follows last, when the window is already closed.
    requestedState = kClosed;
    Submit(actions);
}

// Collects list entries until the order has enough. Abilities other than the multi-pick kind move
// on to the target after one entry; a null entry is ignored.
void BattleCommandWindow::OnEntryChosen(const Entry& entry) {
    if (!entry)
        return;
    chosenEntries.push_back(entry);
    const MasterRecord* ability = LinkedAbility(command_);
    if (ability == nullptr || ability->GetInt(kAbilityKindColumn) != kMultiPickKind) {
        requestedState = kEntryTarget;
        return;
    }
    // The pending count shows how many of this item the unfinished order has taken. With three
    // picks needed, the first two open the list again and the third leads to the target.
    entry->SetPendingCount(entry->GetPendingCount() + 1);
    ++pickCount;
    if (pickCount >= PicksNeeded(command_)) {
        requestedState = kEntryTarget;
        return;
    }
    // The list opens again for the next pick.
    states_.ChangeState(kEntryList);
    requestedState = kEntryList;
}

void BattleCommandWindow::OnEntryTargetChosen(const UnitList& targets, std::int32_t scope) {
    const EntryList used = chosenEntries;
    // The counts are set to zero rather than stepped down, so an item picked twice, standing at 2,
    // is cleared at its first turn in the loop.
    for (const Entry& entry : chosenEntries)
        if (entry)
            entry->SetPendingCount(0);
    auto action = BattleAction::InitFromItem(actor, targets, command_, &used, 0, scope, 0, false);
    states_.ChangeState(kClosed);
    requestedState = kClosed;
    Submit({action});
}

// Only the first record's kind counts: 602 leads to the input sequence, while another kind or an
// empty list leads to the target choice.
void BattleCommandWindow::OnTechniqueChosen(const RecordList& records) {
    const MasterRecord* first = records.empty() ? nullptr : records.front();
    const std::int32_t next = MasterRecord::IntOrZero(first, kAbilityKindColumn) == kSequenceKind
                                  ? kInputSequence
                                  : kTechniqueTarget;
    states_.ChangeState(next);
    requestedState = next;
}

void BattleCommandWindow::OnTechniqueTargetChosen(const UnitList& targets, std::int32_t scope) {
    const RecordList chosen = techniqueWindow ? techniqueWindow->chosenRecords : RecordList{};
    // Raised before CreateAction because the action stores the number: the first pick carries 1,
    // the second 2.
    ++pickCount;
    pendingActions.push_back(CreateAction(targets, command_, chosen, scope));
    if (pickCount < PicksNeeded(command_)) {
        requestedState = kTechniqueChoice;
        return;
    }
    // The last pick alone is tested, but its flags go on every pending action. If the third of
    // three picks is a chain ability, all three actions get chainFlag.
    const MasterRecord* first = chosen.empty() ? nullptr : chosen.front();
    const bool chain = MasterRecord::IntOrZero(first, kAbilityKindColumn) == kChainKind;
    const bool wide = MasterRecord::IntOrZero(first, kTargetKindColumn) == kRouletteKind;
    for (const auto& action : pendingActions) {
        if (chain)
            action->chainFlag = true;
        if (wide)
            action->wideFlag = true;
    }
    // Both the technique window and the state change are dealt with after this copy, so the
    // submitted list does not depend on what they clear.
    const ActionList actions = pendingActions;
    if (techniqueWindow)
        techniqueWindow->Close();
    requestedState = kClosed;
    states_.ChangeState(kClosed);
    Submit(actions);
}

void BattleCommandWindow::OnReelResult(const RecordList& records) {
    // Reels that yield no command (no reel rules, or a stop they do not combine) leave the order with the
    // reel ability itself rather than an action without a command, which would spend the turn on nothing.
    RecordList performed;
    for (const MasterRecord* record : records)
        if (record != nullptr)
            performed.push_back(record);
    if (performed.empty())
        if (const MasterRecord* ability = LinkedAbility(command_))
            performed.push_back(ability);
    // Earlier pending actions are dropped: the reels give exactly one action, with all performed
    // records in it, no targets and target type 0.
    pendingActions.clear();
    pendingActions.push_back(CreateAction({}, command_, performed, 0));
    const ActionList actions = pendingActions;
    ShowRoot(true);
    if (techniqueWindow)
        techniqueWindow->Close();
    if (helpPanel)
        helpPanel->SetShown(false);
    states_.ChangeState(kClosed);
    requestedState = kClosed;
    Submit(actions);
}

// Puts the item into the chosen slot of the actor's character and goes back to the slots. Without
// a character or item nothing is equipped, but the callback still runs and the state is still
// requested.
void BattleCommandWindow::ApplyEquipmentChoice(const Entry& item) {
    OwnedCharacter* member = actor != nullptr ? actor->GetCharacter() : nullptr;
    if (member != nullptr && item) {
        CharacterEquipment::EquipById(member->GetId(), chosenSlotKind, item, false, false);
        // Refreshed before the callback, so a listener reads the character with the new item
        // already worked in.
        member->Refresh();
    }
    // The callback is called through a local copy, so it stays alive if the call replaces or
    // clears the member.
    if (std::function<void()> changed = onEquipmentChanged)
        changed();
    requestedState = kEquipmentSlots;
}

}  // namespace game
