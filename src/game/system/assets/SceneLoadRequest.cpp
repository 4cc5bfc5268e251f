#include "game/system/assets/SceneLoadRequest.h"

#include "engine/core/GameObject.h"

namespace game {

SceneLoadRequest::SceneLoadRequest(std::string address, AssetOperationHandle handle)
    : address_(std::move(address)),
      handle_(std::move(handle)),
      instance_(std::dynamic_pointer_cast<eng::SceneInstance>(handle_.operation)) {
    // Hide the scene the moment it is built, before any of its behaviours has started: it stays hidden until
    // the scene registry makes it current, and behaviours that start their routines in Start do so then.
    if (instance_)
        instance_->OnCompleted([](eng::AsyncOperation& op) {
            if (op.failed())
                return;
            for (eng::GameObject* root : static_cast<eng::SceneInstance&>(op).scene.GetRootGameObjects())
                root->SetActive(false);
        });
    AddStep([this] { return instance_->isDone() ? kStepDone : kStepAgain; });
    // The scene is hidden already (above); the request still gives it a frame before checking it is loaded.
    AddStep([] { return kStepDoneNextFrame; });
    AddStep([this] { return Failed() || instance_->scene.isLoaded() ? kStepDone : kStepAgain; });
}

std::shared_ptr<eng::SceneInstance> SceneLoadRequest::GetSceneInstance() const {
    if (!instance_ || !instance_->isDone() || instance_->failed())
        return nullptr;
    return instance_;
}

}  // namespace game
