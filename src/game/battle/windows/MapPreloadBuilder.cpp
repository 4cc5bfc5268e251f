/*
 * Feeds queued map requests one at a time through a sequential task runner that the per-frame
 * update advances. Enqueue only stores a request; a later Update that finds no runner takes the
 * front of the queue and builds its step list. Once the runner has no active task it is dropped
 * and the next request starts in the same frame. The steps hold this builder by plain pointer, so
 * the runner must end before the builder does.
 */
#include "game/battle/windows/MapPreloadBuilder.h"

#include <algorithm>
#include <utility>

#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/system/tasks/ActionTask.h"
#include "game/system/tasks/ActionTaskWithArgs.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

MapPreloadBuilder::MapPreloadBuilder(const FieldMapBuilder& other) {
    CopyShared(other);
}

MapPreloadBuilder::~MapPreloadBuilder() {
    // Ends the load before the shared state is detached, because its steps work on that state
    // through this builder.
    if (loadRunner_ != nullptr)
        loadRunner_->Dispose();
    // What the builder shares stays with the builder it was made from.
    DetachShared();
}

void MapPreloadBuilder::Enqueue(std::shared_ptr<const MapLoadRequest> request) {
    // Duplicates are not refused here; callers ask CanEnqueue first.
    requestQueue_.push_back(std::move(request));
}

bool MapPreloadBuilder::CanEnqueue(const MapLoadRequest& request) const {
    const std::string& mapName = request.GetMapName();
    if (currentRequest_ != nullptr && currentRequest_->GetMapName() == mapName)
        return false;
    // Tested before the queue, so a held map is accepted even when a request for it is already
    // waiting.
    if (GetHeldMap(mapName) != nullptr)
        return true;
    return std::none_of(requestQueue_.begin(), requestQueue_.end(),
                        [&mapName](const auto& queued) { return queued->GetMapName() == mapName; });
}

bool MapPreloadBuilder::Update() {
    if (!enabled_)
        return true;
    if (loadRunner_ != nullptr) {
        if (loadRunner_->GetActiveCount() == 0) {
            loadRunner_->Dispose();
            // Must be null before StartNext: that pops the request first, and Start returns early
            // while a runner exists, which would lose it.
            loadRunner_ = nullptr;
            StartNext();
        } else {
            loadRunner_->Update();
        }
    } else {
        StartNext();
    }
    // Runs in idle frames too, whether or not a load is in progress.
    FieldMapBuilder::Update();
    return false;
}

void MapPreloadBuilder::Dispose() {
    requestQueue_.clear();
    currentRequest_ = nullptr;
    enabled_ = false;
    if (loadRunner_ != nullptr) {
        loadRunner_->Dispose();
        loadRunner_ = nullptr;
    }
    FieldMapBuilder::Dispose();
}

bool MapPreloadBuilder::RegisterEntityAsset(const MapObjectDef& record) {
    switch (record.type) {
        case kKindFormA:
        case kKindFormB:
        case kKindAlternate:
        case kKindFormBSecond:
            // An entity without a record of its own has nothing to register and still counts as handled.
            if (record.masterId > 0)
                ++registeredEntities_;
            return true;
        default:
            return false;
    }
}

TaskPtr MapPreloadBuilder::CreateUpdateTask(std::shared_ptr<MapPreloadBuilder> builder) {
    // The task shares ownership of the builder, keeping it alive as long as the task exists.
    // Update's result is ignored, so disabling the builder does not end the task.
    return ActionTask::Create([builder = std::move(builder)] {
        builder->Update();
        return false;
    });
}

std::size_t MapPreloadBuilder::GetPendingStepCount() const {
    return loadRunner_ == nullptr ? 0 : loadRunner_->GetActiveCount();
}

void MapPreloadBuilder::StartNext() {
    if (requestQueue_.empty())
        return;
    std::shared_ptr<const MapLoadRequest> request = std::move(requestQueue_.front());
    requestQueue_.pop_front();
    Start(std::move(request));
}

void MapPreloadBuilder::AddStep(bool (FieldMapBuilder::*step)(Args&),
                                const std::shared_ptr<const MapLoadRequest>& request) {
    // Each step gets its own Args made from the same shared request.
    loadRunner_->Add(std::make_shared<ActionTaskWithArgs>(
        [this, step](Args& args) { return (this->*step)(args); }, Args{request}));
}

void MapPreloadBuilder::Start(std::shared_ptr<const MapLoadRequest> request) {
    if (loadRunner_ != nullptr)
        return;
    // Set before any step runs, so CanEnqueue refuses this map for the whole load.
    currentRequest_ = request;
    loadRunner_ = std::make_unique<TaskRunner>(TaskRunner::kSequential);
    AddStep(&FieldMapBuilder::RunRequestHook, request);
    // Checked when the load starts, not when it was queued: a map that became held while waiting
    // skips the build. A held map gets two tasks, a new one ten.
    if (GetHeldMap(request->GetMapName()) == nullptr) {
        AddStep(&FieldMapBuilder::PrepareMap, request);
        // WaitForPendingInits stands at both ends, so it is passed once before the asset steps and
        // again before the staged build.
        for (const auto step : {&FieldMapBuilder::WaitForPendingInits, &FieldMapBuilder::QueueMapObjectAssets,
                                &FieldMapBuilder::QueueMapExtraAssets, &FieldMapBuilder::QueueEntityAssets,
                                &FieldMapBuilder::CheckRequest, &FieldMapBuilder::WaitForPendingInits})
            AddStep(step, request);
        loadRunner_->Add(CoroutineTask::Create(BuildMapEntityStaged(request)));
    }
    loadRunner_->Add(ActionTask::Create([this] {
        ClearCurrent();
        return true;
    }));
    loadRunner_->Start();
}

}  // namespace game
