#pragma once

#include <cstdint>

namespace game {

class FieldActor;
struct RenderEffectContext;

// Plays the field camera's render effects on an actor (effect 3: the arrival of a warp). The least form
// records the effect and its actor in the context; the effects' looks come with the render effects
// themselves. Main thread only.
class RenderEffectPlayer {
public:
    virtual ~RenderEffectPlayer() = default;
    virtual void Play(std::int32_t effect, FieldActor& actor, RenderEffectContext& context);

    // The warp's arrival effect.
    static constexpr std::int32_t kArrivalEffect = 3;
};

}  // namespace game
