/*
 * Leads the player from choosing a battle command to handing over finished orders. Initialize
 * builds the state machine and loads the panels and windows over several frames; Open stores the
 * actor and the callback and enters command selection, and Tick drives the current state.
 * ResolveCommand turns the chosen command into an immediate order or into a state that picks
 * targets, abilities, items or equipment. Target picks gather in actions_ and actionCount_, which
 * both command selection and idle reset, and Submit passes a copy of the orders to the callback.
 */
#include "game/menu/lists/BattleCommandMenu.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/rules/KindRules.h"
#include "game/menu/lists/BattleCommandWindow.h"
#include "game/menu/lists/BattleEntryListWindow.h"
#include "game/menu/lists/BattleItemWindow.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/BattleTargetSelector.h"
#include "game/menu/lists/CommandHelpPanel.h"
#include "game/menu/lists/EquipSlotWindow.h"
#include "game/menu/lists/PartyStatusPanel.h"
#include "game/menu/lists/TargetGroupPanel.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/MessageRequest.h"
#include "game/ui/widgets/KeyGuideEntry.h"

namespace game::lists {

namespace {

// Linked abilities: kind 613 opens the special window; kind 4 may give an order at once; target kind 15
// gives an order with an open target. Chosen abilities: kind 602 leads to the input sequence, kind 9 and
// target kind 15 mark every gathered order.
constexpr std::int32_t kSpecialKind = 613;
constexpr std::int32_t kTestedKind = 4;
constexpr std::int32_t kOpenTargetKind = 15;
constexpr std::int32_t kMarkedKind = 9;
// Command kinds: a linked ability, an item or equipment command.
constexpr std::int32_t kLinkedCommand = 1;
constexpr std::int32_t kItemCommand = 2;
// Target types of the orders the menu gives at once: the actor itself, one open target slot.
constexpr std::int32_t kSelfTarget = 6;
constexpr std::int32_t kOpenTarget = 7;
constexpr std::int32_t kDerivedTarget = 0;

// Lets Refuse log a missing command as id 0.
std::int32_t IdOf(const MasterRecord* record) {
    return record != nullptr ? record->GetId() : 0;
}

}  // namespace

void BattleCommandMenu::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

// --- set-up ---------------------------------------------------------------------------------------------

eng::Routine BattleCommandMenu::Initialize() {
    SetFrameVisible(false);
    // Built before the first yield, so the states are registered while the windows are still
    // loading over the following frames.
    BuildStateMachine();
    // Each loader is yielded as a nested routine and is finished before the next one starts; the
    // bare yield after it puts the next load into a later frame.
    co_yield LoadStatusPanel();
    co_yield nullptr;
    co_yield LoadGroupPanel();
    co_yield nullptr;
    co_yield LoadCommandWindow();
    co_yield nullptr;
    co_yield LoadTargetSelector();
    co_yield nullptr;
    co_yield LoadItemWindow();
    co_yield nullptr;
    co_yield LoadAbilityWindow();
    co_yield nullptr;
    CreateSlotWindow();
    co_yield nullptr;
    PrepareSpecialWindow();
    if (guideEntry) {
        guideEntry->Hide(true);
        guideEntry->Show(
            MessageRequest(MessageKeys::At(MessageKeys::CommandMenuGuide), 0, {&InputAction::FromId(12)}),
            false);
    }
    if (animator)
        animator->SetTrigger(kInitialTrigger);
}

// Registers the enter and update handlers of each state, and an exit handler for all but idle. The
// ability and command target states share UpdateTargets, and the item list and the equipment
// choice share ExitItemWindow, so a change to one of these handlers affects two states. The short
// lambdas tick a single part when it is there.
void BattleCommandMenu::BuildStateMachine() {
    states_.AddState(
        kIdle, [this] { EnterIdle(); }, [this] { UpdateIdle(); });
    states_.AddState(
        kCommand, [this] { EnterCommand(); }, [this] { UpdateCommand(); }, [this] { ExitCommand(); });
    states_.AddState(
        kAbilityList, [this] { EnterAbilityList(); }, [this] { UpdateAbilityList(); },
        [this] { ExitAbilityList(); });
    states_.AddState(
        kAbilityTargets, [this] { EnterAbilityTargets(); }, [this] { UpdateTargets(); },
        [this] { ExitAbilityTargets(); });
    states_.AddState(
        kCommandTargets, [this] { EnterCommandTargets(); }, [this] { UpdateTargets(); },
        [this] { ExitCommandTargets(); });
    states_.AddState(
        kSpecialWindow, [this] { EnterSpecialWindow(); }, [this] { UpdateSpecialWindow(); },
        [this] { ExitSpecialWindow(); });
    states_.AddState(
        kItemList, [this] { EnterItemList(); }, [this] { UpdateItemList(); }, [this] { ExitItemWindow(); });
    states_.AddState(
        kItemTargets, [this] { EnterItemTargets(); },
        [this] {
            if (targetSelector)
                targetSelector->Tick();
        },
        [this] { ExitItemTargets(); });
    states_.AddState(
        kEquipSlots, [this] { EnterEquipSlots(); },
        [this] {
            if (slotWindow_)
                slotWindow_->Tick();
        },
        [this] { ExitEquipSlots(); });
    states_.AddState(
        kEquipChoice, [this] { EnterEquipChoice(); },
        [this] {
            if (itemWindow)
                itemWindow->Tick();
        },
        [this] { ExitItemWindow(); });
    states_.AddState(
        kInputSequence, [this] { EnterSequence(); }, [this] { UpdateSequence(); },
        [this] { ExitSequence(); });
}

eng::Routine BattleCommandMenu::LoadStatusPanel() {
    if (!statusPanel)
        co_return;
    statusPanel->Clear();
    co_yield statusPanel->BuildRows(partyRowCount);
    // Tested again, because the panel may have been destroyed during the frames its rows took to
    // build.
    if (statusPanel)
        statusPanel->ShowGaugeLayout();
}

eng::Routine BattleCommandMenu::LoadGroupPanel() {
    if (!groupPanel)
        co_return;
    groupPanel->RefreshLayout();
    co_yield groupPanel->BuildRows(groupRowCount);
}

eng::Routine BattleCommandMenu::LoadCommandWindow() {
    if (!commandWindow)
        co_return;
    commandWindow->Initialize();
    co_yield commandWindow->CreateRows(commandRowCount);
}

eng::Routine BattleCommandMenu::LoadTargetSelector() {
    if (descriptionPanel)
        descriptionPanel->ShowEmpty();
    if (!targetSelector)
        co_return;
    // The selector is sized with the same row counts as the status and group panels, so a changed
    // count reaches both the panel and the selector.
    co_yield targetSelector->Initialize(partyRowCount, groupRowCount);
}

// The item window runs its creation to the end (its rows come over many frames) and is left closed; without
// one the loader waits a frame.
eng::Routine BattleCommandMenu::LoadItemWindow() {
    if (!itemWindow) {
        co_yield nullptr;
        co_return;
    }
    co_yield itemWindow->Initialize();
    // The window is tested a second time for the same reason as the status panel: its creation
    // runs over many frames.
    if (itemWindow)
        itemWindow->Close();
}

// A missing window does not stop the loading; ResolveCommand refuses the commands that need the
// ability list instead. The frame between creation and Setup passes in either case.
eng::Routine BattleCommandMenu::LoadAbilityWindow() {
    abilityWindow_ = CreateAbilityWindow();
    co_yield nullptr;
    if (!abilityWindow_)
        co_return;
    abilityWindow_->Setup();
    abilityWindow_->Close();
}

// A maker, when set, takes the place of the prefab copy, and its result is returned as it is, even
// a null one and without a log entry. The prefab way logs an error when it finds nothing. In both
// cases the caller has to test the result.
BattleEntryListWindow* BattleCommandMenu::CreateAbilityWindow() {
    if (abilityWindowMaker)
        return abilityWindowMaker(abilityParent.get());
    auto* made =
        CopyNamedPrefabPart<BattleEntryListWindow>(kPrefabGroup, kAbilityWindowKey, abilityParent.get());
    if (made == nullptr)
        eng::Debug::LogError(
            fmt::format("BattleCommandMenu: the group '{}' has no ability window prefab '{}'", kPrefabGroup,
                        kAbilityWindowKey));
    return made;
}

// Works like CreateAbilityWindow, with the maker first and the named prefab second. A null result
// leaves slotWindow_ empty, and ResolveCommand then opens the item list in place of the equipment
// views.
EquipSlotWindow* BattleCommandMenu::CreateSlotWindowInstance() {
    if (slotWindowMaker)
        return slotWindowMaker(slotParent.get());
    auto* made = CopyNamedPrefabPart<EquipSlotWindow>(kPrefabGroup, kSlotWindowKey, slotParent.get());
    if (made == nullptr)
        eng::Debug::LogError(
            fmt::format("BattleCommandMenu: the group '{}' has no equipment slot window prefab '{}'",
                        kPrefabGroup, kSlotWindowKey));
    return made;
}

void BattleCommandMenu::CreateSlotWindow() {
    slotWindow_ = CreateSlotWindowInstance();
    if (slotWindow_)
        slotWindow_->Setup();
}

void BattleCommandMenu::PrepareSpecialWindow() {
    if (!specialWindow)
        return;
    specialWindow->Prepare();
    specialWindow->gameObject()->SetActive(false);
}

// --- opening and closing --------------------------------------------------------------------------------

void BattleCommandMenu::Open(BattleUnit* actor, UnitList candidates, SubmitCallback onSubmit,
                             std::int32_t openMode) {
    // The actor, the mode, the candidates and the callback are stored before the state change
    // further down, since the state handlers and the order builders read them from the members.
    openMode_ = openMode;
    actor_ = actor;
    isMode2_ = openMode == 2;
    candidates_ = std::move(candidates);
    submitCallback_ = std::move(onSubmit);
    // Without an actor the window is given no new commands and keeps those it had.
    if (commandWindow && actor != nullptr) {
        BattleCommandWindow::CharacterList characters;
        // A null unit keeps its place as a null character, so both lists have the same length and
        // order: units A, null, B give the character of A, null, the character of B.
        for (BattleUnit* unit : candidates_)
            characters.push_back(unit != nullptr ? unit->GetCharacter() : nullptr);
        // The window gets plain pointers while storedItems_ holds the shared ownership, so an item
        // must stay in storedItems_ as long as the window may use it.
        BattleCommandWindow::ItemList items;
        for (const std::shared_ptr<OwnedItem>& item : storedItems_)
            items.push_back(item.get());
        commandWindow->SetCommands(actor->GetCharacter(), std::move(characters), std::move(items));
    }
    if (animator) {
        // An animator trigger stays set until a transition uses it, so one left over from an
        // earlier Close could play the closing animation right after the opening one.
        animator->ResetTrigger(kCloseTrigger);
        animator->SetTrigger(kOpenTrigger);
    }
    if (statusPanel)
        statusPanel->SetHighlight(actor, true);
    // Has to follow SetCommands, because EnterCommand restarts the command window, which should by
    // then hold the commands of this actor.
    states_.ChangeState(kCommand);
    // A countdown still running from an earlier opening is stopped first. If the menu were opened
    // again one second into it, the old routine would hide the guides one second too early.
    if (guideRunning_)
        StopCoroutine(guideRoutine_);
    guideRunning_ = true;
    guideRoutine_ = StartCoroutine(ShowGuideBriefly());
    PlaySe(kOpenSe);
}

eng::Routine BattleCommandMenu::ShowGuideBriefly() {
    KeyGuideEntry* pageGuide = commandWindow ? commandWindow->guideEntry.get() : nullptr;
    for (KeyGuideEntry* entry : {guideEntry.get(), pageGuide})
        if (entry != nullptr)
            entry->gameObject()->SetActive(true);
    co_yield eng::WaitForSeconds{kGuideSeconds};
    // Fetched again after the wait, since the window may have been destroyed or given another
    // guide entry in the meantime; the pointer taken before the wait must not be used here.
    pageGuide = commandWindow ? commandWindow->guideEntry.get() : nullptr;
    for (KeyGuideEntry* entry : {guideEntry.get(), pageGuide})
        if (entry != nullptr)
            entry->gameObject()->SetActive(false);
    guideRunning_ = false;
}

// Takes off the marks and starts the closing animation, but leaves the current state and the
// gathered orders as they are. Those are reset by the change to idle, which SetIdle makes.
void BattleCommandMenu::Close() {
    if (statusPanel) {
        statusPanel->SetAllHighlights(false);
        statusPanel->SetAllMarkers(false);
    }
    if (groupPanel)
        groupPanel->SetAllMarks(false);
    if (commandWindow)
        commandWindow->SetRowsVisible(false);
    if (animator)
        animator->SetTrigger(kCloseTrigger);
}

void BattleCommandMenu::Tick() {
    states_.Update();
}

void BattleCommandMenu::SetIdle() {
    states_.ChangeState(kIdle);
}

bool BattleCommandMenu::IsInSubSelection() const {
    const std::int32_t state = CurrentState();
    // A range test on the state numbers. It holds as long as the item and equipment states are
    // numbered without a gap from kItemList to kEquipChoice; a new state given a number between
    // them would count as a sub-selection too.
    return state >= kItemList && state <= kEquipChoice;
}

bool BattleCommandMenu::IsInSpecialInput() const {
    const std::int32_t state = CurrentState();
    return state == kInputSequence || state == kSpecialWindow;
}

bool BattleCommandMenu::IsInSpecialWindow() const {
    return CurrentState() == kSpecialWindow;
}

// --- forwarders -----------------------------------------------------------------------------------------

void BattleCommandMenu::RefreshUnits(const UnitList& partyUnits, const UnitList& enemyUnits,
                                     const UnitList& allUnits) {
    // The selector gets the mode stored by the last Open, and RefreshTargetSelector adds the actor
    // from the same call, so a refresh made before Open works with the initial values of both.
    RefreshTargetSelector(partyUnits, enemyUnits, allUnits, openMode_);
    RefreshStatusPanel(partyUnits);
    RefreshGroupPanel(enemyUnits, allUnits);
}

void BattleCommandMenu::RefreshTargetSelector(const UnitList& partyUnits, const UnitList& enemyUnits,
                                              const UnitList& allUnits, std::int32_t mode) {
    if (!targetSelector)
        return;
    targetSelector->RefreshUnits(partyUnits, enemyUnits, allUnits);
    targetSelector->SetUnits(actor_, partyUnits, enemyUnits, mode);
}

void BattleCommandMenu::RefreshGroupPanel(const UnitList& enemyUnits, const UnitList& allUnits) {
    if (groupPanel)
        groupPanel->SetUnits(enemyUnits, allUnits);
}

void BattleCommandMenu::RefreshStatusPanel(const UnitList& partyUnits) {
    if (statusPanel)
        statusPanel->SetUnits(partyUnits, false);
}

void BattleCommandMenu::TickStatusPanel(const BattleUnit* unit, float value) {
    if (statusPanel)
        statusPanel->SetTimeGauge(unit, value);
}

void BattleCommandMenu::TickStatusPanelRow(const BattleUnit* unit, float value, bool flag) {
    if (statusPanel)
        statusPanel->SetChargeGauge(unit, value, flag);
}

void BattleCommandMenu::ClearStatusPanel() {
    if (statusPanel)
        statusPanel->ClearChargeGauges();
}

void BattleCommandMenu::SetStatusFrameVisible(bool visible) {
    if (statusPanel)
        statusPanel->ShowFirstContainerIfPresent(visible);
}

// --- orders ---------------------------------------------------------------------------------------------

void BattleCommandMenu::Submit(const ActionList& list) {
    // The callback gets its own list: what it sets off may empty the menu's.
    const ActionList handed = list;
    // Without a callback the orders are dropped; calling an empty std::function would throw.
    if (submitCallback_)
        submitCallback_(handed);
}

// The running count goes into the action, so it matters whether the caller raises it first.
// OnAbilityTargets does, and its picks carry 1, 2 and so on, while OnCommandTargets leaves it at
// the 0 set on entering command selection.
BattleCommandMenu::ActionPtr BattleCommandMenu::BuildAction(const UnitList& targets,
                                                            const MasterRecord* command,
                                                            const RecordList& records,
                                                            std::int32_t targetType) const {
    return std::make_shared<BattleAction>(actor_, targets, command, &records, 0, targetType, 0, 0,
                                          actionCount_, false);
}

// An order that needs no target screen goes around actions_: it carries the fixed count 1 and is
// handed over at once. The state is not changed here, so moving the menu on from command
// selection, for instance with SetIdle, is left to the receiving side.
void BattleCommandMenu::SubmitOne(const UnitList& targets, const MasterRecord* command,
                                  const RecordList& records, std::int32_t targetType) {
    auto action =
        std::make_shared<BattleAction>(actor_, targets, command, &records, 0, targetType, 0, 0, 1, false);
    Submit({action});
}

void BattleCommandMenu::SubmitItemUse(const UnitList& targets, const MasterRecord* command,
                                      const ItemList& items, std::int32_t targetType) {
    Submit({BattleAction::InitFromItem(actor_, targets, command, &items, 0, targetType, 0, false)});
}

// Null means that the linked ability could not be found. OnCommandTargets turns that into a
// refusal, so no order goes out with an empty record in its list.
BattleCommandMenu::ActionPtr BattleCommandMenu::BuildLinkedAction(const UnitList& targets,
                                                                  const MasterRecord* command,
                                                                  std::int32_t targetType) const {
    const MasterRecord* linked = LinkedAbility(command);
    if (linked == nullptr)
        return nullptr;
    return BuildAction(targets, command, {linked}, targetType);
}

const MasterRecord* BattleCommandMenu::CurrentCommand() const {
    return commandWindow ? commandWindow->selectedCommand : nullptr;
}

// A link of 0 stands for no ability and gives null without a lookup; other ids are looked up in
// the current rules. Callers have to test the result before they read columns from it.
const MasterRecord* BattleCommandMenu::LinkedAbility(const MasterRecord* command) const {
    const std::int32_t id = MasterRecord::IntOrZero(command, kLinkedColumn);
    return id != 0 ? BattleMenuRules::Current().ability(id) : nullptr;
}

// Only logs the reason and plays a sound. The state is left alone, so the player stays on the
// current screen and can choose again, and the callers return right after the call.
void BattleCommandMenu::Refuse(const MasterRecord* command, const char* reason) {
    eng::Debug::LogWarning(fmt::format("BattleCommandMenu: command {} refused: {}", IdOf(command), reason));
    PlaySe(kRefuseSe);
}

// --- command select (1) ---------------------------------------------------------------------------------

void BattleCommandMenu::EnterCommand() {
    if (commandWindow) {
        // Set on each entry and taken off again by ExitCommand, so a decision in the command
        // window is heard only while this state is current.
        commandWindow->onDecide = [this] { OnCommandChosen(); };
        commandWindow->RestartState();
        commandWindow->HideCursor();
        commandWindow->SetRowInputValue(1);
    }
    if (groupPanel)
        groupPanel->SetAllMarks(false);
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
    // Orders left from a command that was given up after some of its picks are dropped here;
    // otherwise they would be submitted together with those of the next command.
    actionCount_ = 0;
    actions_.clear();
    // The target states take off the other two selector callbacks when they end but leave this
    // one, so it is removed here, once command selection is back.
    if (targetSelector)
        targetSelector->onCommandUnavailable = nullptr;
    ResetItemPicks();
}

void BattleCommandMenu::UpdateCommand() {
    if (commandWindow)
        commandWindow->Tick();
    // Empty lists on each update keep target marks off both panels while a command is being
    // chosen.
    if (statusPanel)
        statusPanel->SetMarkers({}, false);
    if (groupPanel)
        groupPanel->MarkUnits({}, false);
}

void BattleCommandMenu::ExitCommand() {
    if (commandWindow)
        commandWindow->onDecide = nullptr;
}

void BattleCommandMenu::OnCommandChosen() {
    const MasterRecord* command = CurrentCommand();
    if (command == nullptr) {
        Refuse(nullptr, "the command window holds no command record");
        return;
    }
    // Without an actor or its character nothing is remembered, but the command is still resolved
    // below.
    if (OwnedCharacter* character = actor_ != nullptr ? actor_->GetCharacter() : nullptr) {
        // Contains is asked first, so without the constant no command counts as the reset command.
        // If the constant were 40, choosing command 40 would clear the remembered actions and
        // leave the last command as it was, while choosing 41 would store 41 as the last command.
        if (GameConstants::Contains(kResetCommandConstant) &&
            command->GetId() == GameConstants::GetInt(kResetCommandConstant))
            character->GetRememberedActions().Clear();
        else
            character->GetCursorMemory().SetLastCommand(command->GetId());
    }
    ResolveCommand(command);
}

// Routes a command by its kind: 1 acts through its linked ability, 2 opens an item view or the
// ability list, and other kinds go to target selection. The special, item and ability windows are
// tested before their states are entered, because a state without its window would offer the
// player nothing to choose or cancel with.
void BattleCommandMenu::ResolveCommand(const MasterRecord* command) {
    if (command == nullptr)
        return;
    if (itemWindow)
        itemWindow->ResetShortcutCursor();
    const std::int32_t kind = command->GetInt(kKindColumn);
    if (kind == kLinkedCommand) {
        const MasterRecord* linked = LinkedAbility(command);
        if (linked == nullptr) {
            Refuse(command,
                   fmt::format("its linked ability {} is missing", command->GetInt(kLinkedColumn)).c_str());
            return;
        }
        const std::int32_t linkedKind = linked->GetInt(kAbilityKindColumn);
        const std::int32_t targetKind = linked->GetInt(kTargetKindColumn);
        // The order of these tests decides the outcome. Kind 613 wins over the target kind, and
        // IsKind5 is asked before kind 4 is looked at. For a linked ability of kind 4 that IsKind5
        // does not accept, ordersAtOnce gives an immediate order with target type 7; when it says
        // no, target kind 15 still gives that order and other target kinds lead to target
        // selection.
        if (linkedKind == kSpecialKind) {
            if (!specialWindow) {
                Refuse(command, "the menu has no special window");
                return;
            }
            states_.ChangeState(kSpecialWindow);
        } else if (KindRules::IsKind5(targetKind)) {
            SubmitOne({actor_}, command, {linked}, kSelfTarget);
        } else if (linkedKind == kTestedKind && BattleMenuRules::Current().ordersAtOnce(
                                                    actor_ != nullptr ? actor_->GetCharacter() : nullptr)) {
            // The braces make a list with one null entry, not an empty list: the order has one
            // target slot that is still open.
            SubmitOne({nullptr}, command, {linked}, kOpenTarget);
        } else if (targetKind != kOpenTargetKind) {
            states_.ChangeState(kCommandTargets);
        } else {
            SubmitOne({nullptr}, command, {linked}, kOpenTarget);
        }
        return;
    }
    if (kind == kItemCommand) {
        // View 1 uses the item window and its equipment views; other values of the column open the
        // ability list.
        if (command->GetInt(kViewColumn) == 1) {
            if (!itemWindow) {
                Refuse(command, "the menu has no item window");
                return;
            }
            // The view used most recently for the command, with the cursor-memory option on.
            std::int32_t next = kItemList;
            OwnedCharacter* character = actor_ != nullptr ? actor_->GetCharacter() : nullptr;
            if (character != nullptr && BattleMenuRules::Current().cursorMemoryOn()) {
                const auto& views = character->GetCursorMemory().SubWindows();
                const auto found = views.find(command->GetId());
                // A remembered 1 gives the equipment slots and 2 the equipment choice; another
                // value, or no entry for this command, leaves the item list.
                if (found != views.end())
                    next = found->second == 1 ? kEquipSlots : found->second == 2 ? kEquipChoice : kItemList;
            }
            // A remembered equipment view is followed only when there is a slot window. For
            // example, a stored 2 without that window opens the item list.
            if ((next == kEquipSlots || next == kEquipChoice) && !slotWindow_)
                next = kItemList;
            states_.ChangeState(next);
            return;
        }
        if (!abilityWindow_) {
            Refuse(command, "the menu has no ability list");
            return;
        }
        states_.ChangeState(kAbilityList);
        return;
    }
    // The targets of any other command are picked for its linked ability, and the order is built with it.
    if (LinkedAbility(command) == nullptr) {
        Refuse(command,
               fmt::format("its linked ability {} is missing", command->GetInt(kLinkedColumn)).c_str());
        return;
    }
    states_.ChangeState(kCommandTargets);
}

// --- targets (5, 6) -------------------------------------------------------------------------------------

void BattleCommandMenu::InstallTargetCallbacks(std::function<void(const UnitList&, std::int32_t)> decided,
                                               std::function<void()> cancelled,
                                               std::function<void()> unavailable) {
    if (!targetSelector)
        return;
    // All three are replaced together, so none set by an earlier state can answer for the new one.
    targetSelector->onDecided = std::move(decided);
    targetSelector->onCancel = std::move(cancelled);
    targetSelector->onCommandUnavailable = std::move(unavailable);
}

// Returns true only when there is a selector, and EnterAbilityTargets relies on this when it uses
// targetSelector without a test of its own. A missing status or group panel just gives an empty
// list for its side.
bool BattleCommandMenu::ShowSelectorOverField() {
    if (!targetSelector)
        return false;
    targetSelector->ShowPanelPartA(false);
    targetSelector->ShowPanelPartB(true);
    targetSelector->SetVisible(true);
    targetSelector->ShowActiveUnit(actor_, true);
    targetSelector->SetUnits(actor_, statusPanel ? statusPanel->Units() : UnitList{},
                             groupPanel ? groupPanel->enemyUnits() : UnitList{}, openMode_);
    return true;
}

// The way back when the selector reports the command as unavailable. The frame is shown here
// because EnterAbilityTargets hides it, and neither ExitAbilityTargets nor EnterCommand shows it
// again.
void BattleCommandMenu::BackToCommands() {
    SetFrameVisible(true);
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
    if (targetSelector)
        targetSelector->RestartState();
    states_.ChangeState(kCommand);
}

void BattleCommandMenu::ClearSelectorCallbacks() {
    if (!targetSelector)
        return;
    targetSelector->onDecided = nullptr;
    targetSelector->onCancel = nullptr;
}

void BattleCommandMenu::EnterCommandTargets() {
    const MasterRecord* command = CurrentCommand();
    if (commandWindow)
        commandWindow->SetRowInputValue(0);
    if (targetSelector) {
        targetSelector->SetUnits(actor_, statusPanel ? statusPanel->Units() : UnitList{},
                                 groupPanel ? groupPanel->enemyUnits() : UnitList{}, openMode_);
        // No ability record is passed: the selector works from the command here, whereas
        // EnterAbilityTargets adds the record chosen in the list.
        targetSelector->Begin(command, nullptr);
    }
    if (commandWindow)
        commandWindow->HighlightCommand(command, true);
    InstallTargetCallbacks(
        [this](const UnitList& targets, std::int32_t type) { OnCommandTargets(targets, type); },
        [this] { states_.ChangeState(kCommand); }, [this] { BackToCommands(); });
}

void BattleCommandMenu::UpdateTargets() {
    if (!targetSelector)
        return;
    // The selector ticks first, so the marks below show the targets as they are after this update.
    // A side without targets gets an empty list and false, the same call that ExitCommandTargets
    // uses to clear it.
    targetSelector->Tick();
    if (statusPanel) {
        const UnitList party = targetSelector->GetPartyTargets();
        statusPanel->SetMarkers(party, !party.empty());
    }
    if (groupPanel) {
        const UnitList enemies = targetSelector->GetEnemyTargets();
        groupPanel->MarkUnits(enemies, !enemies.empty());
    }
}

void BattleCommandMenu::ExitCommandTargets() {
    ClearSelectorCallbacks();
    if (targetSelector) {
        targetSelector->SetCursorsVisible(false);
        targetSelector->HideMarkers();
    }
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
    if (statusPanel)
        statusPanel->SetMarkers({}, false);
    if (groupPanel)
        groupPanel->MarkUnits({}, false);
}

void BattleCommandMenu::OnCommandTargets(const UnitList& targets, std::int32_t targetType) {
    const MasterRecord* command = CurrentCommand();
    ActionPtr action = BuildLinkedAction(targets, command, targetType);
    // The refusal returns before anything is gathered, and target selection stays current.
    if (action == nullptr) {
        Refuse(command, "its linked ability is missing");
        return;
    }
    actions_.push_back(std::move(action));
    // Submitted before the change to idle, because EnterIdle empties actions_; the other way round
    // the callback would receive an empty list.
    Submit(actions_);
    states_.ChangeState(kIdle);
}

// --- abilities (4, 5) -----------------------------------------------------------------------------------

void BattleCommandMenu::HideAbilityWindow() {
    if (abilityWindow_)
        abilityWindow_->Close();
}

// The pick count and the gathered orders are deliberately not reset on entry, since a command with
// several picks comes back here between them.
void BattleCommandMenu::EnterAbilityList() {
    const MasterRecord* command = CurrentCommand();
    SetFrameVisible(false);
    if (abilityWindow_)
        abilityWindow_->Open(
            actor_, command, [this](const RecordList& records) { OnAbilityChosen(records); },
            [this] { states_.ChangeState(kCommand); });
    if (descriptionPanel && command != nullptr) {
        descriptionPanel->SetVisible(true);
        descriptionPanel->SetCommand(actor_, command);
    }
}

void BattleCommandMenu::UpdateAbilityList() {
    if (abilityWindow_)
        abilityWindow_->Tick();
}

void BattleCommandMenu::ExitAbilityList() {
    HideAbilityWindow();
    SetFrameVisible(true);
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
}

// Only the first record decides where to go: kSequenceKind leads to the input sequence, other
// kinds to target selection. An empty choice, or one that starts with null, is refused and the
// list stays current.
void BattleCommandMenu::OnAbilityChosen(const RecordList& records) {
    const MasterRecord* first = records.empty() ? nullptr : records.front();
    if (first == nullptr) {
        Refuse(CurrentCommand(), "the ability list chose no record");
        return;
    }
    if (first->GetInt(kAbilityKindColumn) == kSequenceKind) {
        states_.ChangeState(kInputSequence);
        return;
    }
    states_.ChangeState(kAbilityTargets);
}

void BattleCommandMenu::EnterAbilityTargets() {
    const MasterRecord* command = CurrentCommand();
    SetFrameVisible(false);
    if (ShowSelectorOverField()) {
        // ExitAbilityList has closed the ability window by now, so the window must keep its result
        // after Close. The selector gets only the first record, while OnAbilityTargets puts the
        // whole list into the order.
        const RecordList chosen = abilityWindow_ ? abilityWindow_->result() : RecordList{};
        targetSelector->Begin(command, chosen.empty() ? nullptr : chosen.front());
    }
    // Cancelling returns to the ability list and keeps the orders picked so far. The unavailable
    // case returns to command selection, where EnterCommand drops them.
    InstallTargetCallbacks(
        [this](const UnitList& targets, std::int32_t type) { OnAbilityTargets(targets, type); },
        [this] {
            HideAbilityWindow();
            states_.ChangeState(kAbilityList);
        },
        [this] {
            HideAbilityWindow();
            BackToCommands();
        });
    if (descriptionPanel && command != nullptr) {
        descriptionPanel->SetVisible(true);
        descriptionPanel->SetCommand(actor_, command);
    }
}

// Does more than ExitCommandTargets: the selector is also hidden and reset, because
// ShowSelectorOverField made it visible for this state.
void BattleCommandMenu::ExitAbilityTargets() {
    ClearSelectorCallbacks();
    if (targetSelector) {
        targetSelector->SetCursorsVisible(false);
        targetSelector->SetVisible(false);
        targetSelector->HideMarkers();
        targetSelector->Reset();
    }
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
}

void BattleCommandMenu::OnAbilityTargets(const UnitList& targets, std::int32_t targetType) {
    const MasterRecord* command = CurrentCommand();
    const RecordList chosen = abilityWindow_ ? abilityWindow_->result() : RecordList{};
    // Raised before the order is built, so the first pick carries 1. With a pick count of 2, the
    // first call reaches 1 and goes back to the list, and the second reaches 2 and submits both
    // orders in one list.
    ++actionCount_;
    actions_.push_back(BuildAction(targets, command, chosen, targetType));
    // A command whose pick count is 0 or below would never complete: it completes after one pick.
    const std::int32_t picks = std::max(1, MasterRecord::IntOrZero(command, kPicksColumn));
    if (actionCount_ < picks) {
        states_.ChangeState(kAbilityList);
        return;
    }
    // The flags are taken from the first record of the last pick but set on all gathered orders.
    // If a pick of kind 9 is followed by a last pick of another kind, menuExtraFlagA is set on
    // neither.
    const MasterRecord* first = chosen.empty() ? nullptr : chosen.front();
    const bool markA = MasterRecord::IntOrZero(first, kAbilityKindColumn) == kMarkedKind;
    const bool markB = MasterRecord::IntOrZero(first, kTargetKindColumn) == kOpenTargetKind;
    for (const ActionPtr& action : actions_) {
        if (markA)
            action->menuExtraFlagA = true;
        if (markB)
            action->menuExtraFlagB = true;
    }
    Submit(actions_);
    HideAbilityWindow();
    SetFrameVisible(true);
    states_.ChangeState(kIdle);
}

// --- special window (10) --------------------------------------------------------------------------------

void BattleCommandMenu::EnterSpecialWindow() {
    SetFrameVisible(false);
    HideAbilityWindow();
    if (descriptionPanel && CurrentCommand() != nullptr) {
        descriptionPanel->SetVisible(true);
        descriptionPanel->SetCommand(actor_, CurrentCommand());
    }
    if (specialWindow)
        specialWindow->Open([this](const RecordList& records) { OnSpecialChosen(records); },
                            [this] {
                                // The cancel path has to show the frame and hide the description
                                // itself, since ExitSpecialWindow only closes the window.
                                SetFrameVisible(true);
                                if (descriptionPanel)
                                    descriptionPanel->SetVisible(false);
                                states_.ChangeState(kCommand);
                            });
}

void BattleCommandMenu::UpdateSpecialWindow() {
    if (specialWindow)
        specialWindow->Tick();
}

void BattleCommandMenu::ExitSpecialWindow() {
    if (specialWindow)
        specialWindow->Close();
}

void BattleCommandMenu::OnSpecialChosen(const RecordList& records) {
    // Emptied first, so that this order is the only one in the submitted list.
    actions_.clear();
    auto action = BuildAction({}, CurrentCommand(), records, kDerivedTarget);
    // Set before Submit, since the callback may act on the order during the call. The order names
    // no units and has target type 0; what it carries is the list of chosen records.
    action->specialSelection = true;
    actions_.push_back(std::move(action));
    Submit(actions_);
    SetFrameVisible(true);
    HideAbilityWindow();
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
    states_.ChangeState(kIdle);
}

// --- idle (0) -------------------------------------------------------------------------------------------

void BattleCommandMenu::SetFrameVisible(bool visible) {
    if (mainFrame)
        mainFrame->SetActive(visible);
}

// Closes the ability, item and slot windows and clears the marks itself, so a jump here from
// another state, as SetIdle makes, leaves none of them open. The special window is not handled
// here; closing it is the work of ExitSpecialWindow.
void BattleCommandMenu::EnterIdle() {
    SetFrameVisible(true);
    if (commandWindow) {
        commandWindow->HideCursor();
        commandWindow->SetCursorIndex(0);
        commandWindow->MoveCursorTo(0);
    }
    if (statusPanel) {
        statusPanel->SetAllMarkers(false);
        statusPanel->SetAllHighlights(false);
        statusPanel->ClearConditions();
    }
    if (groupPanel)
        groupPanel->SetAllMarks(false);
    if (targetSelector) {
        targetSelector->SetVisible(false);
        targetSelector->Reset();
    }
    if (descriptionPanel)
        descriptionPanel->SetVisible(false);
    HideAbilityWindow();
    if (itemWindow)
        itemWindow->Close();
    if (slotWindow_)
        slotWindow_->Close();
    // The callback was given its own copy of the list, so emptying the menu's list does not take
    // orders away from the receiver.
    actionCount_ = 0;
    actions_.clear();
    // The picks of the order just submitted are not held while the menu rests.
    chosenItems_.clear();
}

void BattleCommandMenu::UpdateIdle() {
    // Repeated on each update, so marks set on the panels while the menu rests last no longer than
    // the next Tick.
    if (statusPanel)
        statusPanel->SetMarkers({}, false);
    if (groupPanel)
        groupPanel->MarkUnits({}, false);
}

}  // namespace game::lists
