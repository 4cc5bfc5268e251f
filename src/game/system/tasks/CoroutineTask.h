#pragma once

#include <memory>

#include "engine/core/Coroutine.h"
#include "game/system/tasks/Task.h"

namespace game {

// A task around a coroutine body, advanced one step per update. What the body yields is ignored: a wait
// it yields does not hold it back, each update is one step.
class CoroutineTask : public Task {
public:
    explicit CoroutineTask(eng::EnumeratorPtr body) : body_(std::move(body)) {}
    static std::shared_ptr<CoroutineTask> Create(eng::EnumeratorPtr body);
    static std::shared_ptr<CoroutineTask> Create(eng::Routine&& body);

    void Update() override;
    void End() override { body_.reset(); }

private:
    eng::EnumeratorPtr body_;
};

}  // namespace game
