#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/core/MonoSingleton.h"
#include "game/state/owned/BattleTextHost.h"
#include "game/ui/managers/BattleMenuController.h"
#include "game/ui/widgets/SwitchControl.h"

namespace eng {
class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace eng

namespace game {

class BattleGuidePanel;
class IdPairRecord;
class TimeLimit;

// The battle screen's command window host: loads the window controller and its two guide panels, starts them
// in a known state, forwards the battle code's requests to the controller and mirrors the controller's paused
// and locked flags each frame (a guide panel, a raised sorting order, the held time limit paused). It can
// also hide the interface behind a button. Main thread only.
class MenuWindowHost : public MonoSingleton<MenuWindowHost>, public BattleTextHost {
public:
    using UnitList = BattleMenuController::UnitList;
    using ActionList = BattleMenuController::ActionList;
    using OrdersCallback = std::function<void(const ActionList& actions)>;

    // The asset-name group of the controller and the guide panels, and their keys in it.
    static constexpr const char* kPrefabGroup = "P8";
    static constexpr const char* kControllerKey = "1";
    static constexpr const char* kHoldPanelKey = "8";
    static constexpr const char* kPausePanelKey = "10";
    // The input actions the guide panels show beside their extra entry: the pause toggle and the unlock.
    static constexpr std::int32_t kPauseAction = 12;
    static constexpr std::int32_t kUnlockAction = 2;
    // The battle flag that hides the command root.
    static constexpr std::int32_t kNoCommandsFlag = 17;

    // Scene parts.
    eng::Ref<eng::GameObject> controllerRoot;
    eng::Ref<eng::GameObject> panelsRoot;
    eng::Ref<eng::RectTransform> screenRect;
    eng::Vector2 windowOffset{};
    eng::Ref<eng::CanvasGroup> canvasGroup;
    eng::Ref<eng::Canvas> canvas;
    SwitchControl hideButton;
    eng::Ref<eng::GameObject> buttonLayer;
    eng::Ref<eng::GameObject> cursorLayer;
    eng::Ref<eng::GameObject> unitLayer;
    std::int32_t raisedSortingOrder = 7;
    // What the end of a special battle runs once its outcome is known; none by default.
    std::function<void()> specialBattleCallback;
    // Set by callers after they changed the lists; Refresh hands them to the controller.
    bool refreshRequested = false;

    // What the host asks of the battle, which sits above it; the battle fills these when it starts. Unset:
    // no battle flag is set, the pause panel shows page 0. (An overlay over the battle is BattleOverlayHost's
    // to tell; the time limit the
    // panels pause is the timer manager's main countdown, when it was set to pause with the menu.)
    struct BattleLink {
        std::function<bool(std::int32_t flag)> hasBattleFlag;
        std::function<std::int32_t()> pauseGuidePage;
    };
    BattleLink battle;

    // Where the prefabs come from: by default the asset-name table's name for the key and the asset loader's
    // loaded object of that name. Tests give their own. Null: the group lacks it.
    struct PrefabLookup {
        std::string name;
        eng::GameObject* prefab = nullptr;
    };
    std::function<PrefabLookup(const std::string& group, const std::string& key)> prefabSource;

    // Loading and start (run by the caller). A prefab the registry lacks ends the load with an error that
    // names the group and the name; onDone then never runs.
    eng::Routine LoadController(std::function<void()> onDone);
    eng::Routine LoadPanels(std::function<void()> onDone);
    // Waits for the controller; ends with an error instead when its load failed.
    eng::Routine Setup(bool hideButtonMode);
    eng::Routine SetVisible(bool visible);

    // Lists and refresh.
    void ClearLists();
    // Only once set up; a null list becomes an empty one.
    void SetLists(const UnitList* a, const UnitList* b, const UnitList* c);
    void SetExtraList(const std::vector<std::int32_t>& d);
    void Refresh();

    // Opening and closing. Open is ignored before set-up, without a controller and while a view is open;
    // onClosed gets the orders the player gave, once.
    void Open(BattleUnit* target, OrdersCallback onClosed, std::int32_t mode);
    void OnControllerClosed(const ActionList& actions);
    void CloseMenu();

    // Queries: false or null without a controller.
    BattleUnit* GetCurrentView() const;
    bool IsDualHoldActive() const;
    bool AreSubPanelsActive() const;
    // The battle loop's fast-forward switch.
    bool IsSpeedUpOn() const { return AreSubPanelsActive(); }
    bool IsPaused() const;
    bool IsLocked() const;
    // The command panel is in one of its states 2 to 8.
    bool IsBusy() const;
    bool IsPanelInStateNineOrTen() const;
    // The interface is hidden behind the button (also the automatic battle's switch).
    bool IsOpen() const { return hidden_; }
    eng::Vector2 GetWindowOffset() const { return windowOffset; }
    bool GetAspectChanged() const { return aspectChanged_; }
    void SetAspectChanged(bool value) { aspectChanged_ = value; }

