/*
 * Implements two full-colour quad filters whose timing shares one helper, Advance, and one kind of
 * two-state machine: 0 at rest, 1 running. ColorFadeFilter computes the mixed colour itself and
 * tells a listener, while ColorBlendFilter passes both colours and the progress to the shader. In
 * both, a start method stores the values and enters state 1, and Update steps the machine and then
 * writes the property block, so the block carries the values of the same frame.
 */
#include "game/field/actors/ColorFilters.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Quaternion.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"

namespace game {

namespace {

eng::Color Clamped(const eng::Color& c) {
    return {std::clamp(c.r, 0.0f, 1.0f), std::clamp(c.g, 0.0f, 1.0f), std::clamp(c.b, 0.0f, 1.0f),
            std::clamp(c.a, 0.0f, 1.0f)};
}

// Does not limit t itself; Advance supplies it already clamped to 0 to 1.
eng::Color Lerp(const eng::Color& a, const eng::Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// The counter grows by frame time / duration and the progress is counter / duration (d x d seconds for a
// fade of d). A duration at or below zero is done at once.
bool Advance(float& counter, float duration, float& t) {
    if (duration <= 0.0f) {
        t = 1.0f;
        return true;
    }
    // With a duration of 2 the counter gains 0.5 per second: after 1 second it is 0.5 and t is
    // 0.25, and it reaches 2 after 4 seconds. With a duration of 0.5 it gains 2 per second and
    // finishes after 0.25 seconds.
    counter += eng::Time::deltaTime() / duration;
    t = std::clamp(counter / duration, 0.0f, 1.0f);
    return counter >= duration;
}

// The machine is returned resting in state 0. The callbacks passed in capture the filter, which
// owns the machine and drops it in OnDestroy.
std::unique_ptr<StateMachine<std::int32_t>> MakeMachine(std::function<void()> enter,
                                                        std::function<void()> update) {
    auto machine = std::make_unique<StateMachine<std::int32_t>>();
    machine->AddState(0);
    machine->AddState(1, std::move(enter), std::move(update));
    machine->ChangeState(0);
    return machine;
}

}  // namespace

// --- ColorFadeFilter ---

void ColorFadeFilter::Awake() {
    QuadFilter::Awake();
    toColor_ = fromColor_ = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    colorMachine_ = MakeMachine([this] { EnterFade(); }, [this] { StepFade(); });
}

void ColorFadeFilter::Update() {
    // Calls the FieldActor step directly and runs the alpha machine itself, so that the colour
    // step can come between it and the block write.
    FieldActor::Update();
    UpdateAlphaMachine();
    if (colorMachine_ != nullptr)
        colorMachine_->Update();
    ApplyBlock();
}

void ColorFadeFilter::OnDestroy() {
    QuadFilter::OnDestroy();
    if (colorMachine_ != nullptr)
        colorMachine_->ClearStates();
    // A null machine marks the filter as torn down; this is why the other methods test it before
    // use.
    colorMachine_ = nullptr;
}

void ColorFadeFilter::StartFade(const eng::Color& target, float duration) {
    // Starting from the colour shown now lets a new fade take over a running one without a jump.
    StartFadeFrom(color_, target, duration);
}

void ColorFadeFilter::StartFadeFrom(const eng::Color& from, const eng::Color& target, float duration) {
    // The end points and counter are set before the state change, because entering the state reads
    // fromColor_.
    fromColor_ = Clamped(from);
    toColor_ = Clamped(target);
    duration_ = duration;
    counter_ = 0.0f;
    if (colorMachine_ != nullptr)
        colorMachine_->ChangeState(1);
}

bool ColorFadeFilter::IsRunning() const {
    return colorMachine_ != nullptr && colorMachine_->CurrentKey() != 0;
}

void ColorFadeFilter::EnterFade() {
    // The listener hears the start colour on entry, ahead of the first step.
    color_ = fromColor_;
    if (colorListener_)
        colorListener_(color_);
}

// Moves the fade by one frame and reports it, but leaves the state alone; StepFade decides about
// that from the result.
bool ColorFadeFilter::AdvanceFade() {
    float t = 0.0f;
    const bool done = Advance(counter_, duration_, t);
    color_ = Lerp(fromColor_, toColor_, t);
    if (colorListener_)
        colorListener_(color_);
    return done;
}

void ColorFadeFilter::StepFade() {
    // On the finishing step t is 1, so the target colour has been stored and reported before the
    // machine returns to rest.
    if (AdvanceFade() && colorMachine_ != nullptr)
        colorMachine_->ChangeState(0);
}

void ColorFadeFilter::ApplyBlock() {
    ApplyPropertyBlock(renderer.get(), [this](eng::MaterialPropertyBlock& block) { WriteBlock(block); });
}

void ColorFadeFilter::WriteBlock(eng::MaterialPropertyBlock& block) const {
    block.SetColor(ColorId(), color_);
}

void ColorFadeFilter::ApplyParameter(const std::optional<FilterParameter>& parameter) {
    QuadFilter::ApplyParameter(parameter);
    // Writes the block at once, so a changed parameter does not wait for the next Update.
    ApplyBlock();
}

void ColorFadeFilter::AttachTo(eng::Transform* parent) {
    // Keeping the world pose matters only for the scale here, since the local position and
    // rotation are overwritten right after.
    transform()->SetParent(parent, true);
    transform()->set_localPosition(kAttachOffset);
    transform()->set_localRotation(eng::Quaternion::Euler(0.0f, 0.0f, 0.0f));
}

// --- ColorBlendFilter ---

int ColorBlendFilter::SecondColorId() {
    // The id is looked up on the first call and kept; the other id getters work the same way.
    static const int id = eng::Shader::PropertyToID("_BlendColorB");
    return id;
}

int ColorBlendFilter::FirstColorId() {
    static const int id = eng::Shader::PropertyToID("_BlendColorA");
    return id;
}

int ColorBlendFilter::BlendValueId() {
    static const int id = eng::Shader::PropertyToID("_BlendValue");
    return id;
}

int ColorBlendFilter::ProgressId() {
    static const int id = eng::Shader::PropertyToID("_BlendProgress");
    return id;
}

int ColorBlendFilter::BlendOnId() {
    static const int id = eng::Shader::PropertyToID("_BlendOn");
    return id;
}

void ColorBlendFilter::Awake() {
    QuadFilter::Awake();
    secondColor_ = firstColor_ = eng::Color{0.0f, 0.0f, 0.0f, 0.0f};
    // No enter callback is needed: StartBlend has already stored all that the block writes.
    blendMachine_ = MakeMachine(nullptr, [this] { StepBlend(); });
}

void ColorBlendFilter::Update() {
    FieldActor::Update();
    UpdateAlphaMachine();
    if (blendMachine_ != nullptr)
        blendMachine_->Update();
    ApplyBlock();
}

void ColorBlendFilter::OnDestroy() {
    QuadFilter::OnDestroy();
    if (blendMachine_ != nullptr)
        blendMachine_->ClearStates();
    blendMachine_ = nullptr;
}

void ColorBlendFilter::StartBlend(const eng::Color& first, const eng::Color& second, float duration,
                                  float startFraction, float value) {
    // The other overload does not touch this value, so a blend started through it reuses the last
    // one given.
    blendValue_ = value;
    StartBlend(first, second, duration, startFraction);
}

void ColorBlendFilter::StartBlend(const eng::Color& first, const eng::Color& second, float duration,
                                  float startFraction) {
    progress_ = 0.0f;
    firstColor_ = Clamped(first);
    secondColor_ = Clamped(second);
    duration_ = duration;
    // Starts the blend part of the way in: duration 2 and fraction 0.25 give a counter of 0.5,
    // hence a progress near 0.25 on the first step and about 3 seconds left. progress_ itself
    // stays 0 until that step.
    counter_ = duration * startFraction;
    if (blendMachine_ != nullptr)
        blendMachine_->ChangeState(1);
}

bool ColorBlendFilter::IsRunning() const {
    return blendMachine_ != nullptr && blendMachine_->CurrentKey() != 0;
}

bool ColorBlendFilter::AdvanceBlend() {
    // Advance writes straight into progress_, which remains 1 after the blend has ended, so later
    // blocks keep showing the finished state.
    return Advance(counter_, duration_, progress_);
}

void ColorBlendFilter::StepBlend() {
    if (AdvanceBlend() && blendMachine_ != nullptr)
        blendMachine_->ChangeState(0);
}

void ColorBlendFilter::ApplyBlock() {
    ApplyPropertyBlock(renderer.get(), [this](eng::MaterialPropertyBlock& block) { WriteBlock(block); });
}

void ColorBlendFilter::WriteBlock(eng::MaterialPropertyBlock& block) const {
    block.SetColor(SecondColorId(), secondColor_);
    block.SetColor(FirstColorId(), firstColor_);
    block.SetFloat(BlendValueId(), blendValue_);
    block.SetFloat(ProgressId(), progress_);
    // Written with every block, at rest as well as during a blend; the running state affects only
    // the progress.
    block.SetFloat(BlendOnId(), 1.0f);
}

void ColorBlendFilter::ApplyParameter(const std::optional<FilterParameter>& parameter) {
    QuadFilter::ApplyParameter(parameter);
    ApplyBlock();
}

}  // namespace game
