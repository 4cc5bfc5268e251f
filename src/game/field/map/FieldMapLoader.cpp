/*
 * Runs one map load at a time as a queue of builder steps, ticked by Update until no step is left
 * or something fails. Load copies the request, and each step gets that same copy through its
 * arguments. Failures arrive two ways, as an error the builder recorded or as an exception thrown
 * during the tick, and both end in Fail. The caller polls IsLoadDone and then calls Finish; until
 * then a further Load does nothing.
 */
#include "game/field/map/FieldMapLoader.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "game/field/map/MapLoadRequest.h"
#include "game/system/tasks/ActionTaskWithArgs.h"
#include "game/system/tasks/TaskRunner.h"

namespace game {

FieldMapLoader::FieldMapLoader() = default;
FieldMapLoader::~FieldMapLoader() = default;

FieldMapLoader& FieldMapLoader::Instance() {
    return eng::Engine::Current().Service<FieldMapLoader>();
}

std::shared_ptr<FieldMapBuilder> FieldMapLoader::GetBuilder() {
    FieldMapLoader& loader = Instance();
    if (loader.builder_ == nullptr)
        loader.builder_ = std::make_shared<FieldMapBuilder>();
    return loader.builder_;
}

void FieldMapLoader::DropBuilder() {
    Instance().builder_ = nullptr;
}

void FieldMapLoader::AddStep(Step step) {
    // The step keeps the builder of its load, even when the loader is handed another one meanwhile.
    std::shared_ptr<FieldMapBuilder> builder = builder_;
    runner_->Add(std::make_shared<ActionTaskWithArgs>(
        [builder, step](FieldMapBuilder::Args& args) { return ((*builder).*step)(args); },
        FieldMapBuilder::Args{request_}));
}

// Kept apart from Load so that the held-map step can append the same sequence while the runner is
// already working; the last wait covers what the queueing steps requested.
void FieldMapLoader::AddAssetSteps() {
    AddStep(&FieldMapBuilder::WaitForPendingInits);
    AddStep(&FieldMapBuilder::QueueMapObjectAssets);
    AddStep(&FieldMapBuilder::QueueMapExtraAssets);
    AddStep(&FieldMapBuilder::QueueEntityAssets);
    AddStep(&FieldMapBuilder::CheckRequest);
    AddStep(&FieldMapBuilder::WaitForPendingInits);
}

void FieldMapLoader::Load(const MapLoadRequest& request, bool withCommonAssets) {
    if (runner_ != nullptr)
        return;
    if (builder_ == nullptr)
        builder_ = std::make_shared<FieldMapBuilder>();
    request_ = std::make_shared<const MapLoadRequest>(request);
    failed_ = false;
    failure_.clear();
    runner_ = std::make_unique<TaskRunner>(TaskRunner::kSequential);
    if (withCommonAssets)
        AddStep(&FieldMapBuilder::QueueCommonAssets);
    AddStep(&FieldMapBuilder::RunRequestHook);
    // Read before any step has run, so it only decides the shape of the queue; PrepareMap can
    // still change the answer.
    const bool held = builder_->GetHeldMap(request_->GetMapName()) != nullptr;
    if (held) {
        // A held map that PrepareMap destroys (its variant selection changed) is loaded as one not held:
        // the asset steps follow it after all.
        std::shared_ptr<FieldMapBuilder> builder = builder_;
        runner_->Add(std::make_shared<ActionTaskWithArgs>(
            [this, builder](FieldMapBuilder::Args& args) {
                if (!builder->PrepareMap(args))
                    return false;
                if (builder->GetHeldMap(request_->GetMapName()) == nullptr)
                    AddAssetSteps();
                return true;
            },
            FieldMapBuilder::Args{request_}));
    } else {
        AddStep(&FieldMapBuilder::PrepareMap);
        AddAssetSteps();
    }
    runner_->Start();
}

void FieldMapLoader::Fail(const std::string& cause) {
    failed_ = true;
    failure_ = fmt::format("FieldMapLoader: the load of map '{}' failed: {}",
                           request_ != nullptr ? request_->GetMapName() : std::string(), cause);
    eng::Debug::LogError(failure_);
    // The runner is disposed but not reset, so IsLoadDone reports true and Load stays blocked
    // until Finish.
    runner_->Dispose();
}

bool FieldMapLoader::FailOnLoadError() {
    std::optional<std::string> error = builder_->TakeLoadError();
    if (error.has_value())
        Fail(*error);
    return error.has_value();
}

void FieldMapLoader::Update() {
    if (runner_ == nullptr || builder_ == nullptr || failed_)
        return;
    // The builder may have been updated by its owner first: its recorded error is the cause, not what a
    // later step finds missing.
    if (FailOnLoadError())
        return;
    try {
        runner_->Update();
        builder_->Update();
    } catch (const std::exception& error) {
        // The builder's recorded error takes precedence over the exception, which may be only its
        // consequence.
        if (!FailOnLoadError())
            Fail(error.what());
        return;
    }
    // Picks up an error the builder recorded during this tick without throwing.
    FailOnLoadError();
}

bool FieldMapLoader::IsLoadDone() const {
    // A failed load counts as done too, so true does not mean the map is there. Without a runner,
    // before Load or after Finish, the answer is false.
    return runner_ != nullptr && (failed_ || runner_->GetActiveCount() == 0);
}

std::size_t FieldMapLoader::GetPendingStepCount() const {
    return runner_ == nullptr ? 0 : runner_->GetActiveCount();
}

void FieldMapLoader::Finish() {
    if (runner_ == nullptr)
        throw eng::NullReferenceException("FieldMapLoader: Finish without a load");
    // failed_ and failure_ are left alone, so the cause of a failure survives until the next Load
    // clears it.
    runner_->Dispose();
    runner_ = nullptr;
    request_ = nullptr;
}

}  // namespace game
