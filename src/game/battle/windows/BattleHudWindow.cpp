/*
 * Runs the battle HUD: a small state machine opens the command window for the acting member, while
 * the toggle buttons and a yes/no popup work beside it. The set-up coroutine builds the states and
 * the command window; until it ends, UpdateFrame does nothing. Open, BeginCommandInput and
 * OnCommandsChosen only write requestedState_, which UpdateFrame applies, whereas
 * CancelCommandInput changes the state at once. The controller at the end opens the input with a
 * submit callback, and the chosen actions travel back through OnCommandsChosen to its Finish.
 */
#include "game/battle/windows/BattleHudWindow.h"

#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleOutcomeJudge.h"
#include "game/battle/windows/BattleCommandWindow.h"
#include "game/battle/windows/UnitInfoLabelLayer.h"
#include "game/battle/windows/WindowText.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/managers/PrefabFactory.h"
#include "game/ui/widgets/ButtonPopup.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game {

namespace {

eng::GameObject* BattleHudWindowChild(eng::GameObject* parent, const std::string& name) {
    eng::GameObject* object = eng::GameObject::CreateUI(name);
    object->transform()->SetParent(parent->transform(), false);
    return object;
}

eng::Button* ChildButton(eng::GameObject* parent, const std::string& name) {
    return BattleHudWindowChild(parent, name)->AddComponent<eng::Button>();
}

void SetShown(eng::GameObject* object, bool shown) {
    if (object != nullptr)
        object->SetActive(shown);
}

}  // namespace

// Makes the view in code instead of from a prefab: each part becomes a named child of the root,
// and the A and B toggles get two parts each (PartA0, PartA1, PartB0, PartB1).
BattleHudView* BattleHudView::Build(eng::GameObject* root) {
    auto* view = root->AddComponent<BattleHudView>();
    view->detailAnchor = BattleHudWindowChild(root, "DetailAnchor");
    view->toggleBButton = ChildButton(root, "ToggleB");
    view->toggleBOff = ChildButton(root, "ToggleBOff");
    view->toggleCButton = ChildButton(root, "ToggleC");
    view->toggleAButton = ChildButton(root, "ToggleA");
    view->toggleAOff = ChildButton(root, "ToggleAOff");
    for (int i = 0; i < 2; ++i) {
        view->togglePartsA.emplace_back(BattleHudWindowChild(root, "PartA" + std::to_string(i)));
        view->togglePartsB.emplace_back(BattleHudWindowChild(root, "PartB" + std::to_string(i)));
    }
    view->toggleCObject = BattleHudWindowChild(root, "PartC");
    view->extraObject = BattleHudWindowChild(root, "Extra");
    view->secondExtraObject = BattleHudWindowChild(root, "SecondExtra");
    view->confirmButton = ChildButton(root, "Confirm");
    view->scopeButtonA = ChildButton(root, "ScopeA");
    view->scopeButtonB = ChildButton(root, "ScopeB");
    return view;
}

