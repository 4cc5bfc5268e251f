#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/system/scenes/PendingSceneLoad.h"
#include "game/system/scenes/SceneEntry.h"
#include "game/system/scenes/SteppedJob.h"
#include "game/system/scenes/SteppedJobRunner.h"

namespace game {

// The loading machinery shared by the scene registry and the scene-set controllers: a list of scene loads in
// progress and the one job runner, on an object kept across scene loads, that advances their routines
// once per frame. Loaders are held by shared pointers: their routines keep only weak ones, so a loader that
// goes away stops its routines instead of leaving them pointing at nothing.
class SceneLoaderBase : public std::enable_shared_from_this<SceneLoaderBase> {
public:
    // Finds the runner's object by its name, or creates it (kept across scene loads) with a runner on it.
    SceneLoaderBase();
    virtual ~SceneLoaderBase() = default;
    SceneLoaderBase(const SceneLoaderBase&) = delete;
    SceneLoaderBase& operator=(const SceneLoaderBase&) = delete;

    // Starts loading one scene and keeps it in the pending list.
    void AddLoad(const std::string& group, const std::string& name);
    void AddLoadByName(const std::string& name) { AddLoad(std::string(), name); }
    // Whether the asset loader holds every pending scene; true for an empty list.
    bool AreAllLoaded() const;
    // Finishes every pending load in order into `list` and answers the scene names in the same order.
    std::vector<std::string> CollectCompleted(std::vector<std::shared_ptr<SceneEntry>>& list);
    // Finishes and forgets every pending load.
    void ClearPending();
    std::size_t PendingCount() const { return pending_ != nullptr ? pending_->size() : 0; }
    // The pending scenes that can never arrive ("group/name", in load order): a wait for them must end.
    std::vector<std::string> UnavailableScenes() const;

    // Forward to the runner; InvalidOperationException once the runner's object is gone.
    void AddOperation(std::shared_ptr<SteppedJob> operation);
    bool IsOperationRunning(const eng::IEnumerator* routine) const;
    void RemoveOperations(const eng::IEnumerator* routine);

    // The loader's load routine for the operation: once every pending scene is loaded it calls
    // OnLoadsComplete, and on the following advance it finishes the operation.
    eng::EnumeratorPtr CreateLoadRoutine(SteppedJob* operation);

protected:
    // Called by the load routine when every pending load has loaded.
    virtual void OnLoadsComplete() {}
    // Starts a new operation with a new load routine, hands it to the runner and answers the routine.
    eng::EnumeratorPtr StartLoadRoutine();
    SteppedJobRunner& Runner() const;

private:
    static eng::Routine LoadRoutine(std::weak_ptr<SceneLoaderBase> self, SteppedJob* operation);

    eng::Ref<SteppedJobRunner> runner_;
    std::unique_ptr<std::vector<std::shared_ptr<PendingSceneLoad>>> pending_;
};

}  // namespace game
