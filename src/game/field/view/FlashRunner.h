#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Color.h"

namespace eng {
class Renderer;
}

namespace game {

class FieldActor;

// A colour that pulses from white to one of four tints and back: its phase (degrees) runs from where it was
// started to 180 at its speed, and every renderer it ticks takes the colour white → tint by |sin(phase)| and
// the float 1 - that weight.
class ColorPulse {
public:
    static constexpr const char* kColorProperty = "_FlashColor";
    static constexpr const char* kWeightProperty = "_FlashWeight";

    // 0 white, 1 yellow, 2 green, 3 purple; any other index white.
    explicit ColorPulse(std::int32_t colourIndex);

    void Start(float phaseDegrees, float degreesPerSecond);
    // Advances by the seconds and colours the renderers; the weight it reached.
    float Tick(const std::vector<eng::Ref<eng::Renderer>>& renderers, float seconds);
    bool IsDone() const { return phase_ >= 180.0f; }
    const eng::Color& GetPulseColour() const { return pulse_; }
    static void Paint(eng::Renderer& renderer, const eng::Color& colour, float weight);

private:
    eng::Color pulse_;
    float phase_ = 180.0f;
    float speed_ = 0.0f;
};

// Flashes an actor's renderers once with a pulse: started at phase 90 with 1000 degrees a second, ticked once
// a frame until the phase reaches 180; stopping it paints the renderers white with weight 1 again.
class FlashRunner {
public:
    // The actor's renderers (its own and its children's) become the targets.
    void SetTargets(const FieldActor& actor);
    void Start(const ColorPulse& pulse);
    // One frame: advances the pulse by the frame's time; done once it has ended (or none runs).
    void Tick();
    void Tick(float seconds);
    bool IsDone() const { return !pulse_.has_value() || pulse_->IsDone(); }
    void Stop();
    void Dispose();
    const std::vector<eng::Ref<eng::Renderer>>& GetTargets() const { return targets_; }

    static constexpr float kStartPhase = 90.0f;
    static constexpr float kDegreesPerSecond = 1000.0f;

private:
    std::vector<eng::Ref<eng::Renderer>> targets_;
    std::optional<ColorPulse> pulse_;
};

}  // namespace game
