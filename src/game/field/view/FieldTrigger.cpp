#include "game/field/view/FieldTrigger.h"

#include <algorithm>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/render/FieldObjectData.h"
#include "game/field/render/MapLinkData.h"
#include "game/field/render/MoveRecordData.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/state/script/ScriptException.h"
#include "game/system/tasks/ActionTask.h"

namespace game {

namespace {

using C = FieldConstants;

bool IsEventKind(const std::string& kind) {
    return kind == C::kTriggerTalk || kind == C::kTriggerEvent;
}

// An action task over a position action with the actor's place taken now.
template <class Action>
TaskPtr PositionTask(FieldEventHost* host, FieldMapQueries* queries, std::shared_ptr<FieldObjectData> data,
                     const eng::Vector3& position, Action action) {
    return ActionTask::Create([host, queries, data = std::move(data), position, action] {
        if (host != nullptr)
            action(*host, queries, *data, position);
        return true;
    });
}

}  // namespace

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

void FieldTrigger::Setup(FieldTrigger& trigger, FieldActor* actor, const std::string& kind,
                         eng::GameObject* extra) {
    std::shared_ptr<FieldObjectData> data = actor != nullptr ? actor->GetEntityData() : nullptr;
    const eng::Vector3 position = actor != nullptr ? actor->transform()->position() : eng::Vector3{};
    FieldEventHost* host = trigger.eventRunner_;
    FieldMapQueries* queries = trigger.mapQueries_;
    TaskPtr task;
    std::int32_t delay = 0;

    if (IsEventKind(kind)) {
        if (data != nullptr) {
            delay = data->triggerDelay;
            auto* eventTrigger = dynamic_cast<FieldEventTrigger*>(&trigger);
            if (eventTrigger != nullptr && host != nullptr && host->routines.eventRoutine)
                task = host->routines.eventRoutine(*eventTrigger, *data);
        }
    } else if (kind == C::kTriggerScript || kind == C::kTriggerTwoScripts || kind == C::kTriggerRest) {
        if (data != nullptr) {
            if (kind == C::kTriggerScript) {
                delay = data->triggerDelay;
                task = PositionTask(host, queries, data, position, &ScriptAtPositionAction);
            } else if (kind == C::kTriggerTwoScripts) {
                task = PositionTask(host, queries, data, position, &TwoScriptsAction);
            } else {
                task = PositionTask(host, queries, data, position, &RestSequenceAction);
            }
        }
    } else if (kind == C::kTriggerExit) {
        auto exit = std::dynamic_pointer_cast<MapLinkData>(data);
        if (exit != nullptr)
            task =
                ActionTask::Create([host, exit] { return host == nullptr || ChangeMapAction(*host, *exit); });
    } else if (kind == C::kTriggerLayer) {
        // Acts at once; the trigger keeps no task.
        if (data != nullptr)
            SetLayerAction(data->layerMode, extra);
    } else if (kind == C::kTriggerObjectRoutine || kind == C::kTriggerObjectRoutineAt) {
        if (data != nullptr) {
            if (kind == C::kTriggerObjectRoutine)
                delay = data->triggerDelay;
            eng::Ref<FieldActor> target(actor);
            task = ActionTask::Create([host, data, target] {
                return host == nullptr || ObjectRoutineAction(*host, *data, target.get());
            });
        }
    } else if (kind == C::kTriggerRoutine) {
        if (host != nullptr && host->routines.objectRoutine)
            task = host->routines.objectRoutine(actor, actor);
    }
    trigger.task_ = std::move(task);
    trigger.delay_ = delay;
}

bool FieldTrigger::MatchesAny(std::span<const std::string> names) const {
    return std::find(names.begin(), names.end(), kind_) != names.end();
}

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
    auto request = std::make_shared<MapLoadRequest>();
    request->SetDestination(exit.targetMapId, exit.entryPoint, 0);
    host.RequestMapChange(std::move(request), false, 0);
    return true;
}

bool FieldTrigger::SetLayerAction(std::int32_t mode, eng::GameObject* object) {
    if (object == nullptr || mode < 0 || mode > 2)
        return true;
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
    if (queries != nullptr)
        queries->OnPositionAction();
    host.RunScriptAtPosition(data.scriptName, position, data.extraValue);
    return true;
}

