#pragma once

#include <array>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/events/IEventListener.h"
#include "game/system/tasks/ActionTaskWithArgs.h"
#include "game/system/tasks/ITask.h"

namespace eng {
class GameObject;
}

namespace game {

class FieldActor;
class FieldEventHost;
class FieldMapQueries;
class FieldObjectData;
class FieldSceneOwner;
class MapLinkData;
class MoveRecordData;

// One interaction with a map object (talked to, touched, stepped on): its kind name (map data, see
// FieldConstants' trigger kinds), the field's collaborators and the task that carries it out, which the
// field event host runs on the scene host and releases once it is done. Setup chooses the task by kind; a
// kind outside the table, and the layer kind (which acts at once), get no task.
class FieldTrigger : public std::enable_shared_from_this<FieldTrigger> {
public:
    // The argument array an action task carries and hands its action.
    using Args = ActionTaskWithArgs::Args;
    using Action = std::function<bool(Args&)>;

    FieldTrigger(FieldSceneOwner* sceneHost, FieldEventHost* eventRunner, FieldMapQueries* mapQueries)
        : sceneHost_(sceneHost), eventRunner_(eventRunner), mapQueries_(mapQueries) {}
    virtual ~FieldTrigger() = default;
    FieldTrigger(const FieldTrigger&) = delete;
    FieldTrigger& operator=(const FieldTrigger&) = delete;

    // An event trigger for either event kind name, else a plain trigger; both keep the kind.
    static std::shared_ptr<FieldTrigger> Create(const std::string& kind, FieldSceneOwner* sceneHost,
                                                FieldEventHost* eventRunner, FieldMapQueries* mapQueries);
    // Chooses the task and the sound by kind, from the actor's object data and place; extra is the game
    // object the host passes through. A kind whose object data is missing or of the wrong type (an exit
    // without map link data) is an eng::InvalidCastException naming the kind, and the trigger keeps no
    // task.
    static void Setup(FieldTrigger& trigger, FieldActor* actor, const std::string& kind,
                      eng::GameObject* extra);
    // Calls the action with the arguments when there is an action.
    static void RunNow(const Action& action, Args arguments);

    // The first event kind, the first position kind, the routine kind and the second position kind.
    static const std::array<std::string, 4>& KindList();
    // The kinds of map-object data that field actors treat as plain objects: 0 and 9.
    static const std::array<std::int32_t, 2>& PlainObjectKinds();
    static bool IsPlainObjectKind(std::int32_t kind);

    bool Matches(const std::string& name) const { return kind_ == name; }
    bool MatchesAny(std::span<const std::string> names) const;
    // Drops the collaborators and aborts a task still held.
    virtual void Dispose();

    const std::string& GetKind() const { return kind_; }
    const TaskPtr& GetTask() const { return task_; }
    void SetTask(TaskPtr task) { task_ = std::move(task); }
    // The sound that plays beside the task (the object data's triggerDelay field); 0 for none.
    std::int32_t GetSoundId() const { return soundId_; }

    // The actions the kinds bind (each answers true).
    static bool ChangeMapAction(FieldEventHost& host, const MapLinkData& exit);
    // Mode 0, 1 and 2 put the object on layer 9, 10 and 11 at that layer's depth (349, 249, 149); any
    // other mode, or no object, changes nothing.
    static bool SetLayerAction(std::int32_t mode, eng::GameObject* object);
    static bool ScriptAtPositionAction(FieldEventHost& host, FieldMapQueries* queries,
                                       const FieldObjectData& data, const eng::Vector3& position);
    static bool TwoScriptsAction(FieldEventHost& host, FieldMapQueries* queries, const FieldObjectData& data,
                                 const eng::Vector3& position);
    static bool RestSequenceAction(FieldEventHost& host, FieldMapQueries* queries,
                                   const FieldObjectData& data, const eng::Vector3& position);
    static bool ObjectRoutineAction(FieldEventHost& host, const FieldObjectData& data, FieldActor* target);
    // The actor routine over the trigger and the actor (the host's routine body); none without a host.
    static TaskPtr CreateActorRoutine(FieldTrigger& trigger, FieldActor* actor);

protected:
    FieldSceneOwner* sceneHost_ = nullptr;
    FieldEventHost* eventRunner_ = nullptr;
    FieldMapQueries* mapQueries_ = nullptr;
    TaskPtr task_;
    std::string kind_;
    std::int32_t soundId_ = 0;
};

// The trigger of the two event kinds: asks the host to start a script event with itself as the listener and
// turns the event's end into the field's next state.
class FieldEventTrigger : public FieldTrigger, public IEventListener {
public:
    using FieldTrigger::FieldTrigger;

    // Starts the event through the host; on success the running event's value is reset and, with
    // changeState, the state after an event is entered. A refused event changes nothing.
    bool Fire(const std::string& eventName, bool changeState, bool stateOnSuccess);
    // The task that runs the object's event (the host's event routine for the data).
    void SetRoutine(const FieldObjectData& data);
    void ChangeStateAfterEvent();
    // The scene host's state; the map's event value cleared (none) or reset (0); the map told the event
    // ended. Each does nothing without its collaborator.
    void ChangeState(int state);
    void ClearEventValue();
    void ResetEventValue();
    void NotifyEventEnded();
    // 0 ended (state 3 when asked), 2 and 3 failed, 4 and 6 failed back to walking (state 3); other
    // results only report.
    void OnResult(std::int32_t resultType);

    // IEventListener: the end kind is the result; an error is result 4, so the field walks again.
    void OnEnded(std::int32_t endKind, std::int64_t frameCount, std::int64_t stepCount) override;
    void OnError(const ScriptException& error) override;
    void OnWarning(const ScriptWarningException& warning) override;
    // The holder's message on the engine console as an error or a warning.
    static void LogError(const std::exception& holder);
    static void LogWarning(const std::exception& holder);

    bool IsDone() const { return done_; }
    const std::string& GetEventName() const { return eventName_; }
    bool useState11 = false;

private:
    bool done_ = false;
    std::string eventName_;
    bool state3OnSuccess_ = false;
};

// The trigger of a map object that carries a move record: its task hands the record and the object's actor to
// the host's move sequencer.
class FieldObjectEventTrigger : public FieldTrigger {
public:
    using FieldTrigger::FieldTrigger;

    void Init(FieldActor* actor, std::shared_ptr<const MoveRecordData> record);
    // Always true.
    bool Run();

    const std::string& GetRecordName() const { return recordName_; }
    FieldActor* GetActor() const;
    const std::shared_ptr<const MoveRecordData>& GetRecord() const { return record_; }

private:
    std::string recordName_;
    eng::Ref<FieldActor> actor_;
    std::shared_ptr<const MoveRecordData> record_;
};

}  // namespace game