    // Forwarders: nothing without a controller.
    void SetLocked(bool value);
    void SetPauseDisabled(bool value);
    void SetSubPanelsActive(bool value);
    // Start-up's link of a restored save to the host: the save manager's restore hides the two sub-panels
    // of the host that runs (nothing while none does).
    static void InstallRestoreLink();
    void SetPanelActive(bool value);
    // The key's plain text on the message line, in the special style when the variant says so.
    void ShowMessage(const std::string& key) override;
    void ShowMessageLine(const std::string& key) { ShowMessage(key); }
    // Ready text on the message line, without the key lookup.
    void ShowMessageText(const std::string& text);
    // The caption's second line: its text and whether it shows (a line in the log when it comes up).
    void SetSecondLineText(const std::string& text) { secondLineText_ = text; }
    void SetSecondLineActive(bool value);
    const std::string& GetSecondLineText() const { return secondLineText_; }
    bool IsSecondLineActive() const { return secondLineActive_; }
    void SetInfoVisible(bool value);
    void SetInfoText(const std::string& text) override;
    void SetPanelTarget(eng::Object* target);
    void SetCommandRowActive(bool value);
    void SetGaugeValue(BattleUnit* unit, float value);
    void SetGaugeValueEx(BattleUnit* unit, float value, std::int32_t n);
    void ResetPanelEntries();
    void SetListActive(bool value);
    void SetListValues(const std::vector<std::int32_t>& values);
    void ShowListRange(std::int32_t start, std::int32_t count);
    void ShowHoldEntries(const UnitList& units);
    // The item marks: cleared, then the first-record id of each entry marked (the ability list's hint).
    void ShowMatchingItems(const std::vector<std::shared_ptr<IdPairRecord>>& entries);
    const std::vector<std::int32_t>& GetMarkedItemIds() const { return markedItemIds_; }

    // The sequence view: the direction sequence a technique is entered by, whether it shows and the entry's
    // progress against its maximum (kept as data; the view's drawing is the host prefab's).
    void SetSequence(const std::vector<std::int32_t>& sequence) { sequence_ = sequence; }
    const std::vector<std::int32_t>& GetSequence() const { return sequence_; }
    void SetSequenceViewShown(bool shown) { sequenceViewShown_ = shown; }
    bool IsSequenceViewShown() const { return sequenceViewShown_; }
    void SetSequenceProgress(std::int32_t value, std::int32_t maximum) {
        sequenceProgress_ = value;
        sequenceMaximum_ = maximum;
    }
    std::int32_t GetSequenceProgress() const { return sequenceProgress_; }
    std::int32_t GetSequenceMaximum() const { return sequenceMaximum_; }
    // The hint view: the technique entries (a query result for an input-sequence command) whose direction
    // sequences the hint shows, kept as data like the sequence view; each call replaces the earlier ones.
    void ShowSequenceHint(const std::vector<std::shared_ptr<IdPairRecord>>& entries) {
        sequenceHint_ = entries;
    }
    const std::vector<std::shared_ptr<IdPairRecord>>& GetSequenceHint() const { return sequenceHint_; }
    // Where a window puts its input pad and frames while the sequence view shows: the host has no anchor
    // object, so they go to the top level of the scene.
    eng::GameObject* GetSequenceAnchor() const { return nullptr; }

    // Hiding the interface.
    void InitHideButton();
    void SetHideButtonMode(bool on);
    void SetHidden(bool hide);

    // The panel's refresh callback: called each time Refresh hands the controller new lists.
    void SetRefreshCallback(std::function<void()> callback) { refreshCallback_ = std::move(callback); }
    void SetOnAction(std::function<void()> action) { onAction_ = std::move(action); }
    void InvokeOnAction();
    float ComputeAspect();
    void CheckAspect();
    // The shift that keeps a window centred at position inside an area centred on the origin, corrected by
    // the controller's rectangle. A window wider than the area ends with its left edge on the area's.
    eng::Vector2 ClampToArea(eng::Vector2 position, eng::Vector2 size, eng::Vector2 area) const;

    // Per frame, after Refresh.
    void Step();

