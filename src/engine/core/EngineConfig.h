#pragma once

#include <filesystem>

namespace eng {

// When a job on a worker thread ends, pinned for tests that show nothing in the game depends on it.
enum class WorkerJobEnd {
    // As the worker gets to it, concurrently with the main thread.
    AsScheduled,
    // Before ThreadPool::Run returns: the earliest a job can end.
    BeforeRunReturns,
    // Only while the main thread waits for the workers (the frame's wait, or a look at the job's task):
    // the latest a job can end.
    WhenWaitedFor,
};

// Everything about a run that is not game logic: where data and stored files live and how time advances.
struct EngineConfig {
    // Folder of the game's data (text assets, tables, scenes' content). Assets can never be read from
    // outside it.
    std::filesystem::path dataRoot = "data/sample";
    // Folder for what the game writes: saves, options, player preferences. Empty: a fresh folder under the
    // system's temporary folder, removed when the engine shuts down.
    std::filesystem::path persistentRoot;
    // Duration of one frame in seconds, as the frame loop's clocks advance.
    double frameSeconds = 1.0 / 60.0;
    // Frames between an asynchronous load request and its completion.
    int assetLatencyFrames = 1;
    int sceneLatencyFrames = 1;
    // When true, an exception escaping a life-cycle call or coroutine step is rethrown instead of logged.
    bool rethrowExceptions = false;
    // When true, every console entry is also written to standard error (the environment variable
    // ENGINE_LOG does the same).
    bool echoLog = false;
    // Seed of the global random generator at start.
    int randomSeed = 0;
    // Worker threads of the thread pool. 0 runs every job inline on the thread that starts it (tests);
    // the host uses real workers.
    int workerThreads = 0;
    // When worker jobs end (tests); the game sees the same either way.
    WorkerJobEnd workerJobEnd = WorkerJobEnd::AsScheduled;
};

}  // namespace eng
