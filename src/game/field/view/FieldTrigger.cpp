/*
 * Builds the task a map object's trigger kind stands for, and follows script events to their end.
 * Create picks the class for a kind, then Setup reads the actor's object data and stores a task
 * and a sound id, or for the layer kind acts at once. The tasks call small static actions that
 * pass the work to the event host and tell the map queries. Event triggers also listen to the
 * script they start: Fire begins it, and OnResult clears the event value and changes the scene
 * state according to the result. Dispose cuts a trigger off from all three collaborators.
 */
#include "game/field/view/FieldTrigger.h"

#include <algorithm>
#include <any>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/map/MapEntityParts.h"
#include "game/field/map/MapTriggerDestination.h"
#include "game/field/movement/FieldObjectServices.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/render/MoveRecordData.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/field/view/MapLinkAction.h"
#include "game/field/view/MapMoverAction.h"
#include "game/state/script/ScriptException.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/ActionTaskWithArgs.h"

namespace game {

namespace {

using C = FieldConstants;

// Create and Setup both ask this, and they must agree: Setup builds an event task only if the
// trigger is a FieldEventTrigger, which Create makes for exactly these kinds.
bool IsEventKind(const std::string& kind) {
    return kind == C::kTriggerTalk || kind == C::kTriggerEvent;
}

// The object data a kind needs; missing or of another type, the kind cannot act on it.
template <class Data>
std::shared_ptr<Data> RequireTriggerData(const std::shared_ptr<FieldObjectData>& data,
                                         const std::string& kind, const char* typeName) {
    // The cast gives null both for missing data and for data of another class; the message tells
    // the two apart. The exception leaves Setup before it stores anything, so the trigger stays
    // without a task.
    std::shared_ptr<Data> typed = std::dynamic_pointer_cast<Data>(data);
    if (typed == nullptr)
        throw eng::InvalidCastException(
            fmt::format("FieldTrigger: the '{}' trigger needs {} ({})", kind, typeName,
                        data == nullptr ? std::string("the object has none")
                                        : fmt::format("object {} has other data", data->id)));
    return typed;
}

// An action task over the argument array; the action gets the array at each update.
TaskPtr TriggerArgsTask(FieldTrigger::Action action, FieldTrigger::Args args) {
    return std::make_shared<ActionTaskWithArgs>(std::move(action), std::move(args));
}

using PositionAction = bool (*)(FieldEventHost&, FieldMapQueries*, const FieldObjectData&,
                                const eng::Vector3&);

// A position action over (data, actor position, extra): the place is the actor's when the set-up ran.
TaskPtr PositionTask(FieldEventHost* host, FieldMapQueries* queries, std::shared_ptr<FieldObjectData> data,
                     const eng::Vector3& position, eng::GameObject* extra, PositionAction action) {
    // The list is read by position: 0 is the data, 1 the place, and 2 is carried but not read.
    // any_cast wants the exact stored type, so a pointer to a derived data class must be converted
    // to shared_ptr<FieldObjectData> before it goes in. The host and queries are captured as plain
    // pointers and must outlive the task; the data is kept alive by the list.
    return TriggerArgsTask(
        [host, queries, action](FieldTrigger::Args& args) {
            const auto& at = std::any_cast<const std::shared_ptr<FieldObjectData>&>(args.at(0));
            if (host != nullptr)
                action(*host, queries, *at, std::any_cast<eng::Vector3>(args.at(1)));
            return true;
        },
        {std::move(data), position, eng::Ref<eng::GameObject>(extra)});
}

// A map link's key: the object name of its map object record (empty without one).
std::string LinkKeyOf(const FieldActor* actor) {
    const auto* object = actor != nullptr ? actor->gameObject()->GetComponent<MapObjectComponent>() : nullptr;
    return object != nullptr && object->record != nullptr ? object->record->mapTextA : std::string();
}

// The game object of the map object an object names (none for id 0, or when the map has no such object:
// one warning, and the object acts without it).
eng::GameObject* NamedObjectOf(FieldMapQueries* queries, const FieldObjectData& by, std::int32_t id,
                               const char* what) {
    if (id == 0)
        return nullptr;
    // A null queries pointer casts to null as well, so a nonzero id without map queries ends in
    // the same warning as an id the map does not have.
    auto* services = dynamic_cast<FieldObjectServices*>(queries);
    eng::Component* object = services != nullptr ? services->FindObjectById(id) : nullptr;
    if (object == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("FieldTrigger: the map object {} names the {} {}, which the map does "
                        "not have; it acts without it",
                        by.id, what, id));
        return nullptr;
    }
    return object->gameObject();
}

eng::GameObject* LinkedObjectOf(FieldMapQueries* queries, const MapLinkData& link) {
    return NamedObjectOf(queries, link, link.linkedObjectId, "linked object");
}

}  // namespace

