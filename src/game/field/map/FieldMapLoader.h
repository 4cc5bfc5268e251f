#pragma once

#include <memory>
#include <string>

#include "game/field/map/FieldMapBuilder.h"

namespace game {

class MapLoadRequest;
class TaskRunner;

// Runs one map load at a time and owns the game's one map builder (created on first need, kept across
// loads). A load is a sequential list of the builder's load steps, run by Update once per frame (a run of
// steps that are done at once finishes within one frame), followed each frame by the builder's own Update.
// Callers start a load with Load, call Update every frame until IsLoadDone, read HasFailed, then Finish.
//
// A step that throws, or a load error the builder records, ends the load: the error is logged once, the list
// is dropped and the load is done with HasFailed set; the step is not run again. One instance per engine;
// main thread only.
class FieldMapLoader {
public:
    FieldMapLoader();
    ~FieldMapLoader();
    FieldMapLoader(const FieldMapLoader&) = delete;
    FieldMapLoader& operator=(const FieldMapLoader&) = delete;

    static FieldMapLoader& Instance();

    // The instance's builder, created first when it has none.
    static std::shared_ptr<FieldMapBuilder> GetBuilder();
    // Forgets the builder (without disposing it); the next GetBuilder creates a new one.
    static void DropBuilder();
    void SetBuilder(std::shared_ptr<FieldMapBuilder> builder) { builder_ = std::move(builder); }
    const std::shared_ptr<FieldMapBuilder>& PeekBuilder() const { return builder_; }

    // Starts a load of the request (with the common objects' assets first when asked); ignored while a load
    // exists, finished or not.
    void Load(const MapLoadRequest& request, bool withCommonAssets);
    // One frame of the load: the step list, then the builder. Nothing without a load or a builder.
    void Update();
    // True once the load's steps have all finished or the load failed; false without a load.
    bool IsLoadDone() const;
    bool HasFailed() const { return failed_; }
    // The error that ended the load; empty when none.
    const std::string& GetFailure() const { return failure_; }
    // Ends the load (every step left is aborted); NullReferenceException without a load.
    void Finish();
    bool IsLoading() const { return runner_ != nullptr; }
    const std::shared_ptr<const MapLoadRequest>& GetRequest() const { return request_; }
    // The number of steps still in the list.
    std::size_t GetPendingStepCount() const;

private:
    using Step = bool (FieldMapBuilder::*)(FieldMapBuilder::Args&);
    void AddStep(Step step);
    void AddAssetSteps();
    void Fail(const std::string& cause);
    // Fails the load with the builder's recorded load error, when it has one.
    bool FailOnLoadError();

    std::unique_ptr<TaskRunner> runner_;
    std::shared_ptr<const MapLoadRequest> request_;
    std::shared_ptr<FieldMapBuilder> builder_;
    bool failed_ = false;
    std::string failure_;
};

}  // namespace game
