#pragma once

#include "engine/core/MonoBehaviour.h"

namespace game {

// The listener of positioned sounds: hands its transform to the engine's positional layer.
class SoundListener : public eng::MonoBehaviour {
public:
    // Position from the transform; transforms carry no rotation yet, so forward is +z and up is +y.
    void UpdateTransform();
};

}  // namespace game
