#pragma once

#include <vector>

#include "engine/core/EngineConfig.h"

namespace testing_support {

// How the engine runs jobs handed to its thread pool, and when a worker ends them.
struct JobTiming {
    const char* name;
    int workers;
    eng::WorkerJobEnd end;

    eng::EngineConfig Apply(eng::EngineConfig config) const {
        config.workerThreads = workers;
        config.workerJobEnd = end;
        return config;
    }
};

inline constexpr JobTiming kJobsInline{"inline", 0, eng::WorkerJobEnd::AsScheduled};

// Every way of running jobs on workers that a test compares with kJobsInline: as scheduled, ended at once,
// ended as late as the engine allows, and ended late in the order they were started (one worker).
inline std::vector<JobTiming> WorkerJobTimings() {
    return {{"two workers", 2, eng::WorkerJobEnd::AsScheduled},
            {"jobs ended before Run returns", 2, eng::WorkerJobEnd::BeforeRunReturns},
            {"jobs ended when waited for", 2, eng::WorkerJobEnd::WhenWaitedFor},
            {"one worker, jobs ended when waited for", 1, eng::WorkerJobEnd::WhenWaitedFor}};
}

}  // namespace testing_support
