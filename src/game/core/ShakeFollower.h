#pragma once

#include "engine/core/MonoBehaviour.h"

namespace game {

// Told a horizontal shaker's offset from its base every frame, so that it can make up for it.
class ShakeFollower : public eng::MonoBehaviour {
public:
    virtual void Apply(float offset) = 0;
};

}  // namespace game
