#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "game/core/StateMachine.h"
#include "game/field/map/FieldMapBuilder.h"
#include "game/field/messages/IFieldMessageTarget.h"
#include "game/field/view/DeferredCommandSlot.h"
#include "game/field/view/FieldInputRelay.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldNotice.h"
#include "game/field/view/FieldRenderEffects.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/MapGraphicsInputListener.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/tasks/ITask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/debug/IDebugFieldView.h"
#include "game/ui/debug/IDebugMenuHook.h"

namespace game {

class FieldEventHost;
class InputAction;
class ButtonPopup;
class TouchMoveController;
namespace managers {
class TouchPointer;
}

// The root component of the field scene, the scene in which the player walks a tile map. The main scene
// set calls its three handlers with the main state (0 to 16) when a state is entered, updated once a frame
// and left; the controller decides nothing about maps or movement itself: it creates and owns the field map
// controller, takes the map builder from the map loader, and sequences them. Main state 3 is the field
// proper, run by the field states (walking, waiting for the player to stop, arrival, return, waiting for the
// map controller's sequence); main state 5 runs the overlay states.
//
// Its owner is the main scene's root (FieldSceneOwner), which runs the task graphs the controller builds.
// While its map controller exists it is the developer overlay's hook object and field-view object
// (FieldSceneDebugTarget.cpp): the debug pages' numbers, view queries and field messages reach the field
// through it.
// Main thread only.
class FieldSceneController : public SceneRootBase,
                             public MainSceneSetRoot,
                             public IDebugMenuHook,
                             public IDebugFieldView,
                             public IFieldMessageTarget {
public:
    // The keys of the parameter set a main state is entered with.
    static constexpr const char* kOpenFlagKey = "fieldOpen";
    static constexpr const char* kArrivalKey = "fieldArrival";
    static constexpr const char* kReturnKey = "fieldReturn";
    static constexpr const char* kPlainKey = "fieldPlain";
    static constexpr const char* kOverlayDataKey = "fieldOverlay";
    // The game constant holding the music of the overlay (0 or less: none).
    static constexpr const char* kFieldMusicConstant = "FieldMenuMusic";
    static constexpr std::int32_t kDefaultArrivalEventId = 1251;

    enum FieldState : std::int32_t {
        kIdle = 0,
        kArrival = 1,
        kReturn = 2,
        kWalking = 3,
        kWaitForStop = 4,
        kWaitForCamera = 5,
    };
    enum OverlayState : std::int32_t { kOverlayOpening = 0, kOverlayOpen = 1, kOverlayClosing = 2 };

    FieldSceneController();

    static std::shared_ptr<ParameterSet> MakeParams(bool flag);
    static std::shared_ptr<ParameterSet> MakeArrivalParams(std::int32_t arrival, std::int32_t plain);
    static std::shared_ptr<ParameterSet> MakeReturnParams();

    // --- life cycle ---
    // Gives the controller its owner (the main scene's root); null: none.
    void SetOwner(FieldSceneOwner* owner, eng::Component* ownerComponent);
    FieldSceneOwner* GetSceneOwner() const;
    // Once, when the owner initialises its newly loaded scene roots: the capture callback, the builder, the
    // effect director, the start-up tasks and the two state machines.
    void Initialize();
    // After a save is restored (the save manager's hook while the scene runs): the saved location's map
    // becomes the map controller's request and the host's map change; music channel 0 stops. A location the
    // tables lack is one error line and changes nothing.
    void LoadSavedMap();
    // Whether the start-up tasks Initialize queued have all ended.
    bool IsSetUp() const { return setUpDone_; }
    // The first start-up task: creates the field map controller and its view objects; always true.
    bool SetUpMapView();
    void Release();
    void OnDestroy() override { Release(); }

    // --- the main scene states ---
    void OnStateEnter(int state) override { OnSceneStateEnter(state); }
    void OnStateUpdate(int state) override { OnSceneStateUpdate(state); }
    void OnStateExit(int state) override { OnSceneStateExit(state); }
    void OnSceneStateEnter(int state);
    void OnSceneStateUpdate(int state);
    void OnSceneStateExit(int state);
    // False: disables every renderer, animator and camera of the scene, remembering each one's own flag;
    // true: gives each remembered component that still exists its flag back.
    void SetSceneVisible(bool visible);

    // --- queries and small operations ---
    bool IsSceneState(int state) const;
    // Sets the object group registry's mask to the main state's category mask, telling the members. A state
    // outside 0 to 16 is an IndexOutOfRangeException.
    void BroadcastSceneState(int state);
    void BroadcastCurrentSceneState();
    void StoreLocation();
    // The return event: the script name of the event record (none for a missing record) and its value.
    void SetReturnEvent(std::int32_t eventId, std::int32_t value);
    bool ClearReturnEvent();
    // Runs the action once the player has stopped (field state 4).
    void QueueAfterStop(std::function<void()> action);
    bool EnterWalkingStep();
    bool IsWalking() const;
    static bool IsStationaryMusicSet();
    // Saves the game to the save manager's current slot and answers the result (1 saved, -1 or 500 not,
    // each logged with the slot; 0 when there is no current slot, also logged).
    static int SaveToCurrentSlot();
    // Makes the predicate's answer about the builder in use the alternate-builder flag (when it says yes).
    void OfferBuilder(const std::function<bool(const FieldMapBuilder&)>& predicate);
    // Exchanges in the next builder (the map moves with it); true, as a task step.
    bool ExchangeBuilder();
    void RestorePreviousBuilder();
    static bool IsSceneRootActive(const eng::GameObject* root);
    // Flag 2 hides the object; flag 1 switches the field's layer cameras off.
    static void SetRootActive(eng::GameObject* root, std::int32_t flags);
    void ShowRoot();
    void NotifyActiveObjectsA();
    void NotifyActiveObjectsB();
    bool RequestOwnScene();
    bool CloseFocusGuide();
    bool ApplyPendingHandOver();
    // When the field is operable and the player is not held by an event, tells the field host whether the
    // view is not tilted (true); false otherwise, leaving the host's flag as it was.
    bool UpdateHostFlag();
    // The map controller's step-ended callback: with abort the parked request is dropped (false); otherwise
    // it runs and the answer is the opposite of its answer (true when nothing was parked).
    bool StepEnded(bool abort);
    // A menu (main state 5) request: waits in the pending slot while the player is mid-step, else runs once
    // the player has stopped.
    void QueueSceneState5();
    void OpenSceneState6(std::int32_t value, bool flag);
    void OpenSceneState16();
    // The overlay's end, which the UI layer asks for.
    void CloseOverlay();

    // --- the developer overlay's target (FieldSceneDebugTarget.cpp) ---
    // Each number operation acts only while the field is operable (one log line otherwise), and a failure
    // of the field's operation is one error line. One number: the party placed at that object of the map;
    // two: the map change to object `second` of map `first`; three: the encounter battle of formation
    // `first` on background `second` with transition `third` (the battle takes the overlay's log itself).
    void RunNumber(std::int32_t objectId) override;
    void RunNumbers(std::int32_t mapId, std::int32_t objectId) override;
    void RunLogNumbers(eng::Component* logView, std::int32_t formationId, std::int32_t background,
                       std::int32_t transitionId) override;
    MainSceneOwner* GetMainRoot() override;
    // The map controller's view mode (first: animate, second: its speed, blend: its duration).
    void SwitchViewMode(std::int32_t mode, std::int32_t first, std::int32_t second, float blend) override;
    void SetBlend(float value) override;
    // The field has no named view flags: nothing changes.
    void SetFlag(std::int32_t flag, bool on) override;
    // Kind 2: the flat view's map layer of that group and side; the field has no layer objects of the other
    // kinds, so they answer false.
    bool LayerState(std::int32_t group, std::int32_t side, std::int32_t kind) override;
    // The field scene has no message receivers of its own: both are none.
    std::array<IFieldMessageReceiver*, 2> GetMessageReceivers() override { return {nullptr, nullptr}; }

    // --- the walking driver ---
    // The input action slots: check, overlay, scene state 6, map overview, panel operation A, panel
    // operation B, map action.
    static constexpr int kActionSlots = 7;
    using InputTable = std::array<std::int32_t, kActionSlots>;
    // The three input tables: per slot the action's position (1 to 15) in the action list, 0 for none.
    static const std::array<InputTable, 3>& InputTables();
    // Takes table 0, 1 or 2 into the slots; another number is an ArgumentOutOfRangeException.
    void SelectInputTable(std::int32_t table);
    // Table 2 where the current map's area uses the special layout, else the source's table.
    void SelectInputTableFor(std::int32_t sourceTable);
    // The slot's action, or none.
    const InputAction* GetSlotAction(int slot) const;
    // Main state 3, the map controller (when there is one) accepting control and the field host not busy.
    bool IsOperable() const;
    // The requests the player's input makes: each does nothing unless operable, parks its action while the
    // player's actor moves (a newer request replaces the parked one) and runs it at once otherwise.
    void RequestSceneState5();
    void RequestSceneState6(bool flag);
    void RequestMapOverview();
    void RequestSceneState16();
    void RequestMapAction();
    void RequestFieldEvent();
    // The overlay (main state 5), entered once the player stands.
    void OpenSceneState5();
    // Scene state 6 with the flag (only in main state 3 unless the flag is set), with the open sound when
    // asked.
    void OpenSceneState6(bool flag, bool playSound);
    // Captures the whole map for the overview and enters main state 7.
    void OpenMapOverview();
    void OpenMapAction();
    void RunFieldEvent();

    // How the map overview captures a map of the size (tiles) at the screen's aspect under layer camera 12
    // of the orthographic size: the scale, the rendering's size and the map's rectangle in it.
    struct OverviewCapture {
        float scale = 0.0f;
        std::int32_t width = 0;
        std::int32_t height = 0;
        eng::Rect rect;
    };
    // The quit question: input off and the popup shown; yes quits the application, no goes back to walking.
    void RequestQuit();
    // False (nothing shown) while the question shows already or no popup can be made.
    bool ShowQuitPopup();
    void ConfirmQuit();
    void CancelQuit();
    ButtonPopup* GetQuitPopup() const { return quitPopup_.get(); }

    static OverviewCapture ComputeOverviewCapture(std::int32_t tilesWide, std::int32_t tilesHigh,
                                                  float aspect, float orthographicSize);

    // --- what the tests and the owner read ---
    FieldMapController* GetMapController() const { return fieldCamera_.get(); }
    const std::shared_ptr<FieldMapBuilder>& GetMapBuilder() const { return mapBuilder_; }
    std::int32_t GetFieldState() const { return fieldStates_ != nullptr ? fieldStates_->CurrentKey() : 0; }
    std::int32_t GetOverlayState() const {
        return overlayStates_ != nullptr ? overlayStates_->CurrentKey() : 0;
    }
    bool IsPlainArrival() const { return plainArrival_; }
    const std::optional<std::string>& GetReturnEventName() const { return returnEventName_; }
    bool IsAlternateBuilderActive() const { return alternateBuilderActive_; }
    const std::shared_ptr<FieldMapBuilder>& GetNextBuilder() const { return nextBuilder_; }
    const std::shared_ptr<FieldMapBuilder>& GetPreviousBuilder() const { return previousBuilder_; }
    void SetNextBuilder(std::shared_ptr<FieldMapBuilder> builder) { nextBuilder_ = std::move(builder); }
    const FieldNotice* GetBanner() const { return locationBanner_.get(); }
    DeferredCommandSlot* GetPendingRequest() const { return pendingRequest_.get(); }
    bool HasAfterStopAction() const { return static_cast<bool>(afterStopAction_); }
    // The field's touch movement, made with the map view on a child of the scene; null before and after.
    TouchMoveController* GetTouchMove() const { return touchMove_.get(); }

    // --- scene-configured parts ---
    eng::Ref<FieldInputRelay> fieldInput;
    eng::Ref<eng::Transform> viewRoot;
    eng::Ref<eng::Transform> builderSetting;
    // Optional: the on-screen pointer the field's touch movement drives.
    eng::Ref<managers::TouchPointer> touchPointer;
    // Optional: the field screen's two button guides, handed to the map controller when it is made (each a
    // behaviour implementing IFieldKeyGuide).
    eng::Ref<eng::MonoBehaviour> keyGuide;
    eng::Ref<eng::MonoBehaviour> mapKeyGuide;
    std::int32_t arrivalEventId = kDefaultArrivalEventId;

protected:
    // The field map controller SetUpMapView makes.
    virtual std::unique_ptr<FieldMapController> CreateMapController();

    // --- the controller's routines (each a task of the owner's runner) ---
    virtual eng::Routine SetUpRoutine();
    virtual eng::Routine EffectRoutine();
    // Sets up one listed sprite effect from its value pair.
    virtual void ApplySpriteEffect(std::pair<std::int32_t, std::int32_t> values);
    // The map load's fades (the cross-fade to transparent, and to black before a map change); both end at
    // once, leaving the fader alone, while the field event host skips fades.
    // The fade-in; with the gate, the shared timed gate is reset first and entered (preset 2) once the field
    // shows while the host is not busy.
    eng::Routine FadeRoutine(float seconds, bool useGate);
    static constexpr std::int32_t kFadeGatePreset = 2;
    // The reveal of the field a won (or carried-on) battle comes back to, as long as the battle's fade-out.
    static constexpr float kBattleRevealSeconds = 0.5f;
    eng::Routine ColorFadeRoutine(float seconds);
    bool AreFadesSkipped() const;
    eng::Routine ArrivalFadeRoutine();
    // The pending event (one a script left for the battle's end, as the solo battle's return event) run to
    // its end; nothing when none waits.
    eng::Routine PendingReturnEventRoutine();
    eng::Routine LoadingStepRoutineA();
    eng::Routine LoadingStepRoutineB();
    eng::Routine LoadingStepRoutineC();
    // The owner is asked for this scene; the routine ends a frame later.
    eng::Routine RequestNextSceneRoutine();
    static eng::Routine FaderWaitRoutine();

private:
    // Fills the overlay's hook and field-view slots with this scene, and empties those that still hold it.
    void RegisterDebugTargets();
    // The field's effect director on a child of the scene (its effects' parent), set up and its effect
    // prefabs requested; none when one exists already.
    void CreateEffectDirector();
    void ReleaseDebugTargets();
    // Whether a number operation may act now (logged when not).
    bool CanRunDebugNumbers(const char* operation) const;
    void SetInput(bool enabled);
    // One line: the entered map, the player's tile and facing, the leader slot and the music on channel 0.
    static void LogFieldStage(const FieldMapController& camera);
    // The event manager's pending event becomes the request's arrival script (cleared first).
    static void SetPendingArrival(const MapLoadRequest& request);
    void StartLoading();
    bool FinishLoading();
    void EnterField();
    // Back from a battle lost without the defeat-return flag: the field stands idle with its input off and
    // the continue screen opens (the newest save, or the title); without a loaded continue screen, one
    // warning and the title.
    void EnterGameOver();
    // Back from a battle the party carries on from: the screen the battle's end covered fades back in.
    void RevealAfterBattle();
    void StartArrival();
    void StartReturn();
    void EnterWalking();
    void UpdateWalking();
    // The area id scene states 6 and 7 open with: the current map's linked id when its linked value is not 0.
    std::int32_t CurrentAreaId() const;
    // Parks the action while the player's actor moves, else runs it.
    void DeferOrRun(std::unique_ptr<DeferredFieldCommand> command);
    bool IsSlotPressed(int slot) const;
    void EnterWaitForStop();
    void UpdateWaitForStop();
    void UpdateWaitForCamera();
    void EnterOverlay();
    bool OpenOverlay();
    void UpdateOverlayClosing();
    // The common step of main states 4, 8, 11 and 12.
    void CommonStep();
    void QueueOnOwner(TaskPtr task);
    TaskPtr FocusWait(std::int32_t mode) const;
    // A controller step without a fixed place: true at once.
    static TaskPtr ControllerStep(std::function<bool()> step);
    std::shared_ptr<ParameterSet> OwnerParameters() const;
    void CollectSuspended(eng::GameObject* object);

    std::unique_ptr<FieldRenderEffects> renderEffects_;
    // The field display's listener on the input relay (dropped from it when the scene goes).
    std::unique_ptr<MapGraphicsInputListener> hudListener_;
    std::unique_ptr<FieldMapController> fieldCamera_;
    std::shared_ptr<FieldMapBuilder> mapBuilder_;
    std::unique_ptr<StateMachine<std::int32_t>> fieldStates_;
    std::unique_ptr<StateMachine<std::int32_t>> overlayStates_;
    std::unique_ptr<FieldNotice> locationBanner_;
    std::optional<std::string> returnEventName_;
    std::int32_t returnEventValue_ = 0;
    std::unique_ptr<DeferredCommandSlot> pendingRequest_;
    FieldEventHost* host_ = nullptr;
    std::function<void()> afterStopAction_;
    bool alternateBuilderActive_ = false;
    std::shared_ptr<FieldMapBuilder> previousBuilder_;
    std::shared_ptr<FieldMapBuilder> nextBuilder_;
    std::unique_ptr<std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>> savedRenderers_;
    std::unique_ptr<std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>> savedBehavioursA_;
    std::unique_ptr<std::vector<std::pair<eng::Ref<eng::Behaviour>, bool>>> savedBehavioursB_;
    bool plainArrival_ = false;
    InputTable slots_ = InputTables()[0];
    eng::Ref<ButtonPopup> quitPopup_;
    eng::Ref<TouchMoveController> touchMove_;

    FieldSceneOwner* owner_ = nullptr;
    eng::Ref<eng::Component> ownerComponent_;
    bool released_ = false;
    bool setUpDone_ = false;
};

}  // namespace game
