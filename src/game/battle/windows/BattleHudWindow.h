#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"
#include "game/ui/managers/BattleMenuController.h"

namespace eng {
class Button;
class GameObject;
}  // namespace eng

namespace game {

class BattleAction;
class BattleCommandWindow;
class BattleUnit;
class ButtonPopup;
class MenuCursor;
class OwnedItem;
class UnitInfoLabelLayer;

// The HUD's view parts: the three toggle buttons (A and B with their off overlays), the parts each toggle
// shows, the anchor the detail panel A docks under, and the unit marker.
class BattleHudView : public eng::MonoBehaviour {
public:
    eng::Ref<eng::GameObject> detailAnchor;
    eng::Ref<eng::Button> toggleBButton;
    eng::Ref<eng::Button> toggleBOff;
    eng::Ref<eng::Button> toggleCButton;
    eng::Ref<eng::Button> toggleAButton;
    eng::Ref<eng::Button> toggleAOff;
    std::vector<eng::Ref<eng::GameObject>> togglePartsA;
    eng::Ref<eng::GameObject> toggleCObject;
    std::vector<eng::Ref<eng::GameObject>> togglePartsB;
    eng::Ref<eng::GameObject> extraObject;
    eng::Ref<eng::GameObject> secondExtraObject;
    // The command window's confirm button and its two scope buttons.
    eng::Ref<eng::Button> confirmButton;
    eng::Ref<eng::Button> scopeButtonA;
    eng::Ref<eng::Button> scopeButtonB;

    // The parts of a plain instance under the root, the view component on the root.
    static BattleHudView* Build(eng::GameObject* root);

    std::string TypeName() const override { return "BattleHudView"; }
};

// The root of the button-driven battle menu. When a party member is to give its order, BeginCommandInput puts
// the marker over the unit and opens the command window for it (state 2); the actions the command window
// returns go to the submit callback and the HUD goes back to idle (state 0). It keeps three option toggles
// (A, B and C; B is refused while the command window shows its reels, C stays off while locked) and a
// confirmation popup whose yes holds the battle's outcome judge (the judge is disabled). States: 0 and 1
// idle, 2 command input, 3 nothing. Main thread only.
class BattleHudWindow : public eng::MonoBehaviour {
public:
    using ActionList = std::vector<std::shared_ptr<BattleAction>>;
    using UnitList = std::vector<BattleUnit*>;
    using SubmitCallback = std::function<void(const ActionList& actions)>;

    static constexpr const char* kPrefabGroup = "ui_battle";
    static constexpr const char* kCommandWindowKey = "BattleCommandWindow";
    // The confirmation popup's caption and answers.
    static constexpr std::int32_t kConfirmCaptionPlace = 507;
    static constexpr std::int32_t kYesPlace = 177;
    static constexpr std::int32_t kNoPlace = 178;

    bool toggleA = false;
    bool toggleB = false;
    bool toggleC = false;
    bool toggleCLocked = false;
    std::int32_t ownerValue = 0;
    eng::Ref<BattleHudView> view;
    eng::Ref<eng::GameObject> detailPanelB;
    eng::Ref<BattleCommandWindow> commandWindow;
    eng::Ref<eng::GameObject> detailPanelA;
    BattleUnit* actingUnit = nullptr;
    UnitList commandArgument;
    SubmitCallback submitCallback;
    // Kept over the acting unit while it gives its order.
    eng::Ref<eng::GameObject> unitMarker;
    // The HUD's own cursor (the second cursor prefab) under the menu host, made hidden at set-up; none
    // without a host or when the prefab is not loaded.
    eng::Ref<MenuCursor> hudCursor;
    bool unitMarkerShown = false;
    bool confirmMode = false;
    std::int32_t commandOption = -1;
    eng::Ref<ButtonPopup> popup;
    // Makes the command window under the parent; by default the asset-name table's prefab. Null: none.
    std::function<BattleCommandWindow*(eng::GameObject* parent)> commandWindowFactory;
    std::function<void(std::int32_t)> playSe;

    void Start() override;
    eng::Routine SetupRoutine();
    eng::Routine CreateCommandWindowRoutine();
    void CreateHudCursor();
    void BuildStates();
    bool IsSetUp() const { return setUp_; }

