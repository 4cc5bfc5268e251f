// The command window's twelve states, its back actions and the reel popup.

#include <algorithm>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/battle/windows/WindowText.h"
#include "game/core/MessageKeys.h"
#include "game/data/hooks/MemberFilterHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/DataQuery.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"

namespace game {

namespace {

// The message places of the reel popup's caption lines and its two answers.
constexpr std::int32_t kReelCaptionPlaces[] = {577, 120, 122};
constexpr std::int32_t kYesPlace = 177;
constexpr std::int32_t kNoPlace = 178;

// The rule kind the member filter answers for the switch from the entry list to the equipment window.
constexpr std::int32_t kEquipmentSwitchRuleKind = 3;
// The class kind whose hands both take a slot's empty item.
constexpr std::int32_t kEitherHandClassKind = 3;
// The ability kind of the techniques entered as a direction sequence.
constexpr std::int32_t kSequenceTechniqueKind = 602;

// The list in the user data's order of the list screens: the ids it tracks first, then the rest.
BattleCommandWindow::EntryList InTrackedOrder(const BattleCommandWindow::EntryList& entries) {
    // A null entry is given id 0, so the ordering does not dereference it.
    return GameRules::OrderByIds(
        entries, UserDataManager::Instance().GetTrackedIds(),
        [](const BattleCommandWindow::Entry& entry) { return entry ? entry->GetId() : 0; });
}

// Without an installed hook the switch is allowed. A null member is put to the hook as character
// id 0.
bool AllowsEquipmentSwitch(const OwnedCharacter* member) {
    const MemberFilterHook* hook = ServiceHub::Instance().Hook<MemberFilterHook>();
    return hook == nullptr ||
           hook->AllowsAction(kEquipmentSwitchRuleKind, member != nullptr ? member->GetCharacterId() : 0);
}

// The list window's icon: its prefab's name; none (after the lookup's error line) when it is missing.
std::string ListWindowPrefabIcon() {
    const eng::GameObject* prefab = BattleListWindow::LoadPrefab();
    return prefab != nullptr ? prefab->name() : std::string{};
}

// Without a host the menu counts as unlocked, so TechniqueBack goes straight back to the command
// list.
bool MenuLocked() {
    return MenuWindowHost::HasInstance() && MenuWindowHost::Instance()->IsLocked();
}

void LockMenu(bool locked) {
    if (MenuWindowHost::HasInstance())
        MenuWindowHost::Instance()->SetLocked(locked);
}

}  // namespace

void BattleCommandWindow::ShowHelpFor(const MasterRecord* command) {
    if (helpPanel && command != nullptr)
        helpPanel->ShowCommand(actor, command);
}

// --- back actions --------------------------------------------------------------------------------------

void BattleCommandWindow::Back(std::int32_t target) {
    // Only records the target in requestedState and leaves states_ alone, unlike OnReelBack, which
    // changes the state at once. While a popup is open the press is ignored, without a sound.
    if (PopupOpen())
        return;
    Play(CommonSe::Confirm);
    requestedState = target;
}

// The lock comes from the C button bound in OfferSequenceHint. The first press then only unlocks
// the host, and the next one returns to the command list.
void BattleCommandWindow::TechniqueBack() {
    if (MenuLocked()) {
        LockMenu(false);
        return;
    }
    Back(kCommandList);
}

// The back button's interactable flag decides what happens here. EnterReels sets it to true, and
// the reel window's first callback sets it to false. While it is true, or when there is no button,
// the state returns to the command list; once it is false the popup opens instead.
void BattleCommandWindow::OnReelBack() {
    eng::Button* back = parts ? parts->backButton.get() : nullptr;
    if (back == nullptr || back->interactable()) {
        states_.ChangeState(kCommandList);
        requestedState = kCommandList;
        ShowRoot(true);
        if (helpPanel)
            helpPanel->SetShown(false);
        Play(CommonSe::Cancel);
        return;
    }
    if (!confirmPopup)
        OpenReelPopup();
}

// Keeps at most one popup: confirmPopup is set as soon as the popup is created and cleared by
// either answer. If the factory or the popup cannot be had, nothing changes.
void BattleCommandWindow::OpenReelPopup() {
    if (confirmPopup || !PrefabFactory::HasInstance())
        return;
    ButtonPopup* popup = PrefabFactory::Instance()->Create<ButtonPopup>();
    if (popup == nullptr)
        return;
    confirmPopup = popup;
    popup->SetMessage("");
    std::string caption;
    for (std::int32_t place : kReelCaptionPlaces) {
        // The line break goes before a text and only when something precedes it, so three filled
        // texts are joined by two breaks and the caption neither starts nor ends with one.
        if (!caption.empty())
            caption += "\n";
        caption += WindowText::Place(place);
    }
    popup->SetCaption(caption);
    // Both answers test this reference and confirmPopup before using them, so a click that arrives
    // after the popup was cleared does nothing.
    eng::Ref<BattleCommandWindow> self(this);
    popup->SetSecondButton(WindowText::Place(kYesPlace), [self] {
        if (!self || !self->confirmPopup)
            return;
        self->confirmPopup->HideAndDestroy();
        self->confirmPopup = nullptr;
        self->Play(CommonSe::Confirm);
    });
    popup->SetFirstButton(WindowText::Place(kNoPlace), [self] {
        if (!self || !self->confirmPopup)
            return;
        self->Play(CommonSe::Cancel);
        self->confirmPopup->HideAndDestroy();
        self->confirmPopup = nullptr;
    });
    popup->ShowAndLock();
}

// --- 0 closed ------------------------------------------------------------------------------------------

void BattleCommandWindow::EnterClosed() {
    // The layout switch is read from the configuration on each entry to this state and to the
    // command list, so a changed option shows the next time either is entered.
    if (animator)
        animator->SetBool(kLayoutFlag, ConfigManager::Instance().GetSwitch7());
    ShowRoot(true);
    if (enemyPanel)
        enemyPanel->SetAllHighlighted(false);
    // The cursor is reset only here. EnterCommandList leaves it alone, so returning from a later
    // step does not pass through this reset.
    if (commandList) {
        commandList->ClearHighlights();
        commandList->ResetCursor();
    }
    if (targetWindow) {
        targetWindow->SetShown(false);
        targetWindow->Reset();
    }
    if (helpPanel)
        helpPanel->SetShown(false);
    if (techniqueWindow)
        techniqueWindow->Close();
    if (listWindow)
        listWindow->Close();
    if (equipmentWindow)
        equipmentWindow->ChangeState(0);
    // All five frames are hidden, the input pad included, because the window can be closed from
    // any step and each step shows a different set of them.
    if (parts) {
        for (eng::GameObject* frame : {parts->backFrame.get(), parts->bFrame.get(), parts->cFrame.get(),
                                       parts->dFrame.get(), parts->inputPad.get()})
            ShowFrame(frame, false);
    }
    ClearButton(confirmButton.get());
    HideScopeButtons();
    // Drops every pick made for the turn. Whoever closes the window in order to submit has to copy
    // pendingActions before changing to this state, as FinishSequence does.
    pickCount = 0;
    pendingActions.clear();
    ClearEntries();
}

// --- 1 command list ------------------------------------------------------------------------------------

void BattleCommandWindow::EnterCommandList() {
    if (animator)
        animator->SetBool(kLayoutFlag, ConfigManager::Instance().GetSwitch7());
    PlayTrigger(kOpenTrigger);
    if (commandList) {
        // Both handlers belong to this state alone: they are set on entry and cleared by
        // ExitCommandList, so the list cannot call into the window from a later step.
        commandList->onDecide = [this] { OnCommandChosen(); };
        commandList->onMarkerClicked = [this](std::int32_t index) { OnMemberTabChosen(index); };
        commandList->RestartPage();
        // With the rule variant 1 the member markers stay hidden. Otherwise they are shown for the
        // party panel's members, or for an empty list when there is no panel.
        if (ConfigManager::GetRuleVariantFlag() == 1)
            commandList->HideMarkers();
        else
            commandList->ShowMarkers(partyPanel ? partyPanel->members : UnitList{});
    }
    ShowRoot(true);
    if (enemyPanel)
        enemyPanel->SetAllHighlighted(false);
    // ExitTarget clears onSubmit and onModeEntered but leaves onCommandUnavailable set, so that
    // handler is dropped here.
    if (targetWindow) {
        targetWindow->SetShown(false);
        targetWindow->Reset();
        targetWindow->onCommandUnavailable = nullptr;
    }
    if (helpPanel)
        helpPanel->SetShown(false);
    // The D frame and the input pad are not in this list; ExitInputSequence hides those when the
    // direction entry ends.
    if (parts)
        for (eng::GameObject* frame : {parts->backFrame.get(), parts->bFrame.get(), parts->cFrame.get()})
            ShowFrame(frame, false);
    HideScopeButtons();
    BindFrame(confirmButton.get(), [this] {
        if (commandList)
            commandList->Decide();
    });
    // Coming back to the command list abandons the choice in progress, so its pick count, actions
    // and entries are cleared before a new command is decided.
    pickCount = 0;
    pendingActions.clear();
    ClearEntries();
}

void BattleCommandWindow::UpdateCommandList() {
    PlayTrigger(kOpenTrigger);
    if (commandList)
        commandList->Tick();
}

// Clears what EnterCommandList installed and hides the markers. Nothing else is hidden here, since
// the next state arranges the rest of the window itself.
void BattleCommandWindow::ExitCommandList() {
    if (!commandList)
        return;
    commandList->onDecide = nullptr;
    commandList->onMarkerClicked = nullptr;
    commandList->HideMarkers();
}

// --- 2 entry list --------------------------------------------------------------------------------------

void BattleCommandWindow::EnterEntryList() {
    const MasterRecord* command = command_;
    // Remembers per command id which sub-window was used last: 0 for this entry list, 1 for the
    // equipment slots and 2 for the slot's items.
    if (CharacterCursorMemory* memory = Memory(); memory != nullptr && command != nullptr)
        memory->SetSubWindow(command->GetId(), 0);
    OwnedCharacter* member = actor != nullptr ? actor->GetCharacter() : nullptr;
    EntryList entries;
    // An installed entryQuery replaces the standard query completely, and its result is ordered in
    // the same way. With neither a query nor both a member and a command the list is empty, and
    // the window still opens.
    if (entryQuery)
        entries = entryQuery(actor, command, inventory);
    else if (member != nullptr && command != nullptr)
        entries = DataQuery::SelectForCommand(*member, command, inventory).ToList();
    entries = InTrackedOrder(entries);
    ShowRoot(false);
    if (listWindow) {
        listWindow->SetEntries(entries, true);
        // The first callback receives the chosen entry, and the second handles cancelling.
        // Cancelling closes the list and requests the command list, without the popup test and the
        // sound that Back has.
        listWindow->Open(
            actor, command, [this](const Entry& entry) { OnEntryChosen(entry); },
            [this] {
                if (listWindow)
                    listWindow->Close();
                requestedState = kCommandList;
            });
    }
    if (helpPanel) {
        helpPanel->SetShown(true);
        ShowHelpFor(command);
    }
    if (parts) {
        ShowFrame(parts->backFrame.get(), true);
        BindFrame(parts->backButton.get(), [this] { Back(kCommandList); });
        // The switch to the equipment window: only for commands that name no ability, and only when the
        // member filter allows it; it shows the list window's icon.
        const bool itemCommand = MasterRecord::IntOrZero(command, 8) == 0;
        const bool equipmentAllowed = itemCommand && AllowsEquipmentSwitch(member);
        ShowFrame(parts->bFrame.get(), equipmentAllowed);
        if (equipmentAllowed)
            BindFrame(parts->bButton.get(), [this] {
                Play(CommonSe::Confirm);
                requestedState = kEquipmentSlots;
            });
        // The icon is set even when the filter refuses the switch; the B frame is hidden in that
        // case, so it does not show. An installed listWindowIcon takes the place of the prefab
        // lookup.
        if (itemCommand)
            parts->bIcon = listWindowIcon ? listWindowIcon() : ListWindowPrefabIcon();
    }
    BindFrame(confirmButton.get(), [this] {
        if (listWindow)
            listWindow->Decide();
    });
}

void BattleCommandWindow::UpdateEntryList() {
    if (!listWindow)
        return;
    // The frame update runs before the rows are filled, so the rows follow any change the update
    // made.
    listWindow->UpdateFrame();
    listWindow->FillMainRows();
}

// Runs on the way to the target choice as well, so OnEntryChosen has to store its entry in the
// window: EnterTarget reads chosenEntries and not the list.
void BattleCommandWindow::ExitEntryList() {
    if (listWindow)
        listWindow->Close();
    ShowRoot(true);
}

// --- 3, 5, 6 target choice -----------------------------------------------------------------------------

void BattleCommandWindow::EnterTarget(std::int32_t state) {
    // Serves three states. The state selects how the target window is opened, which handler
    // receives the submission and where the back button leads: the command list, the entry list or
    // the technique choice. Any value other than kCommandTarget and kEntryTarget is treated as the
    // technique target.
    const MasterRecord* command = command_;
    ShowRoot(false);
    if (helpPanel)
        helpPanel->SetShown(true);
    if (targetWindow) {
        // The units are handed over before the window opens, so that opening works on the current
        // party and enemy candidates. A missing panel counts as an empty list.
        targetWindow->UpdateUnits(actor, partyPanel ? partyPanel->members : UnitList{},
                                  enemyPanel ? enemyPanel->candidates : UnitList{}, targetLayoutKind);
        if (state == kCommandTarget) {
            targetWindow->Open(command, nullptr);
        } else if (state == kEntryTarget) {
            // Only the first chosen entry decides how the targets are offered, and null is passed
            // when nothing was chosen.
            targetWindow->OpenForEntry(command,
                                       chosenEntries.empty() ? nullptr : chosenEntries.front().get());
        } else {
            // The technique window was closed when its state ended, yet chosenRecords is still
            // read here, so closing it must not clear the records.
            const TechniqueWindow::RecordList chosen =
                techniqueWindow ? techniqueWindow->chosenRecords : TechniqueWindow::RecordList{};
            targetWindow->Open(command, chosen.empty() ? nullptr : chosen.front());
        }
        targetWindow->SetShown(true);
        if (state == kCommandTarget)
            targetWindow->onSubmit = [this](const UnitList& units, std::int32_t scope) {
                OnCommandTargetChosen(units, scope);
            };
        else if (state == kEntryTarget)
            targetWindow->onSubmit = [this](const UnitList& units, std::int32_t scope) {
                OnEntryTargetChosen(units, scope);
            };
        else
            targetWindow->onSubmit = [this](const UnitList& units, std::int32_t scope) {
                OnTechniqueTargetChosen(units, scope);
            };
    }
    if (commandList)
        commandList->SetHighlightByRecord(command, true);
    if (helpPanel)
        ShowHelpFor(command);
    if (parts) {
        ShowFrame(parts->backFrame.get(), true);
        if (state == kCommandTarget) {
            BindFrame(parts->backButton.get(), [this] { Back(kCommandList); });
        } else if (state == kEntryTarget) {
            // The popup is tested here although Back tests it too. Otherwise a press under an open
            // popup would drop the chosen entries while the target step stays open.
            BindFrame(parts->backButton.get(), [this] {
                if (PopupOpen())
                    return;
                ClearEntries();
                pickCount = 0;
                Back(kEntryList);
            });
        } else {
            BindFrame(parts->backButton.get(), [this] { Back(kTechniqueChoice); });
        }
    }
    BindFrame(confirmButton.get(), [this] {
        if (targetWindow)
            targetWindow->ForwardConfirm();
    });
    // The icons are refreshed after the toggle because they show the scope it has just changed.
    BindFrame(scopeButtonA.get(), [this] {
        if (targetWindow)
            targetWindow->PressEnemyToggle();
        RefreshScopeIcons();
    });
    BindFrame(scopeButtonB.get(), [this] {
        if (targetWindow)
            targetWindow->PressPartyToggle();
        RefreshScopeIcons();
    });
    // In the technique state the handler only requests the command list; in the other two it
    // changes the state at once. UpdateTarget therefore checks the current state again after the
    // tick.
    if (targetWindow) {
        if (state == kTechniqueTarget)
            targetWindow->onCommandUnavailable = [this] {
                if (techniqueWindow)
                    techniqueWindow->Close();
                ShowRoot(true);
                requestedState = kCommandList;
            };
        else
            targetWindow->onCommandUnavailable = [this] {
                ShowRoot(true);
                states_.ChangeState(kCommandList);
                requestedState = kCommandList;
            };
        if (state != kCommandTarget)
            targetWindow->onModeEntered = [this] { RefreshScopeIcons(); };
    }
    RefreshScopeIcons();
    // The entry list may have left its switch to the equipment window on the B frame, and that
    // switch must not be offered while a target is chosen.
    if (state == kEntryTarget && parts)
        ShowFrame(parts->bFrame.get(), false);
}

void BattleCommandWindow::UpdateTarget(std::int32_t state) {
    if (!targetWindow)
        return;
    // The units are refreshed before the tick, so the window does not work on a target that the
    // refresh has just removed.
    RefreshTargetUnits();
    targetWindow->Tick();
    // The tick may have ended the target step (a submission or the command becoming unavailable).
    if (!targetWindow || CurrentState() != state)
        return;
    // The technique state leaves the panels' highlights alone. In the other states an empty target
    // list is skipped, so it does not change a highlight that is already there.
    if (state != kTechniqueTarget) {
        const UnitList party = targetWindow->GetPartyTargets();
        if (!party.empty() && partyPanel)
            partyPanel->HighlightTargets(party, true);
        const UnitList enemies = targetWindow->GetEnemyTargets();
        if (!enemies.empty() && enemyPanel)
            enemyPanel->HighlightTargets(enemies, true);
    }
    // Each scope button is shown only while its own side can be toggled. This is evaluated every
    // update, because the answer can change with the targets.
    if (scopeButtonA)
        scopeButtonA->gameObject()->SetActive(targetWindow->CanToggleEnemyScope());
    if (scopeButtonB)
        scopeButtonB->gameObject()->SetActive(targetWindow->CanTogglePartyScope());
}

void BattleCommandWindow::ExitTarget(std::int32_t state) {
    // The handlers are removed before Reset, so nothing the reset triggers can submit targets or
    // refresh icons for a state that is being left.
    if (targetWindow) {
        targetWindow->onSubmit = nullptr;
        targetWindow->onModeEntered = nullptr;
        targetWindow->Reset();
        targetWindow->SetShown(false);
    }
    // Each state undoes something different. The command target also hides the help and the enemy
    // highlights, and the entry target closes the list. The technique target closes both windows
    // and does not show the root again; the state entered next decides that.
    if (state == kCommandTarget) {
        ShowRoot(true);
        if (helpPanel)
            helpPanel->SetShown(false);
        if (enemyPanel)
            enemyPanel->SetAllHighlighted(false);
    } else if (state == kEntryTarget) {
        if (listWindow)
            listWindow->Close();
        ShowRoot(true);
    } else {
        if (techniqueWindow)
            techniqueWindow->Close();
        if (listWindow)
            listWindow->Close();
    }
    ClearButton(confirmButton.get());
    HideScopeButtons();
}

// --- 4 technique ---------------------------------------------------------------------------------------

void BattleCommandWindow::EnterTechnique() {
    ShowRoot(false);
    if (techniqueWindow) {
        // The technique window needs the pick count before it opens, so this assignment has to
        // stay ahead of Open.
        techniqueWindow->pickCount = pickCount;
        techniqueWindow->Open(actor, command_, [this](const TechniqueWindow::RecordList& records) {
            OnTechniqueChosen(records);
        });
        techniqueWindow->onCancel = [this] { requestedState = kCommandList; };
    }
    if (helpPanel) {
        helpPanel->SetShown(true);
        ShowHelpFor(command_);
    }
    if (parts) {
        ShowFrame(parts->backFrame.get(), true);
        BindFrame(parts->backButton.get(), [this] { TechniqueBack(); });
    }
    // The handler is looked up at the moment of the press and tested first, since calling an empty
    // std::function throws.
    BindFrame(confirmButton.get(), [this] {
        if (techniqueWindow && techniqueWindow->onDecide)
            techniqueWindow->onDecide();
    });
    // The refresh comes after opening and binding, so it works on the actor and the command that
    // were just set.
    if (techniqueWindow)
        techniqueWindow->Refresh();
    if (ConfigManager::GetCommandHintRule())
        OfferSequenceHint();
}

void BattleCommandWindow::OfferSequenceHint() {
    // An input-sequence command (its first learnt technique of kind 602) offers the hint: the host's hint
    // view gets the techniques and the C frame locks the host while the player reads it (the back frame
    // unlocks).
    const OwnedCharacter* member = actor != nullptr ? actor->GetCharacter() : nullptr;
    if (member == nullptr || command_ == nullptr)
        return;
    // Only the first entry decides. If its record has kind 602 in column 4 the hint is offered; if
    // such a technique comes second, it is not. An empty list or a null first entry ends the
    // method before the record is read.
    const DataQuery::EntryList entries = DataQuery::Query(command_, member->Pairs(), true);
    if (entries.empty() || entries.front() == nullptr ||
        MasterRecord::IntOrZero(entries.front()->GetFirst(), 4) != kSequenceTechniqueKind)
        return;
    if (MenuWindowHost::HasInstance())
        MenuWindowHost::Instance()->ShowSequenceHint(entries);
    if (!parts)
        return;
    ShowFrame(parts->cFrame.get(), true);
    // The lock set here is released by TechniqueBack, whose first press unlocks the host instead
    // of leaving the state.
    BindFrame(parts->cButton.get(), [this] {
        LockMenu(true);
        Play(CommonSe::Confirm);
    });
}

void BattleCommandWindow::UpdateTechnique() {
    if (techniqueWindow)
        techniqueWindow->UpdateFrame();
}

// Also hides the C frame that OfferSequenceHint may have shown. EnterInputSequence shows that
// frame again with a binding of its own.
void BattleCommandWindow::ExitTechnique() {
    if (techniqueWindow)
        techniqueWindow->Close();
    ShowRoot(true);
    if (parts)
        ShowFrame(parts->cFrame.get(), false);
}

// --- 7 and 8 equipment ---------------------------------------------------------------------------------

void BattleCommandWindow::EnterEquipmentSlots() {
    if (CharacterCursorMemory* memory = Memory(); memory != nullptr && command_ != nullptr)
        memory->SetSubWindow(command_->GetId(), 1);
    ShowRoot(false);
    if (equipmentWindow) {
        // The item passed to the handler is ignored. What counts is the slot kind selected in the
        // window, which is stored in chosenSlotKind because EnterEquipmentItems builds its
        // candidates from it.
        equipmentWindow->onDecide = [this](const std::shared_ptr<OwnedItem>&) {
            if (equipmentWindow)
                chosenSlotKind = equipmentWindow->selectedSlotKind;
            requestedState = kEquipmentItems;
        };
        // The actor has to be set before the change to state 1, so that the window opens for this
        // character and not for the previous one.
        equipmentWindow->actor = actor;
        equipmentWindow->ChangeState(1);
    }
    if (helpPanel) {
        helpPanel->SetShown(true);
        helpPanel->ShowMessage(actor, MessageKeys::At(kEquipmentHelpPlace));
    }
    if (parts) {
        ShowFrame(parts->backFrame.get(), true);
        BindFrame(parts->backButton.get(), [this] { Back(kCommandList); });
        ShowFrame(parts->bFrame.get(), true);
        // The counterpart of the switch in EnterEntryList: the B button leads back to the entry
        // list. It is shown without asking the member filter, which was already asked before this
        // state was offered there.
        BindFrame(parts->bButton.get(), [this] {
            Play(CommonSe::Confirm);
            requestedState = kEntryList;
        });
        parts->bIcon = equipmentWindow ? EquipmentChangeWindow::GetIcon() : std::string{};
    }
    // The window's own decide action: its decide while it is open, nothing once it closed.
    BindFrame(confirmButton.get(), [this] {
        if (equipmentWindow && equipmentWindow->decideAction)
            equipmentWindow->decideAction();
    });
}

void BattleCommandWindow::UpdateEquipmentSlots() {
    if (equipmentWindow)
        equipmentWindow->UpdateFrame();
}

// State 0 is also what EnterClosed sets, so closing the whole window after this exit leaves the
// equipment window in the same state.
void BattleCommandWindow::ExitEquipmentSlots() {
    if (equipmentWindow)
        equipmentWindow->ChangeState(0);
    ShowRoot(true);
}

void BattleCommandWindow::EnterEquipmentItems() {
    if (CharacterCursorMemory* memory = Memory(); memory != nullptr && command_ != nullptr)
        memory->SetSubWindow(command_->GetId(), 2);
    // The slot's candidates: the items the equipment query offers for the slot, without the one in it now
    // and those with no free copy, in the tracked order; the slot's empty item leads.
    EntryList candidates;
    if (OwnedCharacter* member = actor != nullptr ? actor->GetCharacter() : nullptr) {
        // A slot that is absent or holds nothing gives the id 0, so no item with a real id is left
        // out as the current one.
        const auto held = member->Equipment().find(chosenSlotKind);
        const std::int32_t currentId =
            held != member->Equipment().end() && held->second != nullptr ? held->second->GetId() : 0;
        // An item is skipped when its id list is as long as its count. With 3 copies and 3 list
        // entries none is free; with 2 entries one copy remains and the item is offered. Null
        // items are skipped before their id is read.
        for (const Entry& item : DataQuery::FindByKind(inventory, chosenSlotKind, *member))
            if (item && item->GetId() != currentId && item->CountIdListEntries() != item->GetCount())
                candidates.push_back(item);
        candidates = InTrackedOrder(candidates);
        // The record is tested before the class kind is asked for, so a member without a character
        // record counts as not taking the empty item in both hands.
        const bool eitherHand =
            member->GetCharacterRecord() != nullptr && member->GetClassKindStrict() == kEitherHandClassKind;
        // The empty item is inserted after the ordering; inserted earlier, it could be moved away
        // from the front. When the query finds none, the list simply begins with the first
        // candidate.
        if (const Entry head = DataQuery::Select3(UserDataManager::Instance().GetItemsA(), chosenSlotKind,
                                                  member->GetClassKind(), eitherHand))
            candidates.insert(candidates.begin(), head);
    }
    ShowRoot(false);
    if (listWindow) {
        listWindow->SetEntries(candidates, false);
        // Choosing an item goes to ApplyEquipmentChoice. The cancel callback does nothing, and the
        // way back to the slots is the back frame bound below.
        listWindow->OpenListOnly(
            actor, command_, [this](const Entry& item) { ApplyEquipmentChoice(item); }, [] {});
    }
    if (helpPanel) {
        helpPanel->SetShown(true);
        helpPanel->ShowMessage(actor, MessageKeys::At(kEquipmentHelpPlace));
    }
    if (parts) {
        ShowFrame(parts->backFrame.get(), true);
        BindFrame(parts->backButton.get(), [this] { Back(kEquipmentSlots); });
        ShowFrame(parts->bFrame.get(), false);
    }
    BindFrame(confirmButton.get(), [this] {
        if (listWindow)
            listWindow->Decide();
    });
}

// --- 9 to 11 -------------------------------------------------------------------------------------------

void BattleCommandWindow::EnterLocked() {
    // The host stays locked after this method. The lock ends when SetLocked(false) is called, as
    // TechniqueBack and OnSequenceBack do on a back press.
    LockMenu(true);
    ShowRoot(false);
    if (targetWindow)
        targetWindow->SetShown(false);
    if (helpPanel)
        helpPanel->SetShown(false);
    if (techniqueWindow)
        techniqueWindow->Close();
    if (parts) {
        ShowFrame(parts->inputPad.get(), false);
        ShowFrame(parts->bFrame.get(), false);
    }
    ClearButton(confirmButton.get());
}

void BattleCommandWindow::EnterReels() {
    eng::Button* back = parts ? parts->backButton.get() : nullptr;
    // An earlier reel run may have switched the button off, so it is enabled before the window
    // opens. Until the first callback runs, OnReelBack then leads to the command list.
    if (back != nullptr)
        back->set_interactable(true);
    ShowRoot(false);
    if (techniqueWindow)
        techniqueWindow->Close();
    if (helpPanel) {
        helpPanel->SetShown(true);
        ShowHelpFor(command_);
    }
    if (reelWindow) {
        // The first callback keeps its own reference to the button and tests it, so a missing
        // button is harmless when the reels call it. From then on OnReelBack opens the popup.
        eng::Ref<eng::Button> backRef(back);
        reelWindow->Open(
            [backRef] {
                if (backRef)
                    backRef->set_interactable(false);
            },
            [this](const ReelWindow::RecordList& records) { OnReelResult(records); });
    }
    if (parts) {
        ShowFrame(parts->backFrame.get(), true);
        BindFrame(back, [this] { OnReelBack(); });
    }
    BindFrame(confirmButton.get(), [this] {
        if (reelWindow)
            reelWindow->Confirm();
    });
}

void BattleCommandWindow::UpdateReels() {
    if (reelWindow)
        reelWindow->UpdateFrame();
}

// The same back button serves the other states, so it has to be enabled again here; left off, it
// would stay disabled in whichever state comes next.
void BattleCommandWindow::ExitReels() {
    if (reelWindow)
        reelWindow->Hide();
    ClearButton(confirmButton.get());
    if (parts && parts->backButton)
        parts->backButton->set_interactable(true);
}

}  // namespace game
