#include "game/system/scenes/SteppedJobRunner.h"

#include <algorithm>
#include <exception>

#include "engine/core/Debug.h"

namespace game {

void SteppedJobRunner::Add(std::shared_ptr<SteppedJob> job) {
    if (job != nullptr)
        jobs_.push_back(std::move(job));
}

void SteppedJobRunner::Remove(const SteppedJob* job) {
    std::erase_if(jobs_, [job](const auto& held) { return held.get() == job; });
}

void SteppedJobRunner::RemoveByRoutine(const eng::IEnumerator* routine) {
    std::erase_if(jobs_, [routine](const auto& held) { return held->Owns(routine); });
}

bool SteppedJobRunner::ContainsRoutine(const eng::IEnumerator* routine) const {
    return std::any_of(jobs_.begin(), jobs_.end(),
                       [routine](const auto& held) { return held->Owns(routine); });
}

void SteppedJobRunner::Update() {
    if (jobs_.empty())
        return;
    for (const auto& job : jobs_)
        if (job->GetState() == SteppedJob::kFinished)
            finishedScratch_.push_back(job);
    if (!finishedScratch_.empty()) {
        for (const auto& job : finishedScratch_) {
            job->ClearRoutine();
            Remove(job.get());
        }
        finishedScratch_.clear();
    }
    // Routines may add jobs while they run; those wait for the next frame.
    const std::vector<std::shared_ptr<SteppedJob>> stepped = jobs_;
    for (const auto& job : stepped) {
        if (!job->IsRunning())
            continue;
        // One failing routine must not hold up the others: it is reported and its job ends.
        try {
            job->Step();
        } catch (const std::exception& e) {
            eng::Debug::LogException(e);
            job->Finish();
        }
    }
}

}  // namespace game
