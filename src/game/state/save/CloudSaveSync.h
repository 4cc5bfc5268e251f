#pragma once

#include "game/core/MonoSingleton.h"
#include "game/state/save/CloudSyncBase.h"

namespace game {

// The cloud copy of the save data: the component start-up creates as the last of its managers. Its runner
// is stepped every frame; the upload, download and apply steps run on it.
class CloudSaveSync : public MonoSingleton<CloudSaveSync>, public CloudSyncBase {
public:
    void Update() override { CloudSyncBase::Update(); }
};

}  // namespace game
