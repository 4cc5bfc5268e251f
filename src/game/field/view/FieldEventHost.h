#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/system/tasks/ITask.h"
#include "game/system/timers/CountdownEventHost.h"

namespace eng {
class GameObject;
class Object;
}  // namespace eng

namespace game {

class AltitudeSequence;
class EncounterAreaSource;
class FieldEffect;
class FieldEventTrigger;
class FieldMapContext;
class FieldMoveSequencer;
class FieldMapQueries;
class FieldObjectData;
class FieldRoutineObject;
class FieldSceneOwner;
class FieldTrigger;
class IEventListener;
class InteractionGuard;
class MasterRecord;
class MoveRecordData;
class ParameterSet;

// The routine bodies the host runs as tasks: a plain rule set of the host (each host its own, no seam), which
// its constructor fills with these defaults and which a test or a later owner may replace per host. The
// defaults: the actor routine ends at once (the actor leaves its routine, the field walks again); the event
// routine fires the object's script event and waits for its end; the move sequencer is a
// MapObjectActionRunner.
struct FieldRoutines {
    // The routine trigger kind's routine over the trigger and the interacting actor (none when there is
    // no actor); ends at once, the actor leaving its routine and the field walking again.
    std::function<TaskPtr(FieldTrigger& trigger, FieldActor* actor)> actorRoutine;
    // The event of a map object for its event trigger: enters the event state, fires the object's script
    // event and waits until the event has reported its end (or was refused).
    std::function<TaskPtr(FieldEventTrigger& trigger, const FieldObjectData& data)> eventRoutine;
    // Makes the move sequencer over (scene host, map queries, map context) with a callback into the host.
    // Installed: a MapObjectActionRunner. Set to none, the host's move requests are dropped and it is never
    // move-busy.
    std::function<std::unique_ptr<FieldMoveSequencer>(FieldSceneOwner* sceneHost, FieldMapQueries* queries,
                                                      FieldMapContext* context,
                                                      std::function<void()> callback)>
        createMoveSequencer;
};

// The field's dispatcher of interactions. The step controller, the control handlers and the triggers ask it
// to start script events, map objects' interactions, map changes and scripted sequences; it turns each into
// tasks that it hands the scene host (the main scene root: its state and its queue runner, which starts each
// task at its next update and runs them side by side), keeps the trigger it started most recently until that
// trigger's task is done, and the pending map change. A trigger without a task (the layer kind, kinds the
// set-up does not know) is released as soon as it has acted, so it never holds up encounters and
// interactions. Main thread only.
class FieldEventHost : public FieldEventRunner, public CountdownEventHost {
public:
    // The scene host's states the host uses.
    static constexpr int kStateMapChange = 1;
    static constexpr int kStateWalking = 3;
    static constexpr int kStateEvent = 8;
    static constexpr int kStateSequence = 9;
    static constexpr int kStateScreen = 10;
    static constexpr int kStateObjectRoutine = 11;
    static constexpr int kStateBattleEntry = 12;
    // The state a guide command's sequence ends in (the field's whole map shown, as after a message).
    static constexpr int kStateGuideEnd = 12;
    // The message window's position codes for a point low on the screen and for one in its upper third.
    static constexpr std::int32_t kMessagePlacementLow = 1;
    static constexpr std::int32_t kMessagePlacementHigh = 3;
    // The rest sequence's text around its value.
    static constexpr const char* kRestTextPrefix = "rest_";
    static constexpr const char* kRestTextSuffix = "";

    FieldEventHost();
    ~FieldEventHost() override;

    // Takes the scene host, forgets a pending map change and registers with the event manager.
    void Init(FieldSceneOwner* sceneHost);
    FieldSceneOwner* GetSceneHost() const { return sceneHost_; }

