#pragma once

#include <cstdint>
#include <string>

#include "game/system/assets/AssetSystemFacade.h"
#include "game/system/sound/StepSequence.h"

namespace game {

// A step sequence that follows one load of the asset system: the address key and the operation's handle, and
// the steps the concrete loads are made of.
class LoadStepSequence : public StepSequence {
public:
    void Set(std::string loadKey, AssetOperationHandle handle);
    void SetHandle(AssetOperationHandle handle) { operation = std::move(handle); }
    const AssetOperationHandle& GetHandle() const { return operation; }
    void SetKey(std::string loadKey) { key = std::move(loadKey); }
    const std::string& GetKey() const { return key; }

    // kNext once the operation is done (an empty or outdated handle counts as done), else kAgain.
    std::int32_t WaitLoadDone() const;
    // kNext once the scene the operation produced is loaded, else kAgain; kNext when the handle is outdated
    // or no scene load.
    std::int32_t WaitSceneLoaded() const;
    // Switches every root object of that scene off; kNextFrame.
    std::int32_t HideRoots() const;

    std::string key;
    AssetOperationHandle operation;

protected:
    void OnFinished() override {}
    void OnStopped() override {}
};

}  // namespace game