// Only the class is chosen and the kind stored here; the trigger has no task until Setup runs, and
// Setup goes by its own kind argument, not by the stored one.
std::shared_ptr<FieldTrigger> FieldTrigger::Create(const std::string& kind, FieldSceneOwner* sceneHost,
                                                   FieldEventHost* eventRunner, FieldMapQueries* mapQueries) {
    std::shared_ptr<FieldTrigger> trigger;
    if (IsEventKind(kind))
        trigger = std::make_shared<FieldEventTrigger>(sceneHost, eventRunner, mapQueries);
    else
        trigger = std::make_shared<FieldTrigger>(sceneHost, eventRunner, mapQueries);
    trigger->kind_ = kind;
    return trigger;
}

// The results are gathered in locals and stored in the last two lines, so an exception on the way
// leaves the trigger cleared rather than half set. A null actor gives no data, which makes each
// kind that requires data throw; only the actor routine and unknown kinds get through.
void FieldTrigger::Setup(FieldTrigger& trigger, FieldActor* actor, const std::string& kind,
                         eng::GameObject* extra) {
    std::shared_ptr<FieldObjectData> data = actor != nullptr ? actor->GetEntityData() : nullptr;
    const eng::Vector3 position = actor != nullptr ? actor->transform()->position() : eng::Vector3{};
    FieldEventHost* host = trigger.eventRunner_;
    FieldMapQueries* queries = trigger.mapQueries_;
    TaskPtr task;
    std::int32_t soundId = 0;
    // A refused kind leaves the trigger without a task, as a kind outside the table does.
    trigger.task_ = nullptr;
    trigger.soundId_ = 0;

    if (IsEventKind(kind)) {
        auto event = RequireTriggerData<FieldObjectData>(data, kind, "object data");
        // The sound id comes from the field named triggerDelay. It is stored even when no event
        // routine is installed and the task stays null.
        soundId = event->triggerDelay;
        auto* eventTrigger = dynamic_cast<FieldEventTrigger*>(&trigger);
        if (eventTrigger != nullptr && host != nullptr && host->routines.eventRoutine)
            task = host->routines.eventRoutine(*eventTrigger, *event);
    } else if (kind == C::kTriggerScript || kind == C::kTriggerTwoScripts || kind == C::kTriggerRest) {
        auto at = RequireTriggerData<FieldObjectData>(data, kind, "object data");
        // Of these three kinds only this one carries a sound; the other two leave the id at 0.
        if (kind == C::kTriggerScript) {
            soundId = at->triggerDelay;
            task = PositionTask(host, queries, at, position, extra, &ScriptAtPositionAction);
        } else if (kind == C::kTriggerTwoScripts) {
            task = PositionTask(host, queries, at, position, extra, &TwoScriptsAction);
        } else {
            task = PositionTask(host, queries, at, position, extra, &RestSequenceAction);
        }
    } else if (kind == C::kTriggerExit) {
        // The map queries hear of the link during Setup, not when the task runs, so setting up the
        // same exit twice reports it twice.
        auto exit = RequireTriggerData<MapLinkData>(data, kind, "map link data");
        // The party leaves through this link: the map history hears of it first.
        if (queries != nullptr)
            queries->OnMapLinkUsed(exit->targetMapId, LinkKeyOf(actor));
        // A link with an action (a door, stairs, a warp) plays it first; the action changes the map.
        if (!exit->action.empty() && host != nullptr)
            task = MapLinkAction::CreateTask(*host, exit, LinkedObjectOf(queries, *exit));
        else
            task = TriggerArgsTask(
                [host](Args& args) {
                    // Tested before args[0] is read, so an empty list raises a named error.
                    if (args.empty())
                        throw eng::ArgumentException(
                            "FieldTrigger: the map change action needs its exit data");
                    return host == nullptr ||
                           ChangeMapAction(*host,
                                           *std::any_cast<const std::shared_ptr<MapLinkData>&>(args[0]));
                },
                {std::move(exit), eng::Ref<eng::GameObject>(extra)});
    } else if (kind == C::kTriggerLayer) {
        // Acts at once; the trigger keeps no task.
        auto layer = RequireTriggerData<FieldObjectData>(data, kind, "layer data");
        // The object whose layer changes is extra, not the actor, and the change is done by the
        // time Setup returns.
        RunNow(
            [](Args& args) {
                return SetLayerAction(std::any_cast<std::int32_t>(args.at(0)),
                                      std::any_cast<eng::Ref<eng::GameObject>>(args.at(1)).get());
            },
            {layer->layerMode, eng::Ref<eng::GameObject>(extra)});
    } else if (kind == C::kTriggerObjectRoutine || kind == C::kTriggerObjectRoutineAt) {
        auto routine = RequireTriggerData<FieldObjectData>(data, kind, "object data");
        // Only this kind stores the sound on the trigger. Both kinds still pass triggerDelay to
        // the host's swap when the task runs.
        if (kind == C::kTriggerObjectRoutine)
            soundId = routine->triggerDelay;
        task = TriggerArgsTask(
            [host](Args& args) {
                const auto& at = std::any_cast<const std::shared_ptr<FieldObjectData>&>(args.at(0));
                return host == nullptr ||
                       ObjectRoutineAction(*host, *at, std::any_cast<eng::Ref<FieldActor>>(args.at(1)).get());
            },
            {std::move(routine), eng::Ref<FieldActor>(actor)});
    } else if (kind == C::kTriggerMover) {
        auto mover = RequireTriggerData<FieldObjectData>(data, kind, "object data");
        if (host != nullptr) {
            eng::GameObject* target = NamedObjectOf(queries, *mover, mover->moverTargetId, "target");
            // The mover's kind is its record's valueA; a jump move's entry kind its valueB.
            const auto* component =
                actor != nullptr ? actor->gameObject()->GetComponent<MapObjectComponent>() : nullptr;
            // Without a map record the mover kind and the entry kind are both 0. With one, a
            // valueB of 2 reaches the task as entry kind 2 for a jump move, and as 0 for any other
            // mover kind.
            const MapObjectDef* record = component != nullptr ? component->record.get() : nullptr;
            const std::int32_t moverKind = record != nullptr ? record->valueA : 0;
            const std::int32_t entryKind =
                record != nullptr && moverKind == MapMoverAction::kJumpMove ? record->valueB : 0;
            task = MapMoverAction::CreateTask(
                *host, actor, mover, target != nullptr ? target->GetComponent<FieldActor>() : nullptr,
                NamedObjectOf(queries, *mover, mover->moverLinkedId, "linked object"), moverKind, entryKind);
        }
    } else if (kind == C::kTriggerRoutine) {
        task = CreateActorRoutine(trigger, actor);
    }
    trigger.task_ = std::move(task);
    trigger.soundId_ = soundId;
}

