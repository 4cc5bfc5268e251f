/*
 * Moves a drifting image and picks random indices for a caller. Begin resets the timers and draws
 * a random phase and drift, which Step then uses on each call until it returns true, either
 * because the fade is complete or the lifetime is over.
 */
#include "game/menu/save/FloatingMotion.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "game/core/RandomUtil.h"

namespace game {

namespace {

// Added once per Step call, not scaled by time, so the bobbing speed follows the call rate.
constexpr float kFloatPhaseStep = 0.1f;

}  // namespace

void FloatingMotion::Begin(eng::Transform* transform, const eng::Vector2& start, const eng::Vector2& offset) {
    age = 0.0f;
    fade = 0.0f;
    transform->set_localPosition({start.x - offset.x, start.y - offset.y, 0.0f});
    phase = static_cast<float>(RandomUtil::Range(360));
    drift = RandomUtil::RangeFloat(0.5f);
}

bool FloatingMotion::Step(eng::Transform* transform, eng::Image* image, const eng::Vector2& scale,
                          float deltaTime, bool fading, float speed, float lifetime, float fadeTime) {
    transform->set_localScale({scale.x, scale.y, 0.0f});
    if (fading) {
        // With fadeTime 0.5 and deltaTime 0.1, the first step adds 0.2 and leaves alpha 0.8.
        // Movement continues until the fade reaches 1.
        fade += deltaTime / fadeTime;
        const bool gone = fade >= 1.0f;
        if (eng::Alive(image))
            image->set_color({1.0f, 1.0f, 1.0f, gone ? 0.0f : 1.0f - std::clamp(fade, 0.0f, 1.0f)});
        if (gone)
            return true;
    }
    phase += kFloatPhaseStep;
    const eng::Vector3 at = transform->localPosition();
    // The sine is added to the current height, so successive steps accumulate instead of swinging
    // around a fixed base.
    transform->set_localPosition({at.x - deltaTime * speed, std::sin(phase) + at.y + drift, 0.0f});
    age += deltaTime;
    return age >= lifetime;
}

std::int32_t FloatingMotion::PickIndex(std::int32_t count, const std::vector<std::int32_t>& excluded) {
    if (count < 2 || excluded.empty())
        return RandomUtil::Range(count);
    std::vector<std::int32_t> candidates;
    for (std::int32_t i = 0; i < count; ++i)
        if (std::find(excluded.begin(), excluded.end(), i) == excluded.end())
            candidates.push_back(i);
    // When every index is excluded, the exclusions are ignored.
    if (candidates.empty())
        return RandomUtil::Range(count);
    return candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
}

std::int32_t FloatingMotion::PickNext(std::int32_t count, std::int32_t& previous) {
    if (count <= 0)
        return -1;
    // The list copies the old value before the assignment: with count 3 and previous 1, the result
    // is 0 or 2. With count 1 the same index repeats.
    previous = PickIndex(count, {previous});
    return previous;
}

}  // namespace game
