#pragma once

#include <string>

#include "game/field/render/SpriteEffectSet.h"

namespace game {

// The values a screen picture's animations drive: whether the wave runs and its block (phase step,
// amplitude x and y, speed, copied as a whole), and whether the picture's shader effect is on with its two
// values. `RestartAnimators` replays its animators' current states, so the values are current; the
// picture's actor reads it from under its body.
class WaveParameterSource : public SpriteEffectSet {
public:
    bool waveEnabled = false;
    float phaseStep = 0.0f;
    float amplitudeX = 0.0f;
    float amplitudeY = 0.0f;
    float speed = 0.0f;
    bool shaderEnabled = false;
    float shaderValueA = 0.0f;
    float shaderValueB = 0.0f;

    std::string TypeName() const override { return "WaveParameterSource"; }
};

}  // namespace game