    // The pending map change request, or null (the field scene controller takes it to load the next map).
    const std::shared_ptr<MapLoadRequest>& GetMapChangeRequest() const { return mapChangeRequest_; }
    // The request becomes the pending map change with its post-change value; the map change flag takes the
    // flag and the scene host goes to the map change state.
    void RequestMapChange(std::shared_ptr<MapLoadRequest> request, bool flag, std::int32_t value);
    void RequestMapChangeDefault(std::shared_ptr<MapLoadRequest> request);
    void ClearMapChangeRequest() { mapChangeRequest_ = nullptr; }
    bool GetMapChangeFlag() const { return mapChangeFlag_; }
    void SetMapChangeFlag(bool value) { mapChangeFlag_ = value; }
    void ClearMapChangeFlag() { mapChangeFlag_ = false; }
    bool GetSecondFlag() const { return secondFlag_; }
    void SetSecondFlag(bool value) { secondFlag_ = value; }
    void ClearSecondFlag() { secondFlag_ = false; }
    // Input is off while the host is busy.
    bool IsBusy() const { return busy_; }
    // The field is in its battle entry (state 12): a battle has started and the field is leaving for it.
    bool IsEnteringBattle() const { return GetState() == kBattleEntryState; }
    void SetBusy(bool value) { busy_ = value; }
    // Set by the walking field while the view is not tilted (the field scene controller's UpdateHostFlag).
    bool GetHostFlag() const { return hostFlag_; }
    void SetHostFlag(bool value) { hostFlag_ = value; }
    // The guide commands' guide: the guide sequence with no messages around it, from the guide's state to
    // the end mode 12 (ShowGuideSequence).
    void ShowGuide(std::int32_t guideId) { ShowGuideSequence(guideId, {}, {}, {}, kStateGuideEnd); }
    // Whether the field's fades are skipped: the map load's fade routines then end at once, leaving the
    // fader alone. Off unless a caller turns it on.
    bool AreFadesSkipped() const { return fadesSkipped_; }
    void SetFadesSkipped(bool value) { fadesSkipped_ = value; }
    // The field's main countdown was stopped by the field: the scene's callback hears it (nothing while it
    // is unset); the stops are counted.
    std::function<void()> onTimerStopped;
    void NotifyTimerStopped() {
        ++timerStopCount_;
        if (onTimerStopped)
            onTimerStopped();
    }
    std::int32_t GetTimerStopCount() const { return timerStopCount_; }
    // The four collaborators the field map controller gives it (all four are the controller); each is held
    // until Dispose and may be null.
    void SetMapQueries(FieldMapQueries* queries) { mapQueries_ = queries; }
    void SetMapContext(FieldMapContext* context) { mapContext_ = context; }
    void SetEncounterAreaSource(EncounterAreaSource* source) { encounterAreaSource_ = source; }
    void SetInteractionGuard(InteractionGuard* guard) { interactionGuard_ = guard; }
    FieldMapQueries* GetMapQueries() const { return mapQueries_; }
    FieldMapContext* GetMapContext() const { return mapContext_; }
    EncounterAreaSource* GetEncounterAreaSource() const { return encounterAreaSource_; }
    InteractionGuard* GetInteractionGuard() const { return interactionGuard_; }

    // --- triggers ---
    // FieldEventRunner: a trigger is held; the move sequencer is busy.
    bool HasCurrent() const override { return currentTrigger_ != nullptr; }
    bool IsMoveBusy() const override;
    bool EventEndedThisFrame() const override;
    // Called by an event trigger when its event has reported its end.
    void NoteEventEnded();
    FieldTrigger* GetCurrentTrigger() const { return currentTrigger_.get(); }
    // Releases the current trigger once its task is done, and the fired event triggers whose event ended.
    void UpdateCurrentTrigger();
    // A new event trigger over this host, neither fired nor kept.
    std::shared_ptr<FieldEventTrigger> CreateEventTrigger();
    // The actor's interaction: an interactive map object (a MapObjectInteraction given its view) plays the
    // player's interaction with it, which starts its trigger at its end (null here); an object with a move
    // record gets a FieldObjectEventTrigger (kept, its task run), other data a trigger of its trigger kind;
    // null when the actor is gone, has no data or nothing started.
    FieldTrigger* StartObjectInteraction(FieldActor* actor) override;
    // The map-object sequence of the kind (its trigger) for the actor, kept as the current one: its sound
    // (the object data's sound id, when above 0) plays beside its task, both handed to the scene host. An
    // empty kind is one warning line and starts nothing; so does, with an error line naming the kind, a kind
    // whose object data the actor lacks or has of another type (the map data is wrong, the field walks on).
    FieldTrigger* StartObjectSequence(FieldActor* actor, const std::string& kind, eng::GameObject* extra);
    // A pickup object's trigger (the pickup kind goes here from StartObjectSequence): an ItemPickupTrigger
    // started over the actor, its task run on the scene host, kept as the current trigger.
    FieldTrigger* StartItemPickup(FieldActor* actor, bool skipStateChange, bool flagB);
    FieldTrigger* StartTriggerThen(FieldActor* actor, const std::string& kind, eng::GameObject* extra,
                                   const std::function<FieldTrigger*(FieldTrigger*, FieldActor*)>& callback);

