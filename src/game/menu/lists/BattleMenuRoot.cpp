/*
 * Drives the battle menu through a keyed state machine: the resting states keep the command menu
 * idle and the pointer hidden, and the open state runs both for one acting unit. Initialize has to
 * run first, because it registers the states and makes the parts that the other methods use. Open
 * stores its arguments in members for the state's enter step, Tick then advances the state each
 * frame, and the command menu's result comes back through OnResult, which finishes the request and
 * returns to idle. The remaining methods mostly forward to one part and do nothing while that part
 * is missing.
 */
#include "game/menu/lists/BattleMenuRoot.h"

#include <fmt/format.h>

#include "engine/core/Component.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/effects/ScreenAnchor.h"
#include "game/menu/lists/BattleCommandMenu.h"
#include "game/menu/lists/BattleMenuSupport.h"
#include "game/menu/lists/CaptionWidgets.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/ui/managers/MenuWindowHost.h"
#include "game/ui/widgets/MenuCursor.h"

namespace game::lists {

namespace {

// Switches the component's whole game object, so everything on it and below it is shown or hidden
// too.
void SetComponentShown(const eng::Ref<eng::Component>& component, bool shown) {
    if (component)
        component->gameObject()->SetActive(shown);
}

// A maker, when set, decides alone: its result is returned even if null, with no log and no fall
// back to the prefab. A failed prefab copy is logged and also gives null, so callers test the part
// before using it.
template <class T>
T* MakePart(const std::function<T*(eng::GameObject*)>& maker, const char* key, eng::GameObject* parent) {
    if (maker)
        return maker(parent);
    T* made = CopyNamedPrefabPart<T>(BattleMenuRoot::kPrefabGroup, key, parent);
    if (made == nullptr)
        eng::Debug::LogError(fmt::format("BattleMenuRoot: the group '{}' has no prefab '{}'",
                                         BattleMenuRoot::kPrefabGroup, key));
    return made;
}

}  // namespace

void BattleMenuRoot::PlaySe(std::int32_t id) {
    PlayMenuSe(id);
}

bool BattleMenuRoot::HasBattleFlag(std::int32_t flag) {
    return BattleManager::Instance().HasBattleFlag(flag);
}

// The function captures no root and looks the window host up at each request, so it can be
// installed before a host exists. A request made while there is none does nothing.
void BattleMenuRoot::InstallCommandRequests() {
    BehaviourSeams::Current().requestCommand = [](BattleUnit& unit, BehaviourSeams::CommandHandler handler,
                                                  std::int32_t formationKind) {
        if (MenuWindowHost::HasInstance())
            MenuWindowHost::Instance()->Open(&unit, std::move(handler), formationKind);
    };
}

// --- set-up ---------------------------------------------------------------------------------------------

eng::Routine BattleMenuRoot::Initialize() {
    // The states come first, since StartRoot, Open and Close all work through them.
    BuildStateMachine();
    caption_ = MakePart(captionMaker, kCaptionKey, captionParent.get());
    if (caption_)
        caption_->Clear();
    commandMenu_ = MakePart(commandMenuMaker, kCommandMenuKey, commandMenuParent.get());
    // The display functions are set before the menu's own Initialize runs. They read markers_ at
    // each call because the strip is made only further down; until then they change nothing on
    // screen. They hold a plain pointer to this root, so the root must live as long as the menu
    // can call them.
    if (commandMenu_) {
        // The input sequence shows its codes on the marker strip and pauses the menu with the waiting flag.
        BattleCommandMenu::SequenceDisplay& display = commandMenu_->sequenceDisplay;
        display.showIcons = [this](const std::vector<std::int32_t>& codes) { SetMarkerIcons(codes); };
        display.setVisible = [this](bool shown) {
            if (markers_)
                markers_->gameObject()->SetActive(shown);
        };
        display.showMarkers = [this](std::int32_t start, std::int32_t count) { ShowMarkers(start, count); };
        display.isLocked = [this] { return locked; };
        display.setLocked = [this](bool value) { locked = value; };
        co_yield commandMenu_->Initialize();
    }
    co_yield nullptr;
    markers_ = MakePart(markerMaker, kMarkerKey, markerParent.get());
    if (markers_)
        markers_->Clear();
    // The first choice that applies wins: the parent set on the view, then the window host's
    // cursor layer, then this root's own object.
    eng::GameObject* layer = pointerParent                   ? pointerParent.get()
                             : MenuWindowHost::HasInstance() ? MenuWindowHost::Instance()->GetCursorLayer()
                                                             : gameObject();
    pointer_ = MenuCursor::Create(layer, true);
    if (pointer_)
        pointer_->gameObject()->SetActive(false);
    SetComponentShown(subPanelA, subPanelsShown);
    SetComponentShown(subPanelB, subPanelsShown);
}

void BattleMenuRoot::BuildStateMachine() {
    // Idle and started share one enter step and have no update, so a resting menu does no work in
    // states_.Update.
    states_.AddState(kIdle, [this] { EnterResting(); });
    states_.AddState(kStarted, [this] { EnterResting(); });
    states_.AddState(
        kOpen, [this] { EnterOpen(); }, [this] { UpdateOpen(); }, [this] { ExitOpen(); });
    states_.AddState(kUnused);
}

void BattleMenuRoot::StartRoot() {
    dualHold = false;
    if (caption_)
        caption_->gameObject()->SetActive(false);
    if (markers_)
        markers_->gameObject()->SetActive(false);
    // Passes the flag its own value, which brings both panels in line with it without changing it.
    SetSubPanelsVisible(subPanelsShown);
    states_.ChangeState(kStarted);
}

// --- opening and closing --------------------------------------------------------------------------------

void BattleMenuRoot::Open(BattleUnit* unit, const UnitList& candidates, std::int32_t openMode) {
    // All the members are filled before the state change, because EnterOpen takes no arguments and
    // reads them from here.
    unit_ = unit;
    candidates_ = candidates;
    openMode_ = openMode;
    SetCurrentView(unit);
    states_.ChangeState(kOpen);
}

void BattleMenuRoot::Close() {
    // Outside the open state this leaves the unit and the current view untouched.
    if (CurrentState() != kOpen)
        return;
    states_.ChangeState(kIdle);
    unit_ = nullptr;
    ClearCurrentView();
}

void BattleMenuRoot::EnterResting() {
    if (commandMenu_)
        commandMenu_->SetIdle();
    if (pointer_)
        pointer_->gameObject()->SetActive(false);
}

void BattleMenuRoot::EnterOpen() {
    if (pointer_)
        pointer_->gameObject()->SetActive(true);
    PlacePointer();
    // The battle's stock is fetched again at each opening, before the menu opens, so that opening
    // already offers the current items. Once a caller has handed over a list, this step is
    // skipped.
    if (commandMenu_ && !itemsHanded_)
        commandMenu_->SetStoredItems(BattleManager::Instance().GetCounterTable().Items());
    if (commandMenu_)
        commandMenu_->Open(
            unit_, candidates_, [this](const ActionList& actions) { OnResult(actions); }, openMode_);
}

void BattleMenuRoot::UpdateOpen() {
    // The pointer is placed while unit_ is still set; a result that arrives during the menu's tick
    // goes to OnResult, which leaves this state.
    PlacePointer();
    if (commandMenu_)
        commandMenu_->Tick();
}

// Runs on each way out of the open state, whether through Close or a result, so the command menu,
// the unit and the pointer are cleaned up in one place.
void BattleMenuRoot::ExitOpen() {
    if (commandMenu_)
        commandMenu_->Close();
    unit_ = nullptr;
    ClearCurrentView();
    if (pointer_)
        pointer_->gameObject()->SetActive(false);
}

void BattleMenuRoot::OnResult(const ActionList& actions) {
    // The orders are handed on before the state change, while the unit and the view that ExitOpen
    // clears are still set.
    Finish(actions);
    states_.ChangeState(kIdle);
}

void BattleMenuRoot::PlacePointer() {
    // The pointer stands over the top of the acting unit's sprite as the cameras show it; while the battle
    // has no cameras it follows the unit's object.
    if (pointer_ == nullptr)
        return;
    eng::GameObject* object = UnitViewObject(unit_);
    if (object == nullptr)
        return;
    // A true result means the position is already set for this frame, so a follow begun on an
    // earlier frame without cameras has to end or it would compete with it.
    if (ScreenAnchor::PlacePointer(pointer_->transform(), object))
        pointer_->StopFollow();
    else
        pointer_->Follow(object);
}

// --- the frame ------------------------------------------------------------------------------------------

bool BattleMenuRoot::IsFastForwardInput() const {
    if (subPanelsShown || HasBattleFlag(kNoExtraInputFlag) || !BattleManager::Instance().IsFastForwardOn())
        return false;
    return IsHeld(kFastForwardB) && IsHeld(kFastForwardA);
}

// The order of the checks sets the priority: hiding, then the wait, then the open state, then the
// sub-panels. The hide input is read even during a wait, but a wait can't be released while the
// menu is hidden.
void BattleMenuRoot::Tick() {
    if (IsPressed(kHideAction))
        paused = !paused;
    if (!paused && locked && IsPressed(kReleaseAction)) {
        // Returning here uses up the frame, so the press that ends the wait doesn't also reach the
        // command menu.
        locked = false;
        return;
    }
    // Being forced to show clears the hidden flag each frame, so a hide press made above has no
    // effect.
    if (pauseDisabled)
        paused = false;
    else if (paused)
        return;
    if (locked)
        return;
    states_.Update();
    // Under any other battle rule dualHold keeps the value it had. It is refreshed before the
    // sub-panel check below, so holding both keys blocks the toggle in the same frame.
    if (BattleMenuRules::Current().battleRule() == 0)
        dualHold = IsFastForwardInput();
    // The flag stops only the sub-panel input; the state has already been updated for this frame.
    if (HasBattleFlag(kNoExtraInputFlag))
        return;
    if (IsPressed(kSubPanelAction)) {
        const bool special = commandMenu_ && commandMenu_->IsInSpecialWindow();
        if (!special && toggleAllowed && !dualHold) {
            SetSubPanelsVisible(!subPanelsShown);
            PlaySe(kToggleSe);
        }
    }
}

// --- forwarders -----------------------------------------------------------------------------------------

void BattleMenuRoot::SetSubPanelsVisible(bool shown) {
    // The flag also feeds IsFastForwardInput: with the panels shown, holding both keys no longer
    // counts.
    subPanelsShown = shown;
    SetComponentShown(subPanelA, shown);
    SetComponentShown(subPanelB, shown);
}

// ShowMessage passes its special flag as leftAligned.
void BattleMenuRoot::SetCaption(const std::string& text, bool leftAligned) {
    if (caption_)
        caption_->SetText(text, leftAligned);
}

void BattleMenuRoot::ShowMarkers(std::int32_t start, std::int32_t count) {
    if (markers_)
        markers_->ShowRange(start, count);
}

void BattleMenuRoot::SetExtraPartVisible(bool shown) {
    if (extraPart)
        extraPart->SetActive(shown);
}

void BattleMenuRoot::RefreshUnits(const UnitList& partyUnits, const UnitList& enemyUnits,
                                  const UnitList& allUnits) {
    // candidates_ stays as Open stored it; only the command menu gets the new lists.
    if (commandMenu_)
        commandMenu_->RefreshUnits(partyUnits, enemyUnits, allUnits);
}

void BattleMenuRoot::SetStoredItems(ItemList items) {
    // Nothing in this class resets the flag, and an empty list counts as handed too, so later
    // openings stop taking the battle's stock.
    itemsHanded_ = true;
    if (commandMenu_)
        commandMenu_->SetStoredItems(std::move(items));
}

void BattleMenuRoot::SetSubCaption(const std::string& text) {
    if (caption_)
        caption_->ShowText(text);
}

void BattleMenuRoot::SetSubCaptionVisible(bool shown) {
    if (caption_)
        caption_->SetContainerVisible(shown);
}

void BattleMenuRoot::SetMarkerIcons(const std::vector<std::int32_t>& numbers) {
    if (markers_)
        markers_->SetIcons(numbers);
}

void BattleMenuRoot::SetAfterEquipCallback(std::function<void()> callback) {
    // The root keeps no copy, so the callback must be set after Initialize has made the command
    // menu.
    if (commandMenu_)
        commandMenu_->SetAfterEquipCallback(std::move(callback));
}

void BattleMenuRoot::TickStatusPanel(BattleUnit* unit, float value) {
    if (commandMenu_)
        commandMenu_->TickStatusPanel(unit, value);
}

void BattleMenuRoot::TickStatusPanelRow(BattleUnit* unit, float value, std::int32_t index) {
    // Only zero or non-zero matters here: an index of 0 passes false, while 1 and 3 both pass
    // true.
    if (commandMenu_)
        commandMenu_->TickStatusPanelRow(unit, value, index != 0);
}

bool BattleMenuRoot::IsInSubSelection() const {
    return commandMenu_ && commandMenu_->IsInSubSelection();
}

bool BattleMenuRoot::IsInSpecialInput() const {
    return commandMenu_ && commandMenu_->IsInSpecialInput();
}

void BattleMenuRoot::SetStatusFrameVisible(bool shown) {
    if (commandMenu_)
        commandMenu_->SetStatusFrameVisible(shown);
}

void BattleMenuRoot::ClearStatusPanel() {
    if (commandMenu_)
        commandMenu_->ClearStatusPanel();
}

void BattleMenuRoot::SetCommandRootActive(bool active) {
    // Acts on the parent object, so the command menu's own active flag and the current state stay
    // as they are.
    if (commandMenuParent)
        commandMenuParent->SetActive(active);
}

void BattleMenuRoot::SetMessageLineActive(bool active) {
    // Hides or shows the whole caption, sub-caption included, whereas SetSubCaptionVisible
    // switches only the container of the second text.
    if (caption_)
        caption_->gameObject()->SetActive(active);
}

}  // namespace game::lists