bool FieldTrigger::TwoScriptsAction(FieldEventHost& host, FieldMapQueries* queries,
                                    const FieldObjectData& data, const eng::Vector3& position) {
    if (queries != nullptr)
        queries->OnPositionAction();
    host.RunTwoScripts(data.scriptName, data.secondScriptName, position);
    return true;
}

bool FieldTrigger::RestSequenceAction(FieldEventHost& host, FieldMapQueries* queries,
                                      const FieldObjectData& data, const eng::Vector3& position) {
    if (queries != nullptr)
        queries->OnPositionAction();
    host.RunRestSequence(data.extraValue, data.scriptName, data.secondScriptName, position, 3);
    return true;
}

bool FieldTrigger::ObjectRoutineAction(FieldEventHost& host, const FieldObjectData& data,
                                       FieldActor* target) {
    host.RunObjectRoutine(data.id, target, data.triggerDelay);
    return true;
}

bool FieldEventTrigger::Fire(const std::string& eventName, bool changeState, bool stateOnSuccess) {
    state3OnSuccess_ = stateOnSuccess;
    eventName_ = eventName;
    if (eventRunner_ == nullptr)
        return false;
    const bool ok = eventRunner_->StartScriptEvent(eventName, this);
    if (ok) {
        if (mapQueries_ != nullptr)
            mapQueries_->SetEventValue(0);
        if (changeState && sceneHost_ != nullptr)
            ChangeStateAfterEvent();
    }
    return ok;
}

void FieldEventTrigger::SetRoutine(const FieldObjectData& data) {
    if (eventRunner_ != nullptr && eventRunner_->routines.eventRoutine)
        task_ = eventRunner_->routines.eventRoutine(*this, data);
}

void FieldEventTrigger::ChangeStateAfterEvent() {
    if (sceneHost_ != nullptr)
        sceneHost_->ChangeMainSceneState(useState11 ? 11 : 12, nullptr);
}

void FieldEventTrigger::OnResult(std::int32_t resultType) {
    done_ = true;
    if (eventRunner_ != nullptr)
        eventRunner_->NoteEventEnded();
    bool success = false;
    switch (resultType) {
        case 0:
            if (mapQueries_ != nullptr) {
                mapQueries_->SetEventValue(std::nullopt);
                mapQueries_->OnEventEnded();
            }
            if (state3OnSuccess_ && sceneHost_ != nullptr)
                sceneHost_->ChangeMainSceneState(FieldEventHost::kStateWalking, nullptr);
            success = true;
            break;
        case 2:
        case 3:
            if (mapQueries_ != nullptr)
                mapQueries_->SetEventValue(std::nullopt);
            break;
        case 4:
        case 6:
            if (mapQueries_ != nullptr)
                mapQueries_->SetEventValue(std::nullopt);
            if (sceneHost_ != nullptr)
                sceneHost_->ChangeMainSceneState(FieldEventHost::kStateWalking, nullptr);
            break;
        default:
            break;
    }
    if (mapQueries_ != nullptr)
        mapQueries_->OnEventResult(success, resultType);
}

void FieldObjectEventTrigger::Init(FieldActor* actor, std::shared_ptr<const MoveRecordData> record) {
    recordName_ = record != nullptr ? record->recordName : std::string();
    actor_ = eng::Ref<FieldActor>(actor);
    record_ = std::move(record);
    // The task may outlive the trigger once a newer one replaces it: then it does nothing.
    std::weak_ptr<FieldTrigger> self = weak_from_this();
    task_ = ActionTask::Create([self] {
        const std::shared_ptr<FieldTrigger> trigger = self.lock();
        return trigger == nullptr || static_cast<FieldObjectEventTrigger&>(*trigger).Run();
    });
}

bool FieldObjectEventTrigger::Run() {
    if (eventRunner_ != nullptr && record_ != nullptr)
        eventRunner_->MoveByObject(*record_, actor_.get());
    return true;
}

FieldActor* FieldObjectEventTrigger::GetActor() const {
    return actor_.get();
}

void FieldEventTrigger::OnEnded(std::int32_t endKind, std::int64_t, std::int64_t) {
    OnResult(endKind);
}

void FieldEventTrigger::OnError(const ScriptException& error) {
    eng::Debug::LogError(error.what());
    OnResult(4);
}

void FieldEventTrigger::OnWarning(const ScriptWarningException& warning) {
    eng::Debug::LogWarning(warning.what());
}

}  // namespace game
