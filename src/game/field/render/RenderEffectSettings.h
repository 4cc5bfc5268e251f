#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// The two values a render-texture view hands its distortion shader when its effect is switched on.
class RenderEffectSettings : public eng::MonoBehaviour {
public:
    float paramA = 0.0f;
    float paramB = 0.0f;

    std::string TypeName() const override { return "RenderEffectSettings"; }
};

}  // namespace game