// The arguments are this call's own copy: the action may change them, but the caller sees nothing
// of it. An empty action is skipped.
void FieldTrigger::RunNow(const Action& action, Args arguments) {
    if (action)
        action(arguments);
}

// This is narrower than what Setup handles: the event, rest, exit, layer, object routine and mover
// kinds are not in it, so a kind added to Setup does not appear here by itself.
const std::array<std::string, 4>& FieldTrigger::KindList() {
    static const std::array<std::string, 4> kinds{C::kTriggerTalk, C::kTriggerScript, C::kTriggerRoutine,
                                                  C::kTriggerTwoScripts};
    return kinds;
}

const std::array<std::int32_t, 2>& FieldTrigger::PlainObjectKinds() {
    static constexpr std::array<std::int32_t, 2> kinds{0, 9};
    return kinds;
}

bool FieldTrigger::IsPlainObjectKind(std::int32_t kind) {
    const auto& kinds = PlainObjectKinds();
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// Null, when there is no host or no installed routine, leaves the trigger without a task in Setup.
TaskPtr FieldTrigger::CreateActorRoutine(FieldTrigger& trigger, FieldActor* actor) {
    FieldEventHost* host = trigger.eventRunner_;
    if (host == nullptr || !host->routines.actorRoutine)
        return nullptr;
    return host->routines.actorRoutine(trigger, actor);
}

bool FieldTrigger::MatchesAny(std::span<const std::string> names) const {
    return std::find(names.begin(), names.end(), kind_) != names.end();
}

// The collaborators are dropped first, so a trigger method called while the task ends finds them
// null and skips its calls. The task is moved out before End, so a nested Dispose finds none and
// End is not called twice, while the local pointer keeps the task alive until End returns.
void FieldTrigger::Dispose() {
    sceneHost_ = nullptr;
    eventRunner_ = nullptr;
    mapQueries_ = nullptr;
    if (task_ != nullptr) {
        TaskPtr task = std::move(task_);
        task->End();
    }
}

bool FieldTrigger::ChangeMapAction(FieldEventHost& host, const MapLinkData& exit) {
    // The link's own names (its map record's texts), its entrance, area 1 and direction 0.
    MapTriggerDestination destination;
    // A link without a name or key gives empty strings here. Setup's own route to this action is
    // for links whose action was empty at set-up; the others go to MapLinkAction::CreateTask.
    destination.mapId = exit.targetMapId;
    destination.assetGroupName = exit.targetMapName.value_or(std::string());
    destination.mapName = exit.targetMapKey.value_or(std::string());
    destination.entrance = exit.entryPoint;
    auto request = std::make_shared<MapLoadRequest>();
    request->SetFromTrigger(destination, 0);
    // The next map's load plays the link's arriving side (a door's exit) where it has one.
    request->SetLinkAction(exit.action);
    host.RequestMapChange(std::move(request), false, 0);
    return true;
}

bool FieldTrigger::SetLayerAction(std::int32_t mode, eng::GameObject* object) {
    if (object == nullptr || mode < 0 || mode > 2)
        return true;
    // Modes 0, 1 and 2 become layers 9, 10 and 11. The depth and the object's layer both come from
    // this one number and must change together; x and y stay as they were. Any other mode returned
    // above without touching the object.
    const std::int32_t layer = 9 + mode;
    eng::Transform* transform = object->transform();
    eng::Vector3 local = transform->localPosition();
    local.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(layer));
    transform->set_localPosition(local);
    object->set_layer(layer);
    return true;
}

