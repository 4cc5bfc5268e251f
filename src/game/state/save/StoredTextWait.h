#pragma once

#include <chrono>
#include <string>
#include <thread>

#include "engine/core/Errors.h"
#include "engine/core/MainThreadContext.h"
#include "engine/core/Task.h"

namespace game {

// How long a stored-file read may take before the wait gives up: a small file reads in milliseconds, so only
// a read that will never finish (a lost worker, a read that never resumes) comes near it.
inline constexpr std::chrono::milliseconds kStoredTextWaitLimit{60'000};

// Waits on the main thread for a stored-file read, draining the main-thread queue the read resumes on;
// the text it delivered, or "" for a read that failed. A read still running after `limit` throws
// TimeoutException naming the file, rather than holding the main thread for ever.
inline std::string WaitForStoredText(eng::Task<std::string>& task, const std::string& fileName,
                                     std::chrono::milliseconds limit = kStoredTextWaitLimit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!task.IsCompleted()) {
        eng::MainThreadContext::Current().Drain();
        if (task.IsCompleted())
            break;
        if (std::chrono::steady_clock::now() >= deadline)
            throw eng::TimeoutException("The stored file '" + fileName + "' was still being read after " +
                                        std::to_string(limit.count()) + " ms; the read was given up");
        std::this_thread::yield();
    }
    return task.IsFaulted() ? std::string() : std::string(task.Result());
}

}  // namespace game
