/*
 * Wraps a running asset load as a one-step task and hands a late result back to the loader when
 * the task is closed early.
 */
#include "game/system/assets/AddressLoadRequest.h"

#include "game/system/assets/AssetLoader.h"

namespace game {

AddressLoadRequest::AddressLoadRequest(std::string address, std::shared_ptr<eng::AssetLoadHandle> handle)
    : address_(std::move(address)), handle_(std::move(handle)) {
    AddStep([this] { return handle_->isDone() ? kStepDone : kStepAgain; });
}

void AddressLoadRequest::OnRelease() {
    if (!handle_ || handle_->isDone())
        return;
    // The callback captures nothing and works from the operation it receives, so this request need
    // not exist any more when the load completes.
    handle_->OnCompleted([](eng::AsyncOperation& op) {
        AssetLoader::ReleaseAsset(static_cast<eng::AssetLoadHandle&>(op).result.get());
    });
}

}  // namespace game