    // --- events ---
    // The map's script text of the name (none for an empty name: the manager's pending event) started on
    // the event manager with the listener, the party managed; a name is the manager's current event name.
    bool StartScriptEvent(const std::string& name, IEventListener* listener);
    // While the player is mid-step in the walking state (and the guard lets it), the event is parked until
    // the step ends; otherwise an event trigger fires it.
    bool StartEvent(const std::string& name, std::optional<std::int32_t> argument);
    // An event trigger fires the event; a started one is kept until its event ends.
    bool FireEvent(const std::string& name);
    // The event of the object numbered like the record's id: a new event trigger, kept as the current one,
    // runs its event routine over object data of that number whose number value (extraValue) is value.
    void StartEventById(const FieldObjectData& record, std::int32_t value);

    // --- the move sequencer (FieldEventHostMoves.cpp) ---
    // Disposes any earlier sequencer and makes a new one (routines.createMoveSequencer).
    void CreateMoveSequencer();
    FieldMoveSequencer* GetMoveSequencer() const { return moveSequencer_.get(); }
    // Each forwards to the sequencer; nothing while there is none. The walks to a point hand it a
    // callback into the host.
    void SetMoveValue(std::function<void()> value);
    void StartMove(std::int32_t mode);
    void MoveToPoint(std::int32_t value, const eng::Vector3& position, std::int32_t secondValue,
                     FieldActor* actor, AltitudeSequence* data);
    void MoveToPointSecond(std::int32_t value, const eng::Vector3& position, std::int32_t secondValue,
                           FieldActor* actor, AltitudeSequence* data);
    void MoveActor(std::int32_t number, FieldActor* actor, const eng::Vector3& position);
    void SetMoveEntry(std::int32_t key, std::int32_t value);
    void MoveByObject(const MoveRecordData& record, FieldActor* actor);
    void MoveStep(std::int32_t number, std::int32_t value, const eng::Vector3& position);
    void MoveWithObject(FieldActor* object, std::int32_t value);
    // With a name, the sequencer's sequence task of that name goes to the scene host.
    void RunMoveSequence(const std::string& name, std::int32_t value, const eng::Vector3& extra);
    // Music channel 0 is suspended at once.
    static void ResetMusicAdjust();

