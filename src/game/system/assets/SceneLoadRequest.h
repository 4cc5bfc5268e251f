#pragma once

#include <memory>
#include <string>

#include "engine/assets/Addressables.h"
#include "game/system/assets/AssetSystemFacade.h"
#include "game/system/assets/SteppedLoadTask.h"

namespace game {

// The additive load of one scene by address, in three steps: wait for the load; deactivate every root
// object of the scene (whoever shows the scene activates it); wait until the engine reports the scene
// loaded. A failed load passes through the steps and ends without a scene.
class SceneLoadRequest final : public SteppedLoadTask {
public:
    // The handle of the asset system's scene load (AssetSystemFacade::LoadSceneAdditive).
    SceneLoadRequest(std::string address, AssetOperationHandle handle);

    const std::string& GetAddress() const override { return address_; }
    eng::Object* GetResult() const override { return nullptr; }
    std::string GetError() const override { return instance_ ? instance_->error() : std::string(); }
    // The loaded scene; null while loading or after a failed load.
    std::shared_ptr<eng::SceneInstance> GetSceneInstance() const;
    // The asset system's handle of the load, which unloads the scene again.
    const AssetOperationHandle& GetHandle() const { return handle_; }

private:
    bool Failed() const { return instance_->isDone() && instance_->failed(); }

    std::string address_;
    AssetOperationHandle handle_;
    std::shared_ptr<eng::SceneInstance> instance_;
};

}  // namespace game
