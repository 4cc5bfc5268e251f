/*
 * Blends an actor's renderers between white and a tint along half a sine wave. FlashRunner gathers
 * the renderers and keeps its own copy of a pulse; on each tick it passes the list to the pulse,
 * which works out the colour and writes it to the materials. Targets and pulse are set separately,
 * so a tick without targets still advances the phase but colours nothing.
 */
#include "game/field/view/FlashRunner.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/field/actors/FieldActor.h"

namespace game {

namespace {

const std::array<eng::Color, 4>& PulseColours() {
    static const std::array<eng::Color, 4> colours{
        eng::Color(1.0f, 1.0f, 1.0f, 1.0f), eng::Color(0.70703f, 0.70703f, 0.0f, 1.0f),
        eng::Color(0.0f, 0.664f, 0.332f, 1.0f), eng::Color(0.5f, 0.0f, 0.5f, 1.0f)};
    return colours;
}

constexpr float kDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

// An index outside 0 to 3 falls back to white. A white pulse leaves the colour unchanged and moves
// only the weight float.
ColorPulse::ColorPulse(std::int32_t colourIndex)
    : pulse_(colourIndex >= 0 && colourIndex < 4 ? PulseColours()[static_cast<std::size_t>(colourIndex)]
                                                 : PulseColours()[0]) {}

void ColorPulse::Start(float phaseDegrees, float degreesPerSecond) {
    phase_ = phaseDegrees;
    speed_ = degreesPerSecond;
}

float ColorPulse::Tick(const std::vector<eng::Ref<eng::Renderer>>& renderers, float seconds) {
    // The clamp makes a long frame land exactly on 180, which is what IsDone tests. From phase 90
    // at 1000 degrees a second, 0.045 seconds gives phase 135 and weight about 0.707, so the float
    // becomes about 0.293; the pulse is done after 0.09 seconds.
    phase_ = std::clamp(phase_ + seconds * speed_, 0.0f, 180.0f);
    const float weight = std::clamp(std::fabs(std::sin(phase_ * kDegreesToRadians)), 0.0f, 1.0f);
    const eng::Color white(1.0f, 1.0f, 1.0f, 1.0f);
    const eng::Color colour(white.r + (pulse_.r - white.r) * weight, white.g + (pulse_.g - white.g) * weight,
                            white.b + (pulse_.b - white.b) * weight, white.a + (pulse_.a - white.a) * weight);
    for (const eng::Ref<eng::Renderer>& renderer : renderers)
        if (renderer)
            Paint(*renderer, colour, 1.0f - weight);
    return weight;
}

void ColorPulse::Paint(eng::Renderer& renderer, const eng::Color& colour, float weight) {
    eng::Material* material = renderer.material();
    if (material == nullptr)
        return;
    material->SetColor(kColorProperty, colour);
    material->SetFloat(kWeightProperty, weight);
}

void FlashRunner::SetTargets(const FieldActor& actor) {
    targets_.clear();
    for (eng::Renderer* renderer : actor.gameObject()->GetComponentsInChildren<eng::Renderer>())
        targets_.emplace_back(renderer);
}

void FlashRunner::Start(const ColorPulse& pulse) {
    pulse_ = pulse;
    pulse_->Start(kStartPhase, kDegreesPerSecond);
}

void FlashRunner::Tick() {
    Tick(eng::Time::deltaTime());
}

void FlashRunner::Tick(float seconds) {
    // A finished pulse stays stored but paints no more, so its last colours remain until Stop.
    if (pulse_.has_value() && !pulse_->IsDone())
        pulse_->Tick(targets_, seconds);
}

void FlashRunner::Stop() {
    // The targets are kept, so another Start needs no new SetTargets. Dispose drops both and
    // paints nothing, leaving the materials as they are.
    for (const eng::Ref<eng::Renderer>& renderer : targets_)
        if (renderer)
            ColorPulse::Paint(*renderer, eng::Color(1.0f, 1.0f, 1.0f, 1.0f), 1.0f);
    pulse_.reset();
}

void FlashRunner::Dispose() {
    targets_.clear();
    pulse_.reset();
}

}  // namespace game