    // --- sequences ---
    // The message of the key in the message window, placed by the point's height on the screen (camera 00's
    // view): below the upper third the window takes position 1, else 3. It waits while the window is open
    // and, with the close flag, closes it then; one update more. Not started: the caller queues it.
    static eng::Routine MessageRoutine(std::string key, eng::Vector3 position, bool closeFlag);
    // The message position for a world point: 1 while the point's screen y (pixels, up from the bottom) is
    // below two thirds of the screen's height (integer thirds), else 3. Without the main camera the point
    // counts as low (1), with one warning line.
    static std::int32_t MessagePlacement(const eng::Vector3& position);
    // The event state, the message (closed at its end) with the substitute of the id standing in for the
    // player, then walking again.
    void ShowMessageAt(const std::string& key, const eng::Vector3& position, std::int32_t substituteId);
    // The task itself for id 0, else [substitute enter, task, substitute leave] with the actor of scene
    // object n (taken once, here) standing in for the player.
    TaskPtr WithSubstitute(TaskPtr task, std::int32_t substituteId);
    // With the substitute and the player there: the substitute takes the player's place, facing, layer and
    // motion and shows, and the player hides; one update more. Nothing when either is missing.
    static eng::Routine SubstituteEnterRoutine(FieldEventHost* host, eng::Ref<FieldActor> substitute);
    // With the substitute there: the player shows again and the substitute hides; one update more.
    static eng::Routine SubstituteLeaveRoutine(FieldEventHost* host, eng::Ref<FieldActor> substitute);
    // The two messages (each in the event state; an empty key left out), walking again, then ScreenRoutine.
    void ShowMessagesThenScreen(const std::string& first, const std::string& second,
                                const eng::Vector3& position);
    // The menu screen's state (10), then ScreenHost's screen opens; the routine waits while it shows, then
    // the field walks again (when still in the screen's state) and the routine ends an update after.
    static eng::Routine ScreenRoutine(FieldEventHost* host);
    // The guide sequence: with an opening message the event state, then the guide's state (9) after it,
    // else the guide's state at once; the guide window's steps and the UI root's waits; with a closing
    // message the event state again before it; the end mode last (3 for a map object, 12 for ShowGuide).
    void ShowGuideSequence(std::int32_t guideId, const std::string& before, const std::string& after,
                           const eng::Vector3& position, std::int32_t endMode);
    // The guide window's steps of the sequence, each an update more: the hold flag set; the guide opened
    // (no close action); waiting while the hold flag is set (the guide clears it at its end); the guide
    // closed. ClearGuideShown clears the shown flag (true).
    static eng::Routine HoldGuideRoutine();
    static eng::Routine OpenGuideRoutine(std::int32_t guideId);
    static eng::Routine WaitGuideRoutine();
    static eng::Routine CloseGuideRoutine();
    static bool ClearGuideShown();
    // --- sounds and object swaps (FieldEventHostSwap.cpp) ---
    // The sound effect of the id: none below 1 (one update); a playback that starts ends on the next
    // update; a sound whose bank is not loaded yet is loaded and played once, when the load has finished.
    // A load that fails plays nothing and ends with one error line naming the id.
    static eng::Routine PlaySoundRoutine(std::int32_t soundId);
    // Only in the walking state: hides every other registered actor whose object data has the id, enters the
    // object swap state (11) and marks the target hidden; then the first registered routine object of the id
    // plays its parts beside the sound, and the target is hidden once they have played (back to walking only
    // from state 11). Without a routine object of the id no task runs (a warning names the id).
    void SwapObject(std::int32_t objectId, FieldActor* target, std::int32_t soundId);
    // The routine object plays its parts; while it is busy the routine waits; then the target is hidden and,
    // when the state is still 11, the field walks again.
    static eng::Routine ObjectSwapRoutine(FieldEventHost* host, eng::Ref<FieldRoutineObject> visual,
                                          eng::Ref<FieldActor> target);

    // --- the countdown's end event (FieldEventHostCountdown.cpp) ---
    // CountdownEventHost: the field countdown ran out. Outside the walking state the event fires at once;
    // in it, while the player steps (and the guard lets it), the event waits for the step's end; otherwise
    // the field prepares for the event and it fires. A step that ends refused defers it further: the
    // pending flag is set and a routine fires it once the state is one of the entry's and the scene root
    // accepts an event in it.
    void StartEventWhenFree(const std::string& eventName, std::shared_ptr<TimedEntry> entry) override;
    // CountdownEventHost: the countdown was removed: a pending event never fires.
    void CancelPendingEvent() override { pendingEvent_ = false; }
    bool HasPendingEvent() const { return pendingEvent_; }
    // The step the event waited for has ended: accepted, the event fires now; refused, it goes pending.
    void OnStepEnded(bool accepted);
    // The pending event fires (the field prepared first).
    void FirePendingEvent();
    // Waits, once a frame, for an accepting state; a cleared pending flag ends it without firing.
    static eng::Routine PendingEventRoutine(FieldEventHost* host, std::shared_ptr<TimedEntry> entry,
                                            std::function<void()> fire);

    // State callbacks (each true): the event state; walking again.
    bool EnterEventState();
    bool ReturnToWalk();