    // The panel routine, started by the battle as a coroutine of the host: with 1 when a foe of the special
    // kind meets the party and at the battle's finish, with 0 at the set-up with such a foe and after a won
    // battle's rewards. It waits for the host's set-up, at most kPanelWaitFrames frames (then one error line
    // names the argument and nothing changes), and makes the argument the host's panel phase. An argument
    // other than 0 and 1 is one error line naming it and changes nothing.
    static constexpr int kPanelWaitFrames = 300;
    eng::Routine StartPanelRoutine(std::int32_t argument);
    // The argument of the last panel routine that ended; -1 before any.
    std::int32_t GetPanelPhase() const { return panelPhase_; }

    // The hosted window's notice, kept as data like the sequence view (its drawing is the host prefab's).
    // RestartView starts RestartViewRoutine as a coroutine of the host and returns at once: the routine
    // waits for the window controller (at most kPanelWaitFrames frames, and not past a failed load: then
    // one error line and nothing changes), re-initialises the window (ResetWindow), takes the message of
    // kNoticeAlias as the notice text, and then shows the auxiliary object and the notice (true) or hides
    // the notice (false).
    static constexpr const char* kNoticeAlias = "BattleMenuNotice";
    void RestartView(bool showNotice);
    eng::Routine RestartViewRoutine(bool showNotice);
    const std::string& GetNoticeText() const { return noticeText_; }
    bool IsNoticeShown() const { return noticeShown_; }
    bool IsAuxiliaryShown() const { return auxiliaryShown_; }
    // The hosted view's input byte (0 takes input, 1 does not, as the battle's scripts set it).
    void SetViewInputFlag(std::uint8_t value) { viewInputFlag_ = value; }
    std::uint8_t GetViewInputFlag() const { return viewInputFlag_; }
    // The hosted view's sub-element (shown at first).
    void SetViewElementActive(bool active) { viewElementActive_ = active; }
    bool IsViewElementActive() const { return viewElementActive_; }

    // The layer the battle windows put their unit buttons on: the scene's, else one made under the host on
    // first use.
    eng::GameObject* GetButtonLayer();
    // The layers of the key-driven menu's cursors and of its unit markers, the same way.
    eng::GameObject* GetCursorLayer();
    eng::GameObject* GetUnitLayer();

    BattleMenuController* GetController() const { return controller_.get(); }
    BattleGuidePanel* GetPausePanel() const { return pausePanel_.get(); }
    BattleGuidePanel* GetHoldPanel() const { return holdPanel_.get(); }
    bool IsReady() const { return ready_; }
    bool IsHideButtonMode() const { return hideButtonMode_; }
    std::int32_t GetBaseSortingOrder() const { return baseSortingOrder_; }
    const UnitList& GetListA() const { return listA_; }
    const UnitList& GetListB() const { return listB_; }
    const UnitList& GetListC() const { return listC_; }

    std::string TypeName() const override { return "MenuWindowHost"; }

private:
    eng::GameObject* LayerOf(eng::Ref<eng::GameObject>& layer, const char* name);
    PrefabLookup FindPrefab(const std::string& key) const;
    // Copies the prefab under the parent; null (with the error logged) when the group lacks it.
    eng::GameObject* CreateFromPrefab(const std::string& key, eng::GameObject* parent) const;
    void ShowButton(bool shown);
    // A key of the keyboard held, or a pad button the key configuration reads as pressed or held.
    static bool AnyKeyOrPadButton();
    void SetRootsActive(bool active);
    void MirrorPanel(bool flag, BattleGuidePanel* panel, bool withPage);
    std::shared_ptr<TimeLimit> HeldTimer() const;

    eng::Ref<BattleMenuController> controller_;
    eng::Ref<BattleGuidePanel> pausePanel_;
    eng::Ref<BattleGuidePanel> holdPanel_;
    UnitList listA_;
    UnitList listB_;
    UnitList listC_;
    std::vector<std::int32_t> listD_;
    std::vector<std::int32_t> markedItemIds_;
    OrdersCallback onClosed_;
    std::function<void()> onAction_;
    std::function<void()> refreshCallback_;
    bool ready_ = false;
    bool controllerLoadFailed_ = false;
    std::int32_t baseSortingOrder_ = 0;
    bool hideButtonMode_ = false;
    bool hidden_ = false;
    bool aspectChanged_ = false;
    float aspect_ = 0.0f;
    std::int32_t panelPhase_ = -1;
    std::string secondLineText_;
    bool secondLineActive_ = false;
    std::vector<std::int32_t> sequence_;
    bool sequenceViewShown_ = false;
    std::int32_t sequenceProgress_ = 0;
    std::int32_t sequenceMaximum_ = 0;
    std::vector<std::shared_ptr<IdPairRecord>> sequenceHint_;
    std::string noticeText_;
    bool noticeShown_ = false;
    bool auxiliaryShown_ = false;
    std::uint8_t viewInputFlag_ = 0;
    bool viewElementActive_ = true;
};

}  // namespace game
