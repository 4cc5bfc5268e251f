#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldFilter.h"

namespace game {

// A quad filter that moves its colour from a start to a target colour and writes it to its renderer every
// frame; a listener hears every colour it writes. Its timing is the field's long-standing one, which the
// event scripts were timed against: the counter grows by frame time / duration and the progress is counter /
// duration, so a fade of d seconds takes d x d seconds. A duration at or below zero ends the fade at its
// target on the next update, whatever the frame time (a zero frame time would otherwise make 0 / 0).
class ColorFadeFilter : public QuadFilter {
public:
    using ColorListener = std::function<void(const eng::Color&)>;
    // Where the filter sits under the transform it is attached to.
    static constexpr eng::Vector3 kAttachOffset{0.0f, 0.0f, 1.0f};

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    // From the current colour to the target (each part clamped to [0, 1]) over the duration.
    void StartFade(const eng::Color& target, float duration);
    void StartFadeFrom(const eng::Color& from, const eng::Color& target, float duration);
    void SetColorListener(ColorListener listener) { colorListener_ = std::move(listener); }
    bool IsRunning() const;
    // One step of the fade without the state change; true when the fade has reached its end.
    bool AdvanceFade();
    void ApplyBlock();
    void WriteBlock(eng::MaterialPropertyBlock& block) const;
    void ApplyParameter(const std::optional<FilterParameter>& parameter) override;
    // Under the parent at kAttachOffset, unrotated relative to it.
    void AttachTo(eng::Transform* parent) override;

    const eng::Color& GetFromColor() const { return fromColor_; }
    const eng::Color& GetToColor() const { return toColor_; }

    std::string TypeName() const override { return "ColorFadeFilter"; }

private:
    void EnterFade();
    void StepFade();

    std::unique_ptr<StateMachine<std::int32_t>> colorMachine_;
    float duration_ = 0.0f;
    eng::Color fromColor_{0.0f, 0.0f, 0.0f, 0.0f};
    eng::Color toColor_{0.0f, 0.0f, 0.0f, 0.0f};
    float counter_ = 0.0f;
    ColorListener colorListener_;
};

// A quad filter whose shader blends between two colours: the progress moves from a start fraction to 1 (with
// the colour fade's d x d timing) and is handed to the shader with the colours and a value.
class ColorBlendFilter : public QuadFilter {
public:
    static int SecondColorId();
    static int FirstColorId();
    static int BlendValueId();
    static int ProgressId();
    static int BlendOnId();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    void StartBlend(const eng::Color& first, const eng::Color& second, float duration, float startFraction,
                    float value);
    void StartBlend(const eng::Color& first, const eng::Color& second, float duration, float startFraction);
    bool IsRunning() const;
    bool AdvanceBlend();
    void ApplyBlock();
    void WriteBlock(eng::MaterialPropertyBlock& block) const;
    void ApplyParameter(const std::optional<FilterParameter>& parameter) override;

    float GetProgress() const { return progress_; }
    float GetBlendValue() const { return blendValue_; }

    std::string TypeName() const override { return "ColorBlendFilter"; }

private:
    void StepBlend();

    std::unique_ptr<StateMachine<std::int32_t>> blendMachine_;
    float duration_ = 0.0f;
    eng::Color firstColor_{0.0f, 0.0f, 0.0f, 0.0f};
    eng::Color secondColor_{0.0f, 0.0f, 0.0f, 0.0f};
    float counter_ = 0.0f;
    float blendValue_ = 0.0f;
    float progress_ = 0.0f;
};

}  // namespace game