    void Open(bool confirm);
    void BeginCommandInput(BattleUnit* unit, const UnitList& argument, std::int32_t option);
    void CancelCommandInput();
    void UpdateFrame();
    BattleUnit* GetActingUnit() const { return actingUnit; }
    void SetActingUnit(BattleUnit* unit) { actingUnit = unit; }
    void SetOwnerValue(std::int32_t value) { ownerValue = value; }
    void SetSubmitCallback(SubmitCallback callback) { submitCallback = std::move(callback); }
    // The party's owned items for this battle, stored into the command window (its command list, item lists
    // and equipment change read them); nothing without a command window.
    void SetInventory(std::vector<std::shared_ptr<OwnedItem>> items);
    void OnCommandsChosen(const ActionList& actions);

    // Forwarders to the command window and its party panel. RefreshCommandRows hands it the battle's party,
    // the foes still in the fight and every foe, which its panels and target window offer.
    void RefreshCommandRows(const UnitList& party, const UnitList& enemyCandidates, const UnitList& enemies);
    void SetGauge(const BattleUnit* unit, float value);
    void SetGaugeB(const BattleUnit* unit, float value, bool mode);
    void ClearGaugeBModes();
    void SetPanelRootVisible(bool visible);
    bool IsCommandWindowInSubWindow() const;
    bool IsCommandWindowInInputMode() const;
    void ShowDetailPanelA(bool shown);
    void ShowDetailPanelB(bool shown);
    void DockDetailPanelA(bool docked);

    void SetButtonsInteractable(bool interactable);
    void BindToggleBButton(std::function<void()> callback);
    void SetToggleAButtonVisible(bool visible);
    void SetExtraObjectVisible(bool visible);
    void SetSecondExtraObjectVisible(bool visible);
    void ShowTogglePartsB();

    void PressToggleA();
    void PressToggleB();
    void PressToggleC();
    void ApplyOptionToggle();

    // Holds the battle's outcome: the running battle's judge is disabled.
    static void HoldOutcome();
    void OpenConfirm();
    void ConfirmYes();
    void ConfirmNo();
    void ClosePopup();
    bool IsPopupOpen() const;

    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    std::int32_t RequestedState() const { return requestedState_; }

    std::string TypeName() const override { return "BattleHudWindow"; }

private:
    void Play(std::int32_t id) const;
    void EnterIdle();
    void EnterCommandInput();
    void UpdateCommandInput();
    void ExitCommandInput();
    void SwitchPair(eng::Button* button, eng::Button* offOverlay, bool flag);
    void ShowParts(const std::vector<eng::Ref<eng::GameObject>>& partsList, bool shown);
    void PlaceMarker();

    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = 0;
    // Set when an input begins while the last one is still open: the next frame passes through idle.
    bool restartInput_ = false;
    bool setUp_ = false;
};

// The HUD as the battle menu host's window controller: the host's open begins the HUD's command input with
// the host's closing as its submit callback, its busy tests read the command window's states, its close
// cancels the input. The sample's battle menu scene loads it with the pointer-driven interface. While a
// member gives its order the unit labels (when the controller has a layer) stand over the units: built as the
// input begins, cleared as it ends or is cancelled. Main thread only.
class BattleHudController : public BattleMenuController {
public:
    eng::Ref<BattleHudWindow> hud;
    eng::Ref<UnitInfoLabelLayer> unitLabels;

    eng::Routine Load() override;
    void ResetWindow() override;
    void Open(BattleUnit* target, const UnitList& list, std::int32_t mode) override;
    void Close() override;
    void Tick() override;
    bool IsPanelBusy() const override;
    bool IsPanelInStateNineOrTen() const override;
    eng::RectTransform* GetRect() const override { return nullptr; }
    void SetCommandRootActive(bool) override {}
    // The host's unit lists (party, foes still in the fight, every foe) go to the command window.
    void SetLists(const UnitList& party, const UnitList& enemyCandidates, const UnitList& enemies) override;
    void SetExtraList(const std::vector<std::int32_t>&) override {}
    void SetSubPanelsActive(bool active) override { subPanelsShown = active; }
    void SetMessageLineActive(bool) override {}
    void ShowMessage(const std::string&, bool) override {}
    void SetInfoVisible(bool) override {}
    void SetInfoText(const std::string&) override {}
    void SetPanelTarget(eng::Object*) override {}
    void SetCommandRowActive(bool) override {}
    void SetGaugeValue(BattleUnit* unit, float value) override;
    void SetGaugeValueEx(BattleUnit* unit, float value, std::int32_t n) override;
    void ResetPanelEntries() override;
    void SetListActive(bool) override {}
    void SetListValues(const std::vector<std::int32_t>&) override {}
    void ShowListRange(std::int32_t, std::int32_t) override {}

    std::string TypeName() const override { return "BattleHudController"; }
};

}  // namespace game
