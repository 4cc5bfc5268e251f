#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

// An operation that completes on a later frame (asset and scene loads, web requests).
class AsyncOperation : public std::enable_shared_from_this<AsyncOperation> {
public:
    virtual ~AsyncOperation() = default;

    bool isDone() const { return done_; }
    float progress() const { return done_ ? 1.0f : progress_; }
    int priority = 0;
    bool allowSceneActivation = true;
    // Empty when the operation succeeded.
    const std::string& error() const { return error_; }
    bool failed() const { return !error_.empty(); }

    // Called once when the operation completes; a subscriber added after completion is called at once.
    void OnCompleted(std::function<void(AsyncOperation&)> fn);

    // Marks the operation done and fires the completion subscribers (engine services call this).
    void Complete();
    void Fail(std::string error);
    void set_progress(float value) { progress_ = value; }

private:
    bool done_ = false;
    float progress_ = 0.0f;
    std::string error_;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace eng
