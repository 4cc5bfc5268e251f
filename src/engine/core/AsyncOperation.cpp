/*
 * Runs completion subscribers once, guarded by the engine when there is one.
 */
#include "engine/core/AsyncOperation.h"

#include "engine/core/Engine.h"

namespace eng {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> fn) {
    if (!fn)
        return;
    if (done_) {
        fn(*this);
        return;
    }
    completed_.push_back(std::move(fn));
}

void AsyncOperation::Complete() {
    if (done_)
        return;
    // Set before the subscribers run, so one that subscribes again is called at once and a nested
    // Complete does nothing.
    done_ = true;
    progress_ = 1.0f;
    auto subscribers = std::move(completed_);
    completed_.clear();
    Engine* engine = Engine::CurrentOrNull();
    for (auto& fn : subscribers) {
        if (engine != nullptr)
            engine->GuardCall([&] { fn(*this); });
        else
            fn(*this);
    }
}

void AsyncOperation::Fail(std::string error) {
    // Set before Complete so subscribers see failed(), which needs a non-empty text.
    error_ = error.empty() ? std::string("failed") : std::move(error);
    Complete();
}

}  // namespace eng
