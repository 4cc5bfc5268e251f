#pragma once

#include <string>
#include <thread>

#include "engine/core/MainThreadContext.h"
#include "engine/core/Task.h"

namespace game {

// Waits on the main thread for a stored-file read, draining the main-thread queue the read resumes on;
// the text it delivered, or "" for a read that failed.
inline std::string WaitForStoredText(eng::Task<std::string>& task) {
    while (!task.IsCompleted()) {
        eng::MainThreadContext::Current().Drain();
        if (!task.IsCompleted())
            std::this_thread::yield();
    }
    return task.IsFaulted() ? std::string() : std::string(task.Result());
}

}  // namespace game