bool FieldTrigger::ScriptAtPositionAction(FieldEventHost& host, FieldMapQueries* queries,
                                          const FieldObjectData& data, const eng::Vector3& position) {
    // The map queries are told before the host shows anything, as in the two actions below;
    // without them the message is still shown.
    if (queries != nullptr)
        queries->OnPositionAction();
    host.ShowMessageAt(data.scriptName, position, data.extraValue);
    return true;
}

bool FieldTrigger::TwoScriptsAction(FieldEventHost& host, FieldMapQueries* queries,
                                    const FieldObjectData& data, const eng::Vector3& position) {
    if (queries != nullptr)
        queries->OnPositionAction();
    host.ShowMessagesThenScreen(data.scriptName, data.secondScriptName, position);
    return true;
}

bool FieldTrigger::RestSequenceAction(FieldEventHost& host, FieldMapQueries* queries,
                                      const FieldObjectData& data, const eng::Vector3& position) {
    if (queries != nullptr)
        queries->OnPositionAction();
    host.ShowGuideSequence(data.extraValue, data.scriptName, data.secondScriptName, position, 3);
    return true;
}

bool FieldTrigger::ObjectRoutineAction(FieldEventHost& host, const FieldObjectData& data,
                                       FieldActor* target) {
    // The object data's delay field carries the swap's sound.
    host.SwapObject(data.id, target, data.triggerDelay);
    return true;
}

bool FieldEventTrigger::Fire(const std::string& eventName, bool changeState, bool stateOnSuccess) {
    // Both fields are set before the start because this trigger is passed along as the listener: a
    // result reported during the start already finds them.
    state3OnSuccess_ = stateOnSuccess;
    eventName_ = eventName;
    if (eventRunner_ == nullptr)
        return false;
    const bool ok = eventRunner_->StartScriptEvent(eventName, this);
    // Only a started event sets the value to 0 and may change the scene state; a refused start
    // leaves both alone.
    if (ok) {
        ResetEventValue();
        if (changeState)
            ChangeStateAfterEvent();
    }
    return ok;
}

// Without an installed routine the earlier task stays in place, unlike Setup, which clears it
// first. The sound id is not touched.
void FieldEventTrigger::SetRoutine(const FieldObjectData& data) {
    if (eventRunner_ != nullptr && eventRunner_->routines.eventRoutine)
        task_ = eventRunner_->routines.eventRoutine(*this, data);
}

