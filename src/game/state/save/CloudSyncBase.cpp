/*
 * Owns the context and the queued runner that carries cloud work. Init creates both and must come
 * before Enqueue, which throws without a runner, while Update simply does nothing.
 */
#include "game/state/save/CloudSyncBase.h"

#include <string>

#include "engine/core/Errors.h"
#include "game/system/platform/PlatformService.h"

namespace game {

void CloudSyncBase::Init() {
    state_ = std::make_unique<CloudSyncContext>();
    runner_ = std::make_unique<TaskRunner>(TaskRunner::kQueued);
    runner_->Start();
}

void CloudSyncBase::Enqueue(TaskPtr task) {
    if (!runner_)
        throw eng::InvalidOperationException("A cloud task was queued before the cloud copy was initialised");
    runner_->Enqueue(std::move(task));
}

void CloudSyncBase::Update() {
    if (runner_)
        runner_->Update();
}

bool CloudSyncBase::ListCloudFiles() {
    const PlatformService& platform = *PlatformService::Instance();
    if (!platform.IsCloudEnabled())
        return false;
    const std::int32_t count = platform.GetCloudFileCount();
    std::string name;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int32_t size = 0;
        // Each pass overwrites the name, so only the last file decides the result; with no files
        // it stays empty.
        name = platform.GetCloudFileNameAndSize(i, size);
    }
    return !name.empty();
}

}  // namespace game
