#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/system/tasks/ITask.h"

namespace eng {
class GameObject;
class Transform;
}  // namespace eng

namespace game {

class AltitudeSequence;
class FieldActor;
class IPreparable;

// The object data of a map object as the action routines read it: its object id, its two event ids
// (positive when the object has that event) and its condition value (0 for an unconditional event), all
// from the map object's record.
using MapActionEventData = FieldObjectData;

// An entry of an action's object list.
struct MapActionObjectEntry {
    float delay = 0.0f;
    eng::Ref<eng::GameObject> object;
    std::int32_t kind = 0;
};

// A group object a group move finds at its target: started before the move, ended after it.
class MapActionGroupObject {
public:
    virtual ~MapActionGroupObject() = default;
    virtual void StartGroupMove() = 0;
    virtual void EndGroupMove() = 0;
};

// The owner of a mover, door or warp action: its two actors (either may be null or destroyed), its object
// list and the map object linked to it.
class MapActionHost {
public:
    virtual ~MapActionHost() = default;
    virtual FieldActor* GetSourceActor() = 0;
    virtual FieldActor* GetTargetActor() = 0;
    virtual void OnActionDone(bool done) = 0;
    // The entry at the index, or null.
    virtual const MapActionObjectEntry* GetObjectEntry(std::int32_t index) = 0;
    // The game object of the linked map object (its actor may hold MapActionEventData), or null.
    virtual eng::GameObject* GetLinkedObject() = 0;
    // The actor's control while a routine moves it (off) and after (on); the field actors have no such
    // switch, so the host decides; nothing by default.
    virtual void SetControlEnabled(FieldActor& /*actor*/, bool /*enabled*/) {}
    // The first group object whose transform the test accepts; none by default.
    virtual MapActionGroupObject* FindGroupObject(
        const std::function<bool(const eng::Transform&)>& /*test*/) {
        return nullptr;
    }
};

// The trigger of a map object: state 3 is ready for an action; mode 4 while a door or path action runs, 3
// when a door action ends.
class MapTrigger {
public:
    virtual ~MapTrigger() = default;
    virtual std::int32_t GetState() const = 0;
    virtual void SetMode(std::int32_t mode, eng::Object* argument) = 0;
};

// The field controller's operations the action routines use.
class MapActionField {
public:
    virtual ~MapActionField() = default;
    // The map objects' event routines: the preparation, the event flag, the busy wait and the started
    // script's notice.
    virtual void PrepareObjectEvent() = 0;
    virtual void SetEventFlag(bool value) = 0;
    virtual bool IsBusy() const = 0;
    virtual void OnEventScriptStarted(std::optional<std::int32_t> value) = 0;
    virtual void StartObjectEvent(std::int32_t index, std::int32_t value, std::optional<std::int32_t> first,
                                  std::optional<std::int32_t> second) = 0;
    virtual void UpdateObject(std::int32_t objectId) = 0;
    virtual bool IsEventRunning() const = 0;
    virtual void SetFieldActive(bool active) = 0;
    virtual void RefreshObjects() = 0;
    virtual std::optional<std::int32_t> GetConditionValue() const = 0;
};

// What an action routine runs against. A routine that needs a part the context lacks (host, trigger, field,
// transition) ends with a NullReferenceException naming it; the runner stops it.
struct MapActionContext {
    MapActionHost* host = nullptr;
    MapTrigger* trigger = nullptr;
    MapActionField* field = nullptr;
    // The door and stair transition: Open is BeginStart (opened = start done), StartStairs is BeginAscend
    // (closed = ascend done), Begin is Descend and BeginAlternate EndMotion; idle is state 0.
    AltitudeSequence* transition = nullptr;
    // The actor the transition moves (its visual); the source actor when none is given.
    FieldActor* transitionActor = nullptr;
    // The action's finish callback: (object data, event id) of a linked object whose event is due.
    std::function<void(const MapActionEventData&, std::int32_t)> finish;
    // The warp action's completion callback.
    std::function<void(std::int32_t)> completion;
};

// The treasure a map object holds.
struct TreasureSettings {
    std::int32_t itemId = 0;
    std::int32_t itemCount = 0;
    std::int32_t flagId = 0;
    std::int32_t eventId = 0;
    // The handler event's value; above 0 the event provider's handler opens the treasure.
    std::int32_t handlerEventValue = 0;
};

// The map object's side of a treasure's opening. The sound defaults use the sound manager.
class TreasureOpenHost {
public:
    virtual ~TreasureOpenHost() = default;
    // Null when the object holds no treasure (an InvalidCastException out of the routine).
    virtual const TreasureSettings* GetTreasure() = 0;
    virtual std::int32_t GetOpenSoundId() = 0;
    // The object's actor is marked used; the treasure-kind map objects of the treasure's event id reset
    // their animations.
    virtual void MarkUsed() = 0;
    // The already-opened message; the routine waits for the task (none: nothing to wait for).
    virtual TaskPtr StartOpenedMessage() = 0;
    // Whether the runner has an event host, its handler's task for the treasure (none: no handler) and the
    // hand-over of that task.
    virtual bool HasEventHost() = 0;
    virtual TaskPtr CreateHandlerTask() = 0;
    virtual void RunOnEventHost(TaskPtr task) = 0;
    // Whether the item was given; one that cannot be given keeps the treasure closed.
    virtual bool AddItem(std::int32_t itemId, std::int32_t count) = 0;
    virtual TaskPtr StartGotItemMessage(bool secondFlag) = 0;
    // The open sound's handle (0 when it could not play), and its load.
    virtual std::int32_t PlaySound(std::int32_t id);
    virtual std::shared_ptr<IPreparable> RequestSound(std::int32_t id);
};

// A map object's event binding: its field, the object's trigger and flags, the pending event, the script
// provider and the event host the object's event runs on.
class MapObjectEventBinding {
public:
    virtual ~MapObjectEventBinding() = default;
    virtual MapActionField* GetField() = 0;
    virtual MapTrigger* GetObjectTrigger() = 0;
    // The object's trigger flag, copied into the binding's.
    virtual bool GetObjectTriggerFlag() = 0;
    virtual void SetTriggerFlag(bool value) = 0;
    virtual std::optional<std::int32_t> GetPendingEventId() = 0;
    virtual std::int32_t GetDefaultEventId() = 0;
    virtual void ClearPendingEvent() = 0;
    // The script name of the event's record; none without a record.
    virtual std::optional<std::string> FindScriptName(std::int32_t eventId) = 0;
    // Stores the script name and marks it set.
    virtual void SetScriptName(const std::string& name) = 0;
    // The script provider starts the binding's script; false when it refuses.
    virtual bool StartScript() = 0;
    virtual bool IsScriptDone() = 0;
    // The object's event runner (its open sound copied from the object's treasure), the hand-over of a task
    // to the event host and the runner's finish.
    virtual std::shared_ptr<TreasureOpenHost> CreateEventRunner() = 0;
    virtual void RunOnEventHost(TaskPtr task) = 0;
    virtual void FinishEventRunner(TreasureOpenHost& runner) = 0;
};

// The coroutines of map objects' actions. Each advances one step per frame (the engine's runner or a
// CoroutineTask) and ends when it returns false; Reset is not supported. The fades are the UI fader's with
// opaque black. "Wait until" yields null each frame while the condition is false; the frame that finds it
// true goes on.
class MapObjectActionRoutines {
public:
    // The fade durations.
    static constexpr float kFadeSeconds = 0.4f;
    static constexpr float kStairsFadeSeconds = 1.0f;
    // The transition progress a door exit and the stairs wait for before fading.
    static constexpr float kDoorExitProgress = 0.2f;
    static constexpr float kStairsProgress = 0.4f;
    // Kind 5 outside the jump kinds hides over this long and waits as long.
    static constexpr std::int32_t kFadingJumpKind = 5;
    static constexpr float kFadingJumpSeconds = 0.1f;
    // A wait on a fade, a transition, a trigger's state, an actor or a sound's load that has not ended after
    // this many frames is given up with an error line naming it. The waits on messages and event scripts are
    // the player's and the event manager's (which ends a failing script) and are not bounded here.
    static constexpr int kMaxWaitFrames = 1800;

