#pragma once

#include <memory>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/MonoBehaviour.h"
#include "game/system/scenes/SteppedJob.h"

namespace game {

// The component that steps the scene loaders' jobs: one shared instance on an object kept across scene
// loads. Each frame it first drops the jobs finished since the last frame (they lose their routine), then
// steps every running one once, in list order; paused and idle jobs stay and are not stepped.
class SteppedJobRunner final : public eng::MonoBehaviour {
public:
    // The name of the object every scene loader looks for.
    static constexpr const char* kObjectName = "SceneOperationRunner";

    // Appended as it is (the callers never add a job twice).
    void Add(std::shared_ptr<SteppedJob> job);
    void Remove(const SteppedJob* job);
    // Removes the jobs of the routine (the callers hold one job per routine).
    void RemoveByRoutine(const eng::IEnumerator* routine);
    // Whether a held job owns the routine, whatever its state: a job finished this frame still counts
    // until the next update drops it.
    bool ContainsRoutine(const eng::IEnumerator* routine) const;
    std::size_t Count() const { return jobs_.size(); }

    void Update() override;

private:
    std::vector<std::shared_ptr<SteppedJob>> jobs_;
    std::vector<std::shared_ptr<SteppedJob>> finishedScratch_;
};

}  // namespace game
