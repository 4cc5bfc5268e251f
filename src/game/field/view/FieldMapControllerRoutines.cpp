// The routines the field scene's map-load graph runs for the map controller: the map load, the stopped-music
// wait, the builder's mode, the map's sound and the map's start event.
#include <fmt/format.h>

#include <memory>
#include <utility>

#include "engine/core/Console.h"
#include "engine/core/Errors.h"
#include "engine/core/GC.h"
#include "engine/core/Time.h"
#include "game/core/log/Log.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MapRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/field/events/IFieldEventManager.h"
#include "game/field/map/FieldEntity.h"
#include "game/field/map/FieldMapLoader.h"
#include "game/field/render/MapHistoryStack.h"
#include "game/field/render/MapLinkPoint.h"
#include "game/field/render/TransportEntry.h"
#include "game/field/render/TransportManager.h"
#include "game/field/view/CameraScript.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldTrigger.h"
#include "game/state/field/FieldLocationState.h"
#include "game/system/sound/AssetRequestBatch.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

namespace {

// How long the music wait goes on after channel 0 has stopped.
constexpr float kMusicSettleSeconds = 0.1f;

// One update of the runner; true once it has no active task. (The task runners step a routine with
// MoveNext alone, so a routine waits on a runner in a loop of its own rather than yielding a nested one.)
bool StepRunner(TaskRunner& runner) {
    if (runner.GetActiveCount() > 0)
        runner.Update();
    return runner.GetActiveCount() == 0;
}

}  // namespace

TaskPtr FieldMapController::CreateSequenceRoutine() {
    return CoroutineTask::Create(MapLoadRoutine());
}

eng::Routine FieldMapController::MapLoadRoutine() {
    eng::GC::Collect();
    co_yield nullptr;
    if (loadRequest_ == nullptr)
        throw eng::InvalidOperationException("FieldMapController: a map load without a map load request");
    const std::shared_ptr<MapLoadRequest> request = loadRequest_;
    FieldMapLoader& loader = FieldMapLoader::Instance();
    loader.Load(*request, false);
    while (!loader.IsLoadDone()) {
        loader.Update();
        if (loader.IsLoadDone())
            break;
        co_yield nullptr;
    }
    if (loader.HasFailed() || builder_ == nullptr) {
        eng::Debug::LogError(fmt::format("Map {} ({}) did not load: {}", request->GetMapId(),
                                         request->GetMapName(),
                                         builder_ == nullptr ? "no map builder" : loader.GetFailure()));
        loader.Finish();
        co_return;
    }
    // The runner is this routine's own: disposed when the build has ended.
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(builder_->BuildMapCoroutine(loader.GetRequest())));
    runner->Start();
    loader.Finish();
    while (!StepRunner(*runner))
        co_yield nullptr;
    runner->Dispose();
}

TaskPtr FieldMapController::CreateParallelRoutine() {
    return CoroutineTask::Create(MusicWaitRoutine());
}

eng::Routine FieldMapController::MusicWaitRoutine() {
    if (!musicStopped_) {
        musicStopped_ = false;
        co_yield nullptr;
        co_return;
    }
    while (SoundManager::HasInstance() && SoundManager::Instance().get()->IsMusicChannelActive(0))
        co_yield nullptr;
    for (float waited = 0.0f; waited < kMusicSettleSeconds;) {
        waited += eng::Time::deltaTime();
        co_yield nullptr;
    }
    musicStopped_ = false;
    co_yield nullptr;
}

TaskPtr FieldMapController::CreateBuilderModeRoutine(std::int32_t mode) {
    return CoroutineTask::Create([](FieldMapController* self, std::int32_t value) -> eng::Routine {
        co_yield nullptr;
        self->SetBuilderMode(value);
    }(this, mode));
}

TaskPtr FieldMapController::CreateMapSoundRoutine(bool flag) {
    return CoroutineTask::Create(MapSoundRoutine(flag));
}

eng::Routine FieldMapController::MapSoundRoutine(bool flag) {
    const std::int32_t music = GetMapMusicId(GetCurrentMap());
    if (PlayMapSound(flag) || music < 1)
        co_return;
    // The music's table entry is started and its load waited for (a music without a sound record gives no
    // load, after the sound manager's warning); then the map's sound is tried again.
    const std::shared_ptr<AssetRequestBatch> load =
        SoundManager::HasInstance() ? SoundManager::Instance()->PlayTableEntry(music) : nullptr;
    while (load != nullptr && !load->IsDone())
        co_yield nullptr;
    PlayMapSound(flag);
}

TaskPtr FieldMapController::CreateMapStartRoutine(std::shared_ptr<TaskRunner> runner) {
    return CoroutineTask::Create(MapStartRoutine(std::move(runner)));
}