    // The object kinds a jump move carries over (left to the field's constants: the two jump-link kinds).
    static const std::vector<std::int32_t>& JumpKinds();
    static bool IsJumpKind(std::int32_t kind);

    static eng::Routine DoorEnter(MapActionContext context);
    static eng::Routine DoorExit(MapActionContext context);
    static eng::Routine Stairs(MapActionContext context);
    static eng::Routine DoorLeave(MapActionContext context);
    static eng::Routine PathMove(MapActionContext context, eng::Ref<FieldActor> actor,
                                 std::shared_ptr<std::vector<eng::Vector3>> path);
    static eng::Routine FadeOutIn(MapActionContext context);
    static eng::Routine FadeWarp(MapActionContext context);
    static eng::Routine JumpMove(MapActionContext context, std::int32_t index);
    static eng::Routine DelayedEvent(MapActionContext context, std::int32_t index);
    static eng::Routine GroupMove(MapActionContext context, eng::Vector3 position, std::int32_t index,
                                  bool flag, eng::Ref<FieldActor> moved);
    // A treasure's opening: its sound (loaded first when it is not), the object marked used, then the
    // opened message, the handler, or the item with its message and the map flag (set only when the item
    // was given).
    static eng::Routine TreasureOpen(TreasureOpenHost& host, bool firstFlag, bool secondFlag);

    // A map object's event: its runner opens the object as a treasure (first flag set, second clear) on the
    // event host, waited for; then the runner finishes.
    static eng::Routine MapObjectEvent(MapObjectEventBinding& binding);
    // A map object's event script: started once the field is not busy, the object's trigger in mode 11 (its
    // trigger flag set) or 12 while it runs; a missing record or a refused start ends it. The script's own
    // end (an error ends it too, in the event manager) is what it waits for.
    static eng::Routine MapObjectScript(MapObjectEventBinding& binding);

    // The event check of a leave and a delayed event: the linked object's data has an event B that is due
    // (condition 0 or the field's condition value); the finish callback is called. True when it matched.
    static bool RunDueEvent(const MapActionContext& context);
    // The linked object's data when its event B is due, else null (nothing is called).
    static const MapActionEventData* FindDueEvent(const MapActionContext& context);
};

}  // namespace game
