#pragma once

#include "game/system/sound/LoadStepSequence.h"

namespace game {

// The sequence of an asset load: waits until the load is done.
class AssetLoadSequence final : public LoadStepSequence {
public:
    AssetLoadSequence() { Setup(); }

protected:
    void Setup() override {
        AddStep([this] { return WaitLoadDone(); });
    }
};

}  // namespace game