    // --- battle starts (FieldEventHostBattleStart.cpp) ---
    // The main scene states of a battle's entry and of the battle itself.
    static constexpr int kBattleEntryState = 12;
    static constexpr int kBattleSceneState = 13;
    // A missing formation record is a DataNotFoundException naming the id, raised before anything changes.
    // Drops the prepared battle objects; transition 0 takes the map's default; a transition without a
    // `table55` row stops here (one error line naming it). Then the map is captured for the entry effect
    // (point-filtered unless smoothing is on; AdjustEncounterCapture adjusts the capture), the field enters
    // state 12, the entry effect plays (the music is kept when the formation has no battle music or a special
    // encounter area holds), EncounterRoutine runs with BattleParameters::Create (formation, background, 0,
    // start value) and the transition's encounter sound (its int 1), the encounter threshold is redrawn and
    // the formation is marked in the encounter pool.
    void StartEncounter(std::int32_t formationId, bool entryFlag, std::int32_t background,
                        std::int32_t transitionId, std::int32_t startValue);
    // A story battle: the first transition of the fixed name, no prepared objects dropped, the parameter
    // flag 1 and start value 0; the effect is centred on the tile (x, y) (CentreEncounterTransition), which
    // sets the screen flag that the encounter routine clears. False (one error line) when no transition has
    // the fixed name: nothing starts.
    bool StartEncounterAt(std::int32_t formationId, std::int32_t tileX, std::int32_t tileY,
                          std::int32_t background);
    // The tile the last fixed battle centres its effect on.
    std::pair<std::int32_t, std::int32_t> GetFixedBattleValues() const { return fixedBattleValues_; }
    // The capture's adjustment for the transition: the zoom entry captures the source layers at the
    // factor's scale; other transitions change nothing.
    static void AdjustEncounterCapture(const MasterRecord* transition, float factor, std::int32_t source,
                                       std::int32_t& target, float& value);
    // The new transition effect's centre: the tile's screen point through camera 01, as offsets from the
    // screen's centre in screen sizes (-0.5 to 0.5); then the screen flag goes on.
    void CentreEncounterTransition(FieldEffect& effect) const;
    // The encounter's sound plays beside it; once the transition is ready the field enters the battle state
    // (13) with the parameters; once the effect player is idle, a fixed battle's screen flag goes off.
    static eng::Routine EncounterRoutine(FieldEventHost* host, std::shared_ptr<ParameterSet> parameters,
                                         std::int32_t soundId);

    // The replaceable routine bodies (FieldRoutines: their defaults, or a test's).
    FieldRoutines routines;

    // Drops what it holds.
    void Dispose();

private:
    void ChangeState(int state);
    int GetState() const;
    void RunTask(TaskPtr task);
    void InstallLeastRoutines();
    bool BeginBattle(std::int32_t formationId, const MasterRecord& transition, bool entryFlag,
                     std::int32_t background, std::int32_t parameterFlag, std::int32_t startValue);
    std::pair<std::int32_t, std::int32_t> fixedBattleValues_{0, 0};

    FieldSceneOwner* sceneHost_ = nullptr;
    std::shared_ptr<MapLoadRequest> mapChangeRequest_;
    std::int32_t postChangeValue_ = 0;
    bool mapChangeFlag_ = false;
    bool secondFlag_ = false;
    bool busy_ = false;
    bool hostFlag_ = false;
    std::int32_t timerStopCount_ = 0;
    bool fadesSkipped_ = false;
    FieldMapQueries* mapQueries_ = nullptr;
    FieldMapContext* mapContext_ = nullptr;
    EncounterAreaSource* encounterAreaSource_ = nullptr;
    InteractionGuard* interactionGuard_ = nullptr;
    std::shared_ptr<FieldTrigger> currentTrigger_;
    // The event triggers FireEvent started: the event manager holds each as its running event's listener,
    // so each is kept until its event has ended (dropped by UpdateCurrentTrigger and Dispose).
    std::vector<std::shared_ptr<FieldEventTrigger>> firedTriggers_;
    std::unique_ptr<FieldMoveSequencer> moveSequencer_;
    void DisposeMoveSequencer();
    // The frame in which an event trigger last heard its event's end; -1 for none.
    std::int64_t eventEndFrame_ = -1;
    // A countdown's end event waits for an accepting state (cleared when it fires or is cancelled).
    bool pendingEvent_ = false;
    std::function<void()> pendingFire_;
    std::string countdownEventName_;
    std::shared_ptr<TimedEntry> countdownEntry_;
};

}  // namespace game
