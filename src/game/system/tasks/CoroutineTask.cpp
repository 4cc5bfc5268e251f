/*
 * Advances the held body by one MoveNext per update; the first false answer releases the body and
 * marks the task done, ahead of End.
 */
#include "game/system/tasks/CoroutineTask.h"

namespace game {

std::shared_ptr<CoroutineTask> CoroutineTask::Create(eng::EnumeratorPtr body) {
    return std::make_shared<CoroutineTask>(std::move(body));
}

std::shared_ptr<CoroutineTask> CoroutineTask::Create(eng::Routine&& body) {
    return Create(std::move(body).Share());
}

void CoroutineTask::Update() {
    if (!body_ || !IsRunning())
        return;
    if (!body_->MoveNext()) {
        body_.reset();
        SetState(kDone);
    }
}

}  // namespace game
