#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Vector.h"

namespace eng {
class Image;
class Transform;
}  // namespace eng

namespace game {

// The one body of the small pictures that rise from both music players (the pointer family's floating notes
// and the grid family's floating sprites): placed off the origin with a random phase and drift, they move
// left along a sine wave, go after their lifetime, and once sent away fade out over the fade time and go.
// Each owner keeps one per picture and steps it once a frame. Main thread only.
class FloatingMotion {
public:
    static constexpr float kLifetime = 1.5f;
    static constexpr float kSpeed = 40.0f;
    static constexpr float kFadeTime = 0.5f;

    // The picture at the start less the offset; a random phase (whole degrees 0 to 359) and drift (0 to 0.5);
    // age and fade back to 0.
    void Begin(eng::Transform* transform, const eng::Vector2& start, const eng::Vector2& offset);
    // One frame: the scale, the fade step while fading (the image's alpha falls to 0 over the fade time),
    // then the drift and the age. True when the picture is done (faded out, or its lifetime is over); the
    // owner removes it then.
    bool Step(eng::Transform* transform, eng::Image* image, const eng::Vector2& scale, float deltaTime,
              bool fading, float speed = kSpeed, float lifetime = kLifetime, float fadeTime = kFadeTime);

    // A random one of 0 to count − 1 outside the excluded ones; with fewer than two in all, or nothing
    // excluded, any of them (a lone picture repeats rather than leaving nothing to pick).
    static std::int32_t PickIndex(std::int32_t count, const std::vector<std::int32_t>& excluded);

    // The next picture of count, never the previous one when there are two or more, remembered as the
    // previous one; −1 (previous unchanged) without pictures.
    static std::int32_t PickNext(std::int32_t count, std::int32_t& previous);

    float age = 0.0f;
    float phase = 0.0f;
    float drift = 0.0f;
    float fade = 0.0f;
};

}  // namespace game
