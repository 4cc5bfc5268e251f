/*
 * Runs the battle command menu as a state machine over a set of panels and sub-windows that may
 * each be absent. A set-up coroutine registers the states, builds the rows and sub-windows over
 * several resumptions, and raises setUp_ as its last step; UpdateFrame does nothing before that.
 * Opening the menu stores the unit, argument and callback, then only records a requested state,
 * which UpdateFrame applies after the current state's own update. Closing is the exception and
 * switches state at once. The refresh, gauge and trigger methods work beside the state machine and
 * leave the requested state alone.
 */
#include "game/battle/windows/BattleCommandWindow.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/windows/BattleHudWindow.h"
#include "game/battle/windows/BattleListWindow.h"
#include "game/battle/windows/BattleSubWindows.h"
#include "game/battle/windows/BattleTargetWindow.h"
#include "game/battle/windows/CommandHelpPanel.h"
#include "game/battle/windows/EnemyGroupPanel.h"
#include "game/battle/windows/EquipmentChangeWindow.h"
#include "game/battle/windows/ListRows.h"
#include "game/battle/windows/PartyStatusPanel.h"
#include "game/battle/windows/TabbedRecordListWindow.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterCursorMemory.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

namespace {

eng::GameObject* Child(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

}  // namespace

// The component sits on the object passed in, while its root field is a new child named Root. The
// frames, input pad and anchors are siblings of that child, so toggling the root field through
// ShowRoot does not hide them.
BattleCommandWindowView* BattleCommandWindowView::Build(eng::GameObject* root) {
    auto* view = root->AddComponent<BattleCommandWindowView>();
    view->root = Child(root, "Root");
    // Both references are view fields, so one call fills the frame and its button together. Each
    // frame starts inactive until something shows it.
    const auto frame = [root](const char* name, eng::Ref<eng::GameObject>& object,
                              eng::Ref<eng::Button>& button) {
        object = Child(root, name);
        button = object->AddComponent<eng::Button>();
        object->SetActive(false);
    };
    frame("BackFrame", view->backFrame, view->backButton);
    frame("BFrame", view->bFrame, view->bButton);
    frame("CFrame", view->cFrame, view->cButton);
    frame("DFrame", view->dFrame, view->dButton);
    view->inputPad = Child(root, "InputPad");
    view->inputPad->SetActive(false);
    view->techniqueAnchor = Child(root, "TechniqueAnchor");
    view->equipmentAnchor = Child(root, "EquipmentAnchor");
    return view;
}

// --- small helpers -------------------------------------------------------------------------------------

void BattleCommandWindow::Play(std::int32_t id) const {
    // A playSe hook replaces the sound manager entirely; with neither present the request is
    // dropped silently.
    if (playSe) {
        playSe(id);
        return;
    }
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

CharacterCursorMemory* BattleCommandWindow::Memory() const {
    // The result points into the character's own cursor memory, so writes through it persist
    // there. It is null when there is no actor or the actor has no character, and callers have to
    // check.
    OwnedCharacter* member = actor != nullptr ? actor->GetCharacter() : nullptr;
    return member != nullptr ? &member->GetCursorMemory() : nullptr;
}

bool BattleCommandWindow::PopupOpen() const {
    return hud && hud->IsPopupOpen();
}

void BattleCommandWindow::ShowRoot(bool shown) {
    if (parts && parts->root)
        parts->root->SetActive(shown);
}

void BattleCommandWindow::ShowFrame(eng::GameObject* frame, bool shown) {
    if (frame != nullptr)
        frame->SetActive(shown);
}

void BattleCommandWindow::ClearButton(eng::Button* button) {
    if (button != nullptr)
        button->onClick.RemoveAllListeners();
}

void BattleCommandWindow::BindFrame(eng::Button* button, std::function<void()> action) {
    if (button == nullptr)
        return;
    // Old listeners go first, so binding the same button on every state entry leaves one action
    // per click instead of a growing stack.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
}

void BattleCommandWindow::HideScopeButtons() {
    // Either button can still be null here, because the set-up routine stores them only near its
    // end.
    for (eng::Button* button : {scopeButtonA.get(), scopeButtonB.get()})
        if (button != nullptr) {
            button->onClick.RemoveAllListeners();
            button->gameObject()->SetActive(false);
        }
}

void BattleCommandWindow::RefreshScopeIcons() {
    if (targetWindow)
        scopeIconA = scopeIconB = targetWindow->GetScopeIcon();
}

void BattleCommandWindow::ClearEntries() {
    // Pending counts live on the entries themselves, so they must be zeroed while the list still
    // names them; clearing the list first would leave stale counts behind. Null entries are
    // skipped.
    for (const Entry& entry : chosenEntries)
        if (entry)
            entry->SetPendingCount(0);
    chosenEntries.clear();
}

void BattleCommandWindow::Refuse(const MasterRecord* command, const std::string& reason) {
    // Only logs and plays a sound: the state and the chosen entries stay as they were. A null
    // command is logged as id 0.
    eng::Debug::LogError(fmt::format("BattleCommandWindow: command {} refused: {}",
                                     command != nullptr ? command->GetId() : 0, reason));
    Play(CommonSe::Cursor);
}

const MasterRecord* BattleCommandWindow::LinkedAbility(const MasterRecord* command) const {
    // An id of 0 means the command has no linked ability. For other ids an abilityLookup hook has
    // the final word: a null from it is returned as is, with no second try in the master data.
    const std::int32_t id = MasterRecord::IntOrZero(command, 8);
    if (id == 0)
        return nullptr;
    if (abilityLookup)
        return abilityLookup(id);
    return MasterData::HasInstance() ? MasterData::Instance()->Get<AbilityRecord>(id) : nullptr;
}

// --- set-up --------------------------------------------------------------------------------------------

eng::Routine BattleCommandWindow::CreateSetupRoutine(eng::Button* confirm, eng::Button* scopeA,
                                                     eng::Button* scopeB, BattleHudWindow* owner) {
    if (parts && parts->root) {
        parts->root->SetActive(false);
        parts->root->SetActive(true);
    }
    // The lock button's shared listener: the confirm sound, then the menu host locked.
    if (parts && parts->cButton)
        BindFrame(parts->cButton.get(), MenuLockButton::LockCallback());
    // The states have to be registered before the change to kClosed further down, which enters the
    // first of them.
    BuildStates();
    if (partyPanel) {
        partyPanel->ResetRows();
        co_yield partyPanel->BuildRowsRoutine(partyRowCount);
    }
    co_yield nullptr;
    if (enemyPanel) {
        enemyPanel->RestartRoot();
        co_yield enemyPanel->BuildRowsRoutine(enemyRowCount);
    }
    co_yield nullptr;
    InitCommandList();
    if (targetWindow) {
        co_yield targetWindow->SetupRoutine();
        targetWindow->SetShown(false);
    }
    if (helpPanel) {
        helpPanel->ShowCaptionsOnly();
        helpPanel->SetShown(false);
    }
    co_yield nullptr;
    if (listWindow) {
        BattleListWindow* list = listWindow.get();
        // The window can disappear while this routine is suspended, so the reference is tested
        // before the raw pointer is used on each pass. The loop can also end for that reason,
        // hence the second test before Close.
        while (listWindow && !list->IsSetUp())
            co_yield nullptr;
        if (listWindow)
            listWindow->Close();
    }
    co_yield nullptr;
    if (TechniqueWindow* technique = CreateSubWindow()) {
        // Stored before the yield so that the member, unlike the local pointer, can show
        // afterwards whether the window still exists.
        techniqueWindow = technique;
        co_yield technique->SetupRoutine();
        if (techniqueWindow)
            techniqueWindow->Close();
    }
    co_yield nullptr;
    CreateEquipmentWindow();
    co_yield nullptr;
    BindInputHost();
    InitReelWindow();
    co_yield nullptr;
    PlayTrigger(kClosedTrigger);
    confirmButton = confirm;
    scopeButtonA = scopeA;
    scopeButtonB = scopeB;
    // Request and current state are set to the same key, so the first UpdateFrame makes no
    // transition. This also replaces any request made earlier, so Open belongs after set-up has
    // finished.
    requestedState = kClosed;
    states_.ChangeState(kClosed);
    if (GameConstants::Contains(kSpecialCommandConstant) && MasterData::HasInstance())
        specialCommandRecord =
            MasterData::Instance()->Get<CommandRecord>(GameConstants::GetInt(kSpecialCommandConstant));
    hud = owner;
    // Raised last because UpdateFrame and the state change in Close depend on it; raising it
    // earlier would let them step a half-built window.
    setUp_ = true;
}

void BattleCommandWindow::InitCommandList() {
    if (!commandList)
        return;
    commandList->Initialize();
    commandList->CreateButtons(commandRowCount);
}

// Copies a prefab under the parent and returns its T component. Null, after a warning, covers two
// cases: no copy was made, or the copy has no such component. In the second case the copy is
// destroyed so that no stray object stays under the parent.
template <class T>
T* BattleCommandWindow::LoadSubWindow(const char* key, eng::GameObject* parent) {
    eng::GameObject* copy = CopyNamedPrefab(kSubWindowGroup, key, parent);
    T* window = copy != nullptr ? copy->GetComponent<T>() : nullptr;
    if (window != nullptr)
        return window;
    eng::Debug::LogWarning(fmt::format("BattleCommandWindow: the sub-window prefab '{}' / '{}' is {}",
                                       kSubWindowGroup, key,
                                       copy == nullptr ? "not loaded" : "not a window"));
    if (copy != nullptr)
        eng::Object::Destroy(copy);
    return nullptr;
}

TechniqueWindow* BattleCommandWindow::CreateSubWindow() {
    // An existing window wins, then the factory hook, then the prefab. The result is returned
    // without being stored; the set-up routine does that.
    if (techniqueWindow)
        return techniqueWindow.get();
    eng::GameObject* parent = parts && parts->techniqueAnchor ? parts->techniqueAnchor.get() : gameObject();
    if (techniqueWindowFactory)
        return techniqueWindowFactory(parent);
    return LoadSubWindow<TechniqueWindow>(kTechniqueWindowKey, parent);
}

void BattleCommandWindow::CreateEquipmentWindow() {
    if (!equipmentWindow) {
        eng::GameObject* parent =
            parts && parts->equipmentAnchor ? parts->equipmentAnchor.get() : gameObject();
        EquipmentChangeWindow* made = equipmentWindowFactory
                                          ? equipmentWindowFactory(parent)
                                          : LoadSubWindow<EquipmentChangeWindow>(kEquipmentWindowKey, parent);
        if (made != nullptr)
            equipmentWindow = made;
    }
    // Runs for a window that already existed as well as for a new one, so calling this again puts
    // the window back to its state 0.
    if (equipmentWindow) {
        equipmentWindow->Init();
        equipmentWindow->ChangeState(0);
    }
}

void BattleCommandWindow::InitReelWindow() {
    if (!reelWindow)
        return;
    reelWindow->Init();
    reelWindow->Hide();
}

void BattleCommandWindow::BuildStates() {
    states_.AddState(kClosed, [this] { EnterClosed(); });
    states_.AddState(
        kCommandList, [this] { EnterCommandList(); }, [this] { UpdateCommandList(); },
        [this] { ExitCommandList(); });
    states_.AddState(
        kEntryList, [this] { EnterEntryList(); }, [this] { UpdateEntryList(); }, [this] { ExitEntryList(); });
    // The three target states share one set of handlers and differ only in the key passed in. The
    // key is captured by value because the lambdas outlive the loop variable.
    for (std::int32_t target : {kEntryTarget, kTechniqueTarget, kCommandTarget})
        states_.AddState(
            target, [this, target] { EnterTarget(target); }, [this, target] { UpdateTarget(target); },
            [this, target] { ExitTarget(target); });
    states_.AddState(
        kTechniqueChoice, [this] { EnterTechnique(); }, [this] { UpdateTechnique(); },
        [this] { ExitTechnique(); });
    states_.AddState(
        kEquipmentSlots, [this] { EnterEquipmentSlots(); }, [this] { UpdateEquipmentSlots(); },
        [this] { ExitEquipmentSlots(); });
    // Only the enter step is specific to this state; update and exit are those of the entry list,
    // so a change to either affects both states.
    states_.AddState(
        kEquipmentItems, [this] { EnterEquipmentItems(); }, [this] { UpdateEntryList(); },
        [this] { ExitEntryList(); });
    states_.AddState(
        kInputSequence, [this] { EnterInputSequence(); }, [] {}, [this] { ExitInputSequence(); });
    // With an empty update, this state cannot leave by itself; something else has to change
    // requestedState or call Close.
    states_.AddState(
        kLocked, [this] { EnterLocked(); }, [] {}, [] {});
    states_.AddState(
        kReels, [this] { EnterReels(); }, [this] { UpdateReels(); }, [this] { ExitReels(); });
}

// --- the controller interface --------------------------------------------------------------------------

void BattleCommandWindow::Open(BattleUnit* unit, const UnitList& argument, SubmitCallback submit,
                               std::int32_t layoutKind) {
    actor = unit;
    openArgument = argument;
    onSubmit = std::move(submit);
    targetLayoutKind = layoutKind;
    if (commandList)
        commandList->Open(unit != nullptr ? unit->GetCharacter() : nullptr, openArgument, inventory);
    if (partyPanel)
        partyPanel->SetSelectedFor(unit, true);
    // Only a request: CurrentState keeps its old value until UpdateFrame runs. The command list
    // and party selection above are already updated by then.
    requestedState = kCommandList;
    Play(CommonSe::Open);
}

void BattleCommandWindow::Close() {
    // The request is changed along with the state; otherwise the next UpdateFrame would return to
    // whatever was requested before. Before set-up ends only the closing animation part runs.
    requestedState = kClosed;
    if (setUp_)
        states_.ChangeState(kClosed);
    Hide();
}

void BattleCommandWindow::Hide() {
    // The layout flag is written before the trigger so that the animator already has it when the
    // transition is evaluated.
    if (animator)
        animator->SetBool(kLayoutFlag, ConfigManager::Instance().GetSwitch7());
    PlayTrigger(kClosedTrigger);
}

void BattleCommandWindow::Deactivate() {
    // Affects selection and animation only; the state machine stays in its current state and keeps
    // updating.
    if (partyPanel)
        partyPanel->SetAllSelected(false);
    PlayTrigger(kInactiveTrigger);
}

void BattleCommandWindow::UpdateFrame() {
    if (!setUp_)
        return;
    // A handler that sets requestedState during this update is moved on in the same call, after it
    // has returned. A request made by the new state's enter handler waits for the next call, as
    // there is one transition per call here.
    states_.Update();
    if (states_.CurrentKey() != requestedState)
        states_.ChangeState(requestedState);
}

void BattleCommandWindow::RefreshPanels(const UnitList& partyUnits, const UnitList& enemyCandidates,
                                        const UnitList& enemyUnits) {
    const std::int32_t state = CurrentState();
    // In these four states both panels keep what they last showed; the target states are not
    // listed, so refreshing continues there.
    if (state == kEntryList || state == kTechniqueChoice || state == kEquipmentSlots ||
        state == kEquipmentItems)
        return;
    RefreshPartyPanel(partyUnits);
    RefreshEnemyPanel(enemyCandidates, enemyUnits);
}

void BattleCommandWindow::RefreshPartyPanel(const UnitList& partyUnits) {
    if (partyPanel)
        partyPanel->Refresh(partyUnits);
}

void BattleCommandWindow::RefreshEnemyPanel(const UnitList& enemyCandidates, const UnitList& enemyUnits) {
    if (enemyPanel)
        enemyPanel->Refresh(enemyCandidates, enemyUnits);
}

void BattleCommandWindow::SetPartyGauge(const BattleUnit* unit, float value) {
    if (partyPanel)
        partyPanel->SetGauge(unit, value);
}

void BattleCommandWindow::SetPartyGaugeB(const BattleUnit* unit, float value, bool mode) {
    if (partyPanel)
        partyPanel->SetGaugeB(unit, value, mode);
}

void BattleCommandWindow::SetPartyPanelVisible(bool visible) {
    if (partyPanel)
        partyPanel->SetRootVisible(visible);
}

void BattleCommandWindow::ClearPartyGaugeModes() {
    if (partyPanel)
        partyPanel->ClearGaugeBModes();
}

bool BattleCommandWindow::IsInSubWindow() const {
    const std::int32_t state = CurrentState();
    // Relies on the numeric order of the state keys: any key between these two counts, so
    // inserting or renumbering states changes the answer. IsInSequenceMode has the same
    // dependency.
    return state >= kEntryList && state <= kEquipmentItems;
}

bool BattleCommandWindow::IsInSequenceMode() const {
    const std::int32_t state = CurrentState();
    return state >= kInputSequence && state <= kReels;
}

void BattleCommandWindow::RefreshTargetUnits() {
    if (!targetWindow)
        return;
    // Units come from what the panels hold at this moment, so the target window is only as current
    // as their last refresh. A missing panel gives an empty list.
    UnitList party = partyPanel ? partyPanel->members : UnitList{};
    UnitList enemies = enemyPanel ? enemyPanel->candidates : UnitList{};
    targetWindow->UpdateUnits(actor, party, enemies, targetLayoutKind);
}

void BattleCommandWindow::PlayTrigger(const std::string& trigger) {
    if (!animator)
        return;
    std::string expected;
    // Only the open trigger has a state to compare with, and the config switch picks which of the
    // two opened states that is.
    if (trigger == kOpenTrigger)
        expected = ConfigManager::Instance().GetSwitch7() ? kOpenedStateA : kOpenedStateB;
    const int current =
        animator->isActiveAndEnabled() ? animator->GetCurrentAnimatorStateInfo(0).shortNameHash : 0;
    // Suppresses redundant triggers. Opening while the expected opened state is already playing
    // gives equal hashes and is dropped. For other triggers wanted is 0: a disabled animator also
    // gives 0, so the trigger is dropped, while a running one reports its state's hash and the
    // trigger is set.
    const int wanted = expected.empty() ? 0 : eng::Animator::StringToHash(expected);
    if (current == wanted)
        return;
    animator->SetTrigger(trigger);
}

}  // namespace game
