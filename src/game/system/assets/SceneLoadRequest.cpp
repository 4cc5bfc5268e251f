#include "game/system/assets/SceneLoadRequest.h"

#include "engine/core/GameObject.h"

namespace game {

SceneLoadRequest::SceneLoadRequest(std::string address, std::shared_ptr<eng::SceneInstance> instance)
    : address_(std::move(address)), instance_(std::move(instance)) {
    AddStep([this] { return instance_->isDone() ? kStepDone : kStepAgain; });
    AddStep([this] {
        if (!Failed())
            for (eng::GameObject* root : instance_->scene.GetRootGameObjects())
                root->SetActive(false);
        return kStepDoneNextFrame;
    });
    AddStep([this] { return Failed() || instance_->scene.isLoaded() ? kStepDone : kStepAgain; });
}

std::shared_ptr<eng::SceneInstance> SceneLoadRequest::GetSceneInstance() const {
    if (!instance_ || !instance_->isDone() || instance_->failed())
        return nullptr;
    return instance_;
}

}  // namespace game
