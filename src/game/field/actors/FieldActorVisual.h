#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/math/Quaternion.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/sprites/SpriteClipAnimator.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/IPerspectiveSprite.h"

namespace game {

class FieldCharacterObject;

// The field actor drawn with one sprite renderer and a clip animator: walks play the motion of the facing
// or of the step at a frame speed matched to the step speed (never faster than authored), a stop freezes
// the walk on its last frame, the facing shows its pose, and a new appearance takes over the running motion.
// Colour, alpha and shader settings go to the renderer's material. In the tilted view the perspective camera
// draws it as one of its sprites.
class FieldActorVisual : public FieldActor, public IPerspectiveSprite {
public:
    static constexpr const char* kDownMotion = "down";
    static constexpr const char* kRightMotion = "right";
    static constexpr const char* kLeftMotion = "left";
    static constexpr const char* kUpMotion = "up";
    // The pose driven by movement (the touch movement reads it too).
    static constexpr const char* kPoseMotion = "pose";

    // --- appearance ---
    // A new animator on the renderer with the appearance's clips and sprites (NullReferenceException when
    // the appearance has none); the facing names map to themselves; the appearance's effect goes to the
    // effect companion.
    virtual void Setup(std::shared_ptr<FieldCharacterObject> newAppearance);
    void LoadMotionSet(std::shared_ptr<const SpriteClipTable> clips, const AtlasSpriteIndex* sprites);
    // Setup that keeps the running motion (or shows the facing's pose), dropping the old animator's frames.
    void ReplaceAppearance(std::shared_ptr<FieldCharacterObject> newAppearance);
    void ClearMotionFrames();
    void Release() override;
    void ResetMode() override { SetMode(1); }
    eng::Component* GetVisual() const override { return renderer.get(); }

    // --- motions ---
    std::string GetMotionNameForFacing(const eng::Vector2& direction) const override;
    // max(1, the speed kind's step seconds / 0.48).
    static float GetSpeedScale(std::optional<std::int32_t> speedKind);
    // Starts the motion at the speed kind's scale; the motion already running is only rescaled.
    void PlayMotionForSpeed(const std::string& name, std::optional<std::int32_t> speedKind);
    // Shows the motion stopped at the normalised time (below 0: its end).
    virtual void ShowMotionPose(const std::string& name, float time);
    // Plays the motion (KeyNotFoundException for a motion the set lacks); with a repeat count a looping
    // motion stops on its last frame after that many passes; onEnd runs once when the motion ends.
    virtual void PlayMotion(const std::string& name, std::optional<std::int32_t> mode,
                            std::optional<float> speed, std::optional<std::int32_t> repeat,
                            std::function<void()> onEnd);
    // Without an end action; a loop also marks the move request as looping.
    void PlayMotion(const std::string& name, std::optional<bool> loop, std::optional<float> speed) override;
    // Plays the motion in the mode so that one pass lasts the seconds (its own length for none), its frames
    // chosen through the timing curve; KeyNotFoundException for a motion the set lacks.
    void PlayMotionOver(const std::string& name, std::int32_t mode, float seconds,
                        SpriteFrameAnimation::Timing timing);
    void PlayPoseMotionIfPresent();
    bool IsPoseMotionCurrent() const;
    bool HasMotion(const std::string& name) const;
    // Whether the visual has its motions (its set-up gave it a motion player).
    bool HasMotion() const { return motionPlayer != nullptr; }
    const std::vector<eng::Ref<eng::Sprite>>* GetMotionFrames(const std::string& name) const;
    std::int32_t GetMotionPlayMode(const std::string& name) const;
    const std::string& GetCurrentMotionName() const;
    bool IsMotionPlaying() const override;
    std::int32_t GetLoopCount() const;
    void SetMotionPhase(float phase);
    void SetMotionOffset(const eng::Vector3& offset);
    eng::Vector3 GetMotionOffset() const;
    SpriteClipAnimator* GetMotionPlayer() const { return motionPlayer.get(); }

    // --- movement and facing ---
    void MoveTo(eng::Vector3& target, std::optional<std::int32_t> speedKind,
                const std::string& requestedMotion, bool loopMotion, std::optional<eng::Vector2> stepVector,
                float duration) override;
    void SetFacing(const eng::Vector2& direction, bool showPose) override;
    // The facing's motion at the speed level's pace, looping by its own clock (marking time).
    void PlayWalkMotion(const eng::Vector2& direction, std::int32_t speedLevel) override;
    void Update() override;

    // --- fades and colour ---
    void FadeIn(float duration) override;
    void FadeOut(float duration) override;
    void ApplyAlpha(float alpha) override;
    void StartColorEffect(bool turnOn, float duration) override;
    void UpdateColorEffect() override;
    void ForEachMaterial(const MaterialAction& action) override;

    // --- render settings (on the renderer's material; NullReferenceException without a renderer) ---
    void SetSprite(eng::Sprite* sprite);
    void SetShader(const std::string& shader);
    virtual void SetMaterialFloat(const std::string& property, float value);
    // By property id.
    void SetMaterialFloat(int property, float value) override;
    void SetShaderParams(float a, float b, float c, float d) override;
    void SetBlendValue(float value) override { SetMaterialFloat("_Blend", value); }
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second) override;
    void ResetRenderState() override;
    void SetLocalScale(const eng::Vector3& scale) override;
    // On the renderer's parent transform.
    void SetLocalRotation(const eng::Quaternion& rotation) override;
    eng::Vector3 GetCompanionLocalPosition() const override;
    void SetCompanionLocalPosition(const eng::Vector3& position) override;
    // --- as a perspective sprite ---
    FieldActor* GetActor() override { return this; }
    // The sprite's scale before the tilted view's depth (baseScale) and its lift above the ground in pixels
    // (heightOffset).
    float GetBaseScale() const override { return baseScale; }
    float GetHeightOffset() const override { return heightOffset; }
    float baseScale = 0.5f;
    float heightOffset = 0.0f;

    eng::Ref<eng::SpriteRenderer> renderer;
    eng::Ref<eng::SpriteRenderer> subRenderer;
    std::shared_ptr<FieldCharacterObject> appearance;
    std::shared_ptr<SpriteClipAnimator> motionPlayer;
    // Told of every motion PlayMotionForSpeed starts (name, scale) and of every rescale (scale).
    std::function<void(const std::string&, float)> onMotionPlayed;
    std::function<void(float)> onMotionRescaled;
    std::map<std::string, std::string> facingMotionNames;

protected:
    SpriteClipAnimator& Player() const;
    std::string Mapped(const char* name) const;

private:
    std::function<void()> motionEnd_;
    std::optional<std::int32_t> motionRepeat_;
};

}  // namespace game