eng::Routine FieldMapController::MapStartRoutine(std::shared_ptr<TaskRunner> runner) {
    bool pendingRan = false;
    if (host_ != nullptr) {
        // An event left pending by the previous map (the arrival's) runs first. It leaves the scene state to
        // the loading: the loading's remainder below still has to show the map, fade in and finish, and the
        // field must not walk before that.
        std::shared_ptr<FieldEventTrigger> trigger = host_->CreateEventTrigger();
        if (trigger->Fire(std::string(), false, false)) {
            pendingRan = true;
            while (!trigger->IsDone())
                co_yield nullptr;
            trigger->Dispose();
            ResumeFieldActivity();
        } else {
            trigger->Dispose();
            // A waiting event that could not start here (its script is not on this map) is dropped: left
            // waiting it would refuse every later event that waits (a fixed battle's return event).
            if (IFieldEventManager* manager = FieldEventSeams::Current().manager;
                manager != nullptr && manager->HasPendingEvent() && !manager->IsEventRunning()) {
                manager->ClearPendingEvent();
                Log::Instance().Write(
                    LogLevel::General,
                    "Field: the waiting event did not start on this map and no longer waits");
            }
            // Otherwise the map's own event, run to its end before the loading's remainder.
            const FieldEntity* map = GetCurrentMap();
            const std::optional<std::string> name = map != nullptr ? map->GetEventName() : std::nullopt;
            trigger = host_->CreateEventTrigger();
            const bool fired = name.has_value() && !name->empty() && trigger->Fire(*name, false, false);
            while (fired && !trigger->IsDone())
                co_yield nullptr;
            trigger->Dispose();
        }
    }
    RestoreMovedObjects();
    // The encounter checker learns the area the player starts in before the first step is taken.
    UpdateEncounterArea();
    if (!pendingRan) {
        StopFieldActivity();
        ResumeFieldActivity();
    }
    // The loading's remainder runs after a pending event too: the arrival events of this game's data do not
    // show the map, start its music, fade in or finish the loading themselves.
    if (runner != nullptr) {
        runner->Start();
        while (!StepRunner(*runner))
            co_yield nullptr;
        runner->Dispose();
        runner.reset();
    }
    // A map entered at a saved place takes back the objects the saved location lists as completed.
    if (loadRequest_ != nullptr && loadRequest_->HasPlacement())
        for (const std::int32_t id :
             std::vector<std::int32_t>(FieldLocationState::Instance().location.markedObjectIds))
            MarkObjectDone(id);
}

TaskPtr FieldMapController::CreateReleaseMapRoutine(bool keep) {
    return CoroutineTask::Create([](FieldMapController* self, bool keepMap) -> eng::Routine {
        if (self->builder_ != nullptr)
            self->builder_->ReleaseCurrentMap(keepMap);
        co_yield nullptr;
    }(this, keep));
}

}  // namespace game

namespace game {

void FieldMapController::ShakeCameraIfPerspective() {
    if (IsMapFlagSet() && GetCameraScript() != nullptr)
        GetCameraScript()->Run(kShakeCameraScript);
}

void FieldMapController::ApplyMapListEntry(const MapListArgument& argument) {
    const LocationRecord* target = RecordLookup::Find<LocationRecord>(argument.targetMapId);
    const MapRecord* group = target != nullptr ? RecordLookup::Find<MapRecord>(target->GetInt(11)) : nullptr;
    if (group == nullptr || mapListState_ == nullptr)
        return;
    if (group->GetInt(1) == 0) {
        mapListState_->Clear();
        return;
    }
    const FieldEntity* map = GetCurrentMap();
    for (const std::shared_ptr<MapLinkPoint>& entry : mapListEntries)
        if (entry != nullptr && entry->HasKey(argument.key)) {
            if (mapListProvider)
                mapListProvider(*mapListState_, argument.targetMapId, argument.value,
                                map != nullptr ? map->GetId() : 0, *entry);
            return;
        }
}

void FieldMapController::OnMapLinkUsed(std::int32_t targetMapId, const std::string& key) {
    ApplyMapListEntry({targetMapId, key, 0});
}

bool FieldMapController::UseAreaObjectPending() {
    if (areaState_ == nullptr)
        return false;
    // The pending value is taken (and so cleared) first: it is spent even when no object is there to use it.
    std::int32_t pending = 0;
    if (!areaState_->TryTakePendingRequest(pending))
        return false;
    const TransportEntry* current = areaState_->GetCurrentEntry();
    FieldActor* object = current != nullptr ? current->actor.get() : nullptr;
    if (object == nullptr || !eng::Alive(object))
        return false;
    const bool used = object->UseWith(pending);
    if (FieldActor* player = player_.get())
        player->SetHeldObject(nullptr);
    return used;
}

bool FieldMapController::UseAreaObject(std::int32_t value) {
    const TransportEntry* current = areaState_ != nullptr ? areaState_->GetCurrentEntry() : nullptr;
    FieldActor* object = current != nullptr ? current->actor.get() : nullptr;
    if (object == nullptr || !eng::Alive(object))
        return false;
    areaState_->SetPendingRequest(object->GetUseValue());
    const bool used = object->UseWith(value);
    if (FieldActor* player = player_.get())
        player->SetHeldObject(object);
    return used;
}

}  // namespace game
