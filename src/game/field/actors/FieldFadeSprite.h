#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Vector.h"
#include "game/field/actors/FieldActor.h"

namespace eng {
class Sprite;
class SpriteRenderer;
class Texture;
}  // namespace eng

namespace game {

template <class TKey>
class StateMachine;

// A single sprite on the map whose alpha fades in or out: idle (0), fading in (1) or fading out (2). Each
// frame of a fade adds the frame time over the signed rate (seconds, negative while fading out) to the
// alpha; a fade ends when the alpha leaves [0, 1] and is clamped into it. A duration at or below 0 ends the
// fade on its next update, at alpha 1 (in) or 0 (out), whatever the frame time. The fade operations need
// the actor placed first.
class FieldFadeSprite : public FieldActor {
public:
    // The fade command names of the event scripts.
    static constexpr const char* kFadeInCommand = "fadein";
    static constexpr const char* kFadeOutCommand = "fadeout";
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kFadingIn = 1;
    static constexpr std::int32_t kFadingOut = 2;

    FieldFadeSprite();
    ~FieldFadeSprite() override;
    std::string TypeName() const override { return "FieldFadeSprite"; }

    void Place(const eng::Vector3& position, std::int32_t layer, std::int32_t directionBits) override;
    void StartFadeIn(float duration);
    void StartFadeOut(float duration);
    // An empty or unknown name does nothing; a missing duration is 0.
    virtual void StartFadeByName(const std::string& name, std::optional<float> duration);
    bool IsFading() const;
    std::int32_t GetFadeMachineState() const;
    float GetFadeRate() const { return fadeRate_; }
    void MakeOpaque();
    void MakeTransparent();
    void Update() override;
    void SetSprite(eng::Sprite* sprite);
    void SetShader(const std::string& shader);
    // The texture of the renderer's sprite; null without one.
    eng::Texture* GetSpriteTexture() const;
    void Release() override;

    eng::Ref<eng::SpriteRenderer> renderer;

protected:
    // Run when a fade in or out ends (the alpha is already 1 or 0); nothing here.
    virtual void OnFadeInEnded() {}
    virtual void OnFadeOutEnded() {}

private:
    StateMachine<std::int32_t>& Machine(const char* operation) const;
    void SetAlpha(float alpha);
    // One frame of the running fade: true when it has ended.
    bool StepFade();
    void FadeStep();

    std::unique_ptr<StateMachine<std::int32_t>> fadeMachine_;
    float fadeRate_ = 0.0f;
};

// An actor whose reference position is its own shifted by another actor's reference offset (the actor it
// is anchored to). A fade-out never runs the fade-in completion action that was pending when it started.
class FieldAnchoredActor : public FieldActor {
public:
    std::string TypeName() const override { return "FieldAnchoredActor"; }

    // Takes the actor's reference offset (zero for none).
    void SetAnchor(const FieldActor* actor);
    const eng::Vector2& GetAnchorOffset() const { return anchorOffset_; }
    eng::Vector2 GetReferencePosition() const override;
    std::int32_t GetSortValue() const override { return 10; }
    void FadeOut(float duration) override;
    void ClearFadeInAction() { fadeInAction_ = nullptr; }
    bool HasFadeInAction() const { return static_cast<bool>(fadeInAction_); }

private:
    eng::Vector2 anchorOffset_{0.0f, 0.0f};
};

}  // namespace game