void BattleHudWindow::Play(std::int32_t id) const {
    // A set playSe replaces the sound manager altogether; with neither of them the call is silent.
    if (playSe) {
        playSe(id);
        return;
    }
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

// --- set-up --------------------------------------------------------------------------------------------

void BattleHudWindow::Start() {
    StartCoroutine(SetupRoutine());
}

eng::Routine BattleHudWindow::SetupRoutine() {
    BuildStates();
    SetShown(detailPanelB.get(), false);
    // The command window comes before the first state change below, because entering state 0
    // closes that window.
    co_yield CreateCommandWindowRoutine();
    co_yield nullptr;
    SetShown(detailPanelA.get(), false);
    co_yield nullptr;
    CreateHudCursor();
    if (view) {
        if (view->toggleBButton)
            view->toggleBButton->onClick.AddListener([this] { PressToggleB(); });
        if (view->toggleCButton)
            view->toggleCButton->onClick.AddListener([this] { PressToggleC(); });
        if (view->toggleAButton)
            view->toggleAButton->onClick.AddListener([this] { PressToggleA(); });
        // The off overlays only answer a press with the cursor sound; no toggle changes.
        for (eng::Button* off : {view->toggleAOff.get(), view->toggleBOff.get()})
            if (off != nullptr)
                off->onClick.AddListener([this] { Play(CommonSe::Cursor); });
        ShowParts(view->togglePartsA, toggleA);
        SetShown(view->toggleCObject.get(), toggleC);
        ShowParts(view->togglePartsB, toggleB);
    }
    // Entering state 0 here gives UpdateFrame a current key to compare with. The request is set to
    // 0 as well, so one made during set-up is dropped; callers should wait for the end of set-up,
    // as the controller's Load does.
    states_.ChangeState(0);
    requestedState_ = 0;
    setUp_ = true;
}

void BattleHudWindow::CreateHudCursor() {
    if (hudCursor || !MenuWindowHost::HasInstance())
        return;
    // The cursor is part of the look only: a missing cursor prefab leaves the HUD without one.
    try {
        hudCursor = MenuCursor::Create(MenuWindowHost::Instance()->gameObject(), true);
    } catch (const std::exception& error) {
        eng::Debug::LogWarning(std::string("BattleHudWindow: no cursor: ") + error.what());
    }
    // The cursor starts hidden, whether or not the command window is there.
    if (hudCursor)
        hudCursor->gameObject()->SetActive(false);
}

eng::Routine BattleHudWindow::CreateCommandWindowRoutine() {
    eng::GameObject* parent = gameObject();
    // A command window that is already assigned is kept. Otherwise a set factory decides alone:
    // when it answers null, the named prefab is not tried and the HUD runs without a command
    // window, which is why the other methods check for it.
    if (!commandWindow) {
        if (commandWindowFactory) {
            if (BattleCommandWindow* made = commandWindowFactory(parent))
                commandWindow = made;
        } else if (eng::GameObject* made = CopyNamedPrefab(kPrefabGroup, kCommandWindowKey, parent)) {
            // The argument true also finds the component on an inactive object, so the prefab may
            // be stored switched off.
            commandWindow = made->GetComponentInChildren<BattleCommandWindow>(true);
        }
    }
    if (!commandWindow)
        co_return;
    // The confirm and scope buttons sit in the HUD's view but are worked by the command window, so
    // they are lent to it here; without a view it gets null for all three.
    co_yield commandWindow->CreateSetupRoutine(view ? view->confirmButton.get() : nullptr,
                                               view ? view->scopeButtonA.get() : nullptr,
                                               view ? view->scopeButtonB.get() : nullptr, this);
}

void BattleHudWindow::BuildStates() {
    // States 0 and 1 share one entry function: 1 is requested by Open, 0 by a cancel or a finished
    // choice. State 2 is the command input, the one state here with an update and an exit. State 3
    // has no functions, so entering it changes nothing on the screen.
    states_.AddState(0, [this] { EnterIdle(); });
    states_.AddState(1, [this] { EnterIdle(); });
    states_.AddState(
        2, [this] { EnterCommandInput(); }, [this] { UpdateCommandInput(); }, [this] { ExitCommandInput(); });
    states_.AddState(3);
}

// --- states --------------------------------------------------------------------------------------------

void BattleHudWindow::EnterIdle() {
    // The B toggle's button is hidden only when the rule variant flag is set and the HUD is not in
    // confirm mode; with flag 1 and confirmMode true it stays visible.
    if (view && view->toggleBButton)
        SetShown(view->toggleBButton->gameObject(), confirmMode || ConfigManager::GetRuleVariantFlag() == 0);
    if (commandWindow)
        commandWindow->Close();
    unitMarkerShown = false;
    SetShown(unitMarker.get(), false);
}

void BattleHudWindow::PlaceMarker() {
    // Called on entry and again on each update of state 2, so the marker follows actingUnit if
    // that becomes set or null during the input.
    unitMarkerShown = actingUnit != nullptr;
    SetShown(unitMarker.get(), unitMarkerShown);
}

void BattleHudWindow::EnterCommandInput() {
    PlaceMarker();
    if (commandWindow) {
        // The callback holds a Ref instead of a bare this, so a choice arriving after the HUD is
        // gone is ignored.
        eng::Ref<BattleHudWindow> self(this);
        commandWindow->Open(
            actingUnit, commandArgument,
            [self](const ActionList& actions) {
                if (self)
                    self->OnCommandsChosen(actions);
            },
            commandOption);
    }
}

void BattleHudWindow::UpdateCommandInput() {
    PlaceMarker();
    if (commandWindow)
        commandWindow->UpdateFrame();
}

void BattleHudWindow::ExitCommandInput() {
    if (commandWindow)
        commandWindow->Close();
    // Leaving the input forgets the member. UpdateFrame has to save actingUnit around its restart
    // because of this line.
    actingUnit = nullptr;
    unitMarkerShown = false;
    SetShown(unitMarker.get(), false);
}

// --- operations ----------------------------------------------------------------------------------------

void BattleHudWindow::Open(bool confirm) {
    // Toggles A and C start off with each opening, but toggleB keeps its value: if it was on
    // before, its parts are shown again below.
    toggleA = toggleC = false;
    confirmMode = confirm;
    if (view) {
        ShowParts(view->togglePartsA, false);
        SetShown(view->toggleCObject.get(), toggleC);
        ShowParts(view->togglePartsB, toggleB);
        SetShown(view->extraObject.get(), false);
    }
    SetShown(detailPanelA.get(), false);
    SetShown(detailPanelB.get(), false);
    requestedState_ = 1;
}

void BattleHudWindow::SetInventory(std::vector<std::shared_ptr<OwnedItem>> items) {
    // The HUD keeps no copy of the items, so without a command window the list is dropped.
    if (commandWindow)
        commandWindow->inventory = std::move(items);
}

void BattleHudWindow::BeginCommandInput(BattleUnit* unit, const UnitList& argument, std::int32_t option) {
    // A member's input handed over while the previous one is still open (the next member was ready at the
    // moment the last one's order went): the next frame closes the old input and opens the new one.
    restartInput_ = states_.CurrentKey() == 2;
    // The unit, argument and option are only stored here; EnterCommandInput reads them when
    // UpdateFrame applies the request.
    actingUnit = unit;
    commandArgument = argument;
    commandOption = option;
    requestedState_ = 2;
}

void BattleHudWindow::CancelCommandInput() {
    if (CurrentState() != 2)
        return;
    // The request is cleared together with the state; left at 2, it would make the next
    // UpdateFrame open the input again.
    requestedState_ = 0;
    states_.ChangeState(0);
    actingUnit = nullptr;
}

void BattleHudWindow::OnCommandsChosen(const ActionList& actions) {
    // Back to idle first: the owner may hand over the next member's input from inside the callback.
    requestedState_ = 0;
    // A copy is called because the receiver may install a new callback while this one runs, as the
    // controller's Open does through SetSubmitCallback.
    if (SubmitCallback submit = submitCallback)
        submit(actions);
}

void BattleHudWindow::UpdateFrame() {
    if (!setUp_)
        return;
    // The current state runs before the request is looked at, so a request made during this update
    // takes effect in the same frame.
    states_.Update();
    if (restartInput_) {
        restartInput_ = false;
        // Example: member X's order goes and member Y is handed over while state 2 is still
        // current. Current and requested key are then both 2, and the comparison below would see
        // no change. Passing through state 0 closes X's input, Y is put back after the exit
        // cleared actingUnit, and 0 against 2 then opens the input for Y. If another state was
        // requested meanwhile, only the normal change below runs.
        if (states_.CurrentKey() == 2 && requestedState_ == 2) {
            BattleUnit* const next = actingUnit;
            states_.ChangeState(0);
            actingUnit = next;
        }
    }
    if (states_.CurrentKey() != requestedState_)
        states_.ChangeState(requestedState_);
    // Brings the object in line with toggleC whichever code changed the flag, and touches it only
    // when the two differ.
    if (view && view->toggleCObject && view->toggleCObject->activeSelf() != toggleC)
        view->toggleCObject->SetActive(toggleC);
    if (!MenuWindowHost::HasInstance())
        return;
    MenuWindowHost& host = *MenuWindowHost::Instance();
    if (!host.IsLocked() && !host.IsBusy())
        return;
    // When the menu host is locked or busy, an open popup is taken down without an answer: neither
    // ConfirmYes nor ConfirmNo runs.
    if (IsPopupOpen())
        ClosePopup();
}

// --- forwarders ----------------------------------------------------------------------------------------

void BattleHudWindow::RefreshCommandRows(const UnitList& party, const UnitList& enemyCandidates,
                                         const UnitList& enemies) {
    // This and the following forwarders do nothing without a command window, and the queries among
    // them then answer false.
    if (commandWindow)
        commandWindow->RefreshPanels(party, enemyCandidates, enemies);
}

void BattleHudWindow::SetGauge(const BattleUnit* unit, float value) {
    if (commandWindow)
        commandWindow->SetPartyGauge(unit, value);
}
void BattleHudWindow::SetGaugeB(const BattleUnit* unit, float value, bool mode) {
    if (commandWindow)
        commandWindow->SetPartyGaugeB(unit, value, mode);
}
void BattleHudWindow::ClearGaugeBModes() {
    if (commandWindow)
        commandWindow->ClearPartyGaugeModes();
}
void BattleHudWindow::SetPanelRootVisible(bool visible) {
    if (commandWindow)
        commandWindow->SetPartyPanelVisible(visible);
}
bool BattleHudWindow::IsCommandWindowInSubWindow() const {
    return commandWindow && commandWindow->IsInSubWindow();
}
bool BattleHudWindow::IsCommandWindowInInputMode() const {
    return commandWindow && commandWindow->IsInSequenceMode();
}
void BattleHudWindow::ShowDetailPanelA(bool shown) {
    SetShown(detailPanelA.get(), shown);
}
void BattleHudWindow::ShowDetailPanelB(bool shown) {
    SetShown(detailPanelB.get(), shown);
}
void BattleHudWindow::DockDetailPanelA(bool docked) {
    if (!detailPanelA)
        return;
    // Docking needs the view and its anchor; if either is missing, the panel goes under the HUD's
    // own object, the same as when undocked.
    eng::GameObject* parent = docked && view && view->detailAnchor ? view->detailAnchor.get() : gameObject();
    // The argument false keeps the panel's local placement, so it moves along with the new parent
    // instead of staying where it was on the screen.
    detailPanelA->transform()->SetParent(parent->transform(), false);
}

void BattleHudWindow::SetButtonsInteractable(bool interactable) {
    if (!view)
        return;
    for (eng::Button* button :
         {view->toggleAButton.get(), view->toggleBButton.get(), view->toggleCButton.get()})
        if (button != nullptr)
            button->set_interactable(interactable);
}

void BattleHudWindow::BindToggleBButton(std::function<void()> callback) {
    if (!view || !view->toggleBButton)
        return;
    // Removes the PressToggleB listener added during set-up, so from here on a press runs only the
    // given callback, without the reel mode check or the flip of toggleB. Call it after set-up,
    // which would otherwise add its listener next to this one.
    view->toggleBButton->onClick.RemoveAllListeners();
    view->toggleBButton->onClick.AddListener(std::move(callback));
}

void BattleHudWindow::SetToggleAButtonVisible(bool visible) {
    if (view && view->toggleAButton)
        view->toggleAButton->gameObject()->SetActive(visible);
}
void BattleHudWindow::SetExtraObjectVisible(bool visible) {
    if (view)
        SetShown(view->extraObject.get(), visible);
}
void BattleHudWindow::SetSecondExtraObjectVisible(bool visible) {
    if (view)
        SetShown(view->secondExtraObject.get(), visible);
}
void BattleHudWindow::ShowTogglePartsB() {
    if (view)
        ShowParts(view->togglePartsB, toggleB);
}

void BattleHudWindow::ShowParts(const std::vector<eng::Ref<eng::GameObject>>& partsList, bool shown) {
    for (const eng::Ref<eng::GameObject>& part : partsList)
        SetShown(part.get(), shown);
}

// --- toggles -------------------------------------------------------------------------------------------

void BattleHudWindow::SwitchPair(eng::Button* button, eng::Button* offOverlay, bool flag) {
    // The flag says whether the button can be pressed, and the overlay is shown in the opposite
    // case. When the button already matches the flag, the overlay is left as it is.
    if (button == nullptr || button->interactable() == flag)
        return;
    button->set_interactable(flag);
    if (offOverlay != nullptr)
        offOverlay->gameObject()->SetActive(!flag);
}

void BattleHudWindow::PressToggleA() {
    // In confirm mode this button asks the yes/no question instead, and toggleA stays as it was.
    if (confirmMode) {
        OpenConfirm();
        return;
    }
    const bool old = toggleA;
    toggleA = !toggleA;
    if (view) {
        // SwitchPair gets the value from before the flip: going from off to on passes false, which
        // disables the button and shows its overlay.
        SwitchPair(view->toggleAButton.get(), view->toggleAOff.get(), old);
        ShowParts(view->togglePartsA, toggleA);
    }
    Play(CommonSe::Confirm);
}

void BattleHudWindow::PressToggleB() {
    // While the reels are up, the press is refused with the cursor sound and toggleB does not
    // change.
    if (commandWindow && commandWindow->IsInReelMode()) {
        Play(CommonSe::Cursor);
        return;
    }
    const bool old = toggleB;
    toggleB = !toggleB;
    if (view) {
        SwitchPair(view->toggleBButton.get(), view->toggleBOff.get(), old);
        ShowParts(view->togglePartsB, toggleB);
    }
    Play(CommonSe::Confirm);
}

void BattleHudWindow::PressToggleC() {
    // A locked toggle can only go off: a press while locked sets false whatever the value was.
    toggleC = toggleCLocked ? false : !toggleC;
    if (view)
        SetShown(view->toggleCObject.get(), toggleC);
}

void BattleHudWindow::ApplyOptionToggle() {
    if (!view)
        return;
    // With switch 3 on, the button can be pressed only while toggleB is off; with it off, it can
    // be pressed in either case. For example, switch on and toggleB true gives flag false. Neither
    // toggleB nor its parts change here.
    SwitchPair(view->toggleBButton.get(), view->toggleBOff.get(),
               ConfigManager::Instance().GetSwitch3() ? !toggleB : true);
}

// --- the confirmation popup ----------------------------------------------------------------------------

void BattleHudWindow::HoldOutcome() {
    BattleManager& battle = BattleManager::Instance();
    // GetOutcomeJudge is called only after the check that the battle has a judge.
    if (battle.HasOutcomeJudge())
        battle.GetOutcomeJudge().SetEnabled(false);
}

void BattleHudWindow::OpenConfirm() {
    // A popup that is still there is reused and gets its texts and buttons again; after ClosePopup
    // a new one is made. Without a factory, or when it makes none, the press has no effect.
    if (!popup) {
        if (!PrefabFactory::HasInstance())
            return;
        ButtonPopup* made = PrefabFactory::Instance()->Create<ButtonPopup>();
        if (made == nullptr)
            return;
        popup = made;
    }
    popup->SetMessage("");
    popup->SetCaption(WindowText::Place(kConfirmCaptionPlace));
    eng::Ref<BattleHudWindow> self(this);
    // The buttons hold a Ref to the HUD, since the popup is a separate object and may outlive it.
    popup->SetFirstButton(WindowText::Place(kYesPlace), [self] {
        if (self)
            self->ConfirmYes();
    });
    popup->SetSecondButton(WindowText::Place(kNoPlace), [self] {
        if (self)
            self->ConfirmNo();
    });
    popup->ShowAndLock();
}

void BattleHudWindow::ConfirmYes() {
    Play(CommonSe::Confirm);
    if (!MenuWindowHost::HasInstance())
        return;
    ClosePopup();
    HoldOutcome();
}

void BattleHudWindow::ConfirmNo() {
    Play(CommonSe::Cancel);
    ClosePopup();
}

void BattleHudWindow::ClosePopup() {
    if (!popup)
        return;
    // The member is cleared before the popup is taken down, so IsPopupOpen is already false and a
    // nested ClosePopup returns at once.
    ButtonPopup* open = popup.get();
    popup = nullptr;
    open->HideAndDestroy();
}

bool BattleHudWindow::IsPopupOpen() const {
    // A popup that exists but is not shown counts as closed.
    return popup && popup->shown();
}

// --- the host's controller -----------------------------------------------------------------------------

eng::Routine BattleHudController::Load() {
    // Checks once per step until the HUD's set-up has ended; with no HUD it finishes immediately
    // instead of waiting forever.
    while (hud && !hud->IsSetUp())
        co_yield nullptr;
}

void BattleHudController::ResetWindow() {
    dualHold = false;
    // The argument false turns confirm mode off, so the A button toggles again.
    if (hud)
        hud->Open(false);
}

void BattleHudController::Open(BattleUnit* target, const UnitList& list, std::int32_t mode) {
    if (!hud)
        return;
    SetCurrentView(target);
    eng::Ref<BattleHudController> self(this);
    hud->SetSubmitCallback([self](const ActionList& actions) {
        if (!self)
            return;
        // Labels and current view are cleared before Finish, because Finish may lead straight to
        // the next member's Open, whose new labels and view must not be wiped afterwards.
        if (self->unitLabels)
            self->unitLabels->Clear();
        self->ClearCurrentView();
        self->Finish(actions);
    });
    if (unitLabels)
        unitLabels->Build();
    // The party's held items, as the member's command list, the item lists and the equipment change offer
    // them.
    hud->SetInventory(UserDataManager::Instance().GetItemsA());
    // Comes after the callback and the inventory are in place, so the input that the next frame
    // opens finds both ready.
    hud->BeginCommandInput(target, list, mode);
}

void BattleHudController::Close() {
    // A cancelled input hands over no actions and does not reach Finish. The labels and the view
    // are cleared below even when no input was open.
    if (hud)
        hud->CancelCommandInput();
    if (unitLabels)
        unitLabels->Clear();
    ClearCurrentView();
}

void BattleHudController::Tick() {
    if (hud)
        hud->UpdateFrame();
}

bool BattleHudController::IsPanelBusy() const {
    return hud && hud->IsCommandWindowInSubWindow();
}

bool BattleHudController::IsPanelInStateNineOrTen() const {
    if (!hud || !hud->commandWindow)
        return false;
    // Reads the command window's own state key, 9 or 10, not the HUD's, whose keys end at 3.
    const std::int32_t state = hud->commandWindow->CurrentState();
    return state == BattleCommandWindow::kInputSequence || state == BattleCommandWindow::kLocked;
}

void BattleHudController::SetLists(const UnitList& party, const UnitList& enemyCandidates,
                                   const UnitList& enemies) {
    if (hud)
        hud->RefreshCommandRows(party, enemyCandidates, enemies);
}

void BattleHudController::SetGaugeValue(BattleUnit* unit, float value) {
    if (hud)
        hud->SetGauge(unit, value);
}

void BattleHudController::SetGaugeValueEx(BattleUnit* unit, float value, std::int32_t n) {
    // Any nonzero n means mode on, so 1, 2 and -1 act alike.
    if (hud)
        hud->SetGaugeB(unit, value, n != 0);
}

void BattleHudController::ResetPanelEntries() {
    if (hud)
        hud->ClearGaugeBModes();
}

}  // namespace game
