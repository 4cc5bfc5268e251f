#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Texture.h"
#include "game/field/actors/FieldActor.h"

namespace eng {
class Animator;
class Camera;
class GameObject;
class Material;
class ParticleSystem;
class RenderTexture;
}  // namespace eng

namespace game {

// Plays an animated effect prefab (an animator and particle systems) off-screen and offers its picture as a
// material: the prefab is copied under the actor, its own orthographic camera renders it into a square
// texture, and a copy of the template material shows that texture. A play that does not loop is counted and
// run again up to the repeat count. The effect's animator is stepped by the actor's update while it plays.
// Main thread only.
class FieldEffectRenderActor : public FieldActor {
public:
    // The object layer the effect is drawn on and its camera's culling mask.
    static constexpr std::int32_t kEffectObjectLayer = 14;
    static constexpr std::int32_t kEffectCullingMask = 0x4000;
    // The prefix of the animator state played, the effect-layer and effect-time material properties.
    static constexpr const char* kStatePrefix = "Effect_";
    static constexpr const char* kEffectLayerProperty = "_EffectLayer";
    static constexpr const char* kEffectTimeProperty = "_EffectTime";
    static constexpr const char* kMainTexture = "_MainTex";
    // What GetKindValue answers.
    static constexpr std::int32_t kKindValue = 42;

    std::string TypeName() const override { return "FieldEffectRenderActor"; }
    // The animator state played for an effect of the name: kStatePrefix and the name in upper case.
    static std::string StateNameFor(const std::string& name);

    // The template of the display material (set from the prefab's data).
    eng::Ref<eng::Material> materialTemplate;
    std::function<void()> onFirstAction;
    std::function<void()> onSecondAction;

    // Copies the prefab under the actor, takes its animator (state: the prefix and the name in upper case),
    // particle systems and renderer materials (all moved to layer 14), makes the square texture of its
    // camera's size and the display material, then hides the actor (the effect object is active with
    // autoPlay only). A prefab without a camera is a NullReferenceException.
    void Setup(const eng::GameObject& prefab, const std::string& name, std::int32_t value, bool autoPlay,
               eng::TextureWrapMode wrapMode);
    // Frees the texture and the display material and destroys the effect object.
    void Release() override;

    // Restarts the effect; a repeat above 0 plays it that many times, else it plays without end when it
    // loops (its animator state or a particle system) and once when it does not.
    void Play(std::int32_t repeat);
    // Play(-1) when allowed (not autoOnly, or autoPlay) and not playing.
    void PlayIfAllowed(bool autoOnly);
    void Stop();
    void Enable();
    void Disable();
    void Pause() override;
    void Resume() override;

    bool IsPlaying() const { return playing_; }
    std::int32_t GetPlayCount() const { return playCount_; }
    std::int32_t GetRepeatCount() const { return repeatCount_; }
    std::int32_t GetSetupValue() const { return setupValue_; }
    void SetSetupValue(std::int32_t value) { setupValue_ = value; }
    float GetOrthographicSize() const;
    std::int32_t GetKindValue() const { return kKindValue; }
    bool IsAutoPlay() const { return autoPlay_; }
    const std::string& GetStateName() const { return stateName_; }
    eng::Material* GetMaterial() const { return material_.get(); }
    eng::GameObject* GetEffectObject() const { return effectObject_.get(); }
    eng::Camera* GetEffectCamera() const { return effectCamera_.get(); }
    float GetEffectTime() const { return effectTime_; }

    void RunFirstAction();
    void RunSecondAction();
    // The base's materials, then the display material (layer 0).
    void ForEachMaterial(const MaterialAction& action) override;
    void Update() override;

private:
    // The effect object off and on again, its particle systems restarted.
    void Restart();
    void PlayState();
    bool IsPlayRunning() const;

    eng::Ref<eng::Material> material_;
    eng::Ref<eng::Camera> effectCamera_;
    std::vector<eng::Ref<eng::ParticleSystem>> particles_;
    std::vector<eng::Ref<eng::Material>> effectMaterials_;
    std::int32_t setupValue_ = 0;
    std::int32_t repeatCount_ = 0;
    std::int32_t playCount_ = 0;
    bool playing_ = false;
    bool autoPlay_ = false;
    eng::Ref<eng::Animator> animator_;
    std::string stateName_;
    eng::Ref<eng::GameObject> effectObject_;
    float effectTime_ = 0.0f;
};

}  // namespace game