void FieldEventTrigger::ChangeStateAfterEvent() {
    ChangeState(useState11 ? 11 : 12);
}

void FieldEventTrigger::ChangeState(int state) {
    if (sceneHost_ != nullptr)
        sceneHost_->ChangeMainSceneState(state, nullptr);
}

// An empty optional means no value at all, which differs from the 0 that ResetEventValue writes:
// Fire sets 0 when an event starts, and OnResult empties it for the results that clear.
void FieldEventTrigger::ClearEventValue() {
    if (mapQueries_ != nullptr)
        mapQueries_->SetEventValue(std::nullopt);
}

void FieldEventTrigger::ResetEventValue() {
    if (mapQueries_ != nullptr)
        mapQueries_->SetEventValue(0);
}

// Sent for result 0 alone, whereas the event runner's own note in OnResult goes out for each
// result.
void FieldEventTrigger::NotifyEventEnded() {
    if (mapQueries_ != nullptr)
        mapQueries_->OnEventEnded();
}

// Result 0 is the only success: it clears the value, reports the end and returns to walking if
// Fire asked for that. Results 2 and 3 only clear the value; 4 and 6 clear it and always ask for
// walking. Any other number, such as 1 or 5, leaves value and state alone, but the trigger still
// counts as done.
void FieldEventTrigger::OnResult(std::int32_t resultType) {
    done_ = true;
    if (eventRunner_ != nullptr)
        eventRunner_->NoteEventEnded();
    bool success = false;
    switch (resultType) {
        case 0:
            ClearEventValue();
            NotifyEventEnded();
            if (state3OnSuccess_)
                ChangeState(FieldEventHost::kStateWalking);
            success = true;
            break;
        case 2:
        case 3:
            ClearEventValue();
            break;
        case 4:
        case 6:
            ClearEventValue();
            ChangeState(FieldEventHost::kStateWalking);
            break;
        default:
            break;
    }
    // Reported last, after the value and the scene state have been dealt with, and for unlisted
    // results too, with success false.
    if (mapQueries_ != nullptr)
        mapQueries_->OnEventResult(success, resultType);
}

void FieldObjectEventTrigger::Init(FieldActor* actor, std::shared_ptr<const MoveRecordData> record) {
    // The name is copied before the record pointer is moved into the member below; after the move
    // the parameter would be null.
    recordName_ = record != nullptr ? record->recordName : std::string();
    actor_ = eng::Ref<FieldActor>(actor);
    record_ = std::move(record);
    // The task may outlive the trigger once a newer one replaces it: then it does nothing.
    std::weak_ptr<FieldTrigger> self = weak_from_this();
    // The trigger must already belong to a shared_ptr when Init runs; otherwise the weak pointer
    // is empty and the task does nothing. Capturing a shared_ptr instead would make trigger and
    // task hold each other, and neither would be freed.
    task_ = ActionTask::Create([self] {
        const std::shared_ptr<FieldTrigger> trigger = self.lock();
        return trigger == nullptr || static_cast<FieldObjectEventTrigger&>(*trigger).Run();
    });
}

// Returns true even when there was nothing to move, for instance after Dispose has dropped the
// event runner.
bool FieldObjectEventTrigger::Run() {
    if (eventRunner_ != nullptr && record_ != nullptr)
        eventRunner_->MoveByObject(*record_, actor_.get());
    return true;
}

FieldActor* FieldObjectEventTrigger::GetActor() const {
    return actor_.get();
}

// The end kind is used directly as OnResult's result type; the two 64-bit values are ignored.
void FieldEventTrigger::OnEnded(std::int32_t endKind, std::int64_t, std::int64_t) {
    OnResult(endKind);
}

void FieldEventTrigger::OnError(const ScriptException& error) {
    LogError(error);
    // A script error counts as result 4: the event value is cleared, walking is asked for and the
    // map queries hear of a failure.
    OnResult(4);
}

// A warning is only logged. The event goes on, and OnResult is left to a later end or error.
void FieldEventTrigger::OnWarning(const ScriptWarningException& warning) {
    LogWarning(warning);
}

void FieldEventTrigger::LogError(const std::exception& holder) {
    eng::Debug::LogError(holder.what());
}

void FieldEventTrigger::LogWarning(const std::exception& holder) {
    eng::Debug::LogWarning(holder.what());
}

}  // namespace game
