#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/sprites/SpriteClipAnimator.h"

namespace eng {
class Material;
class Texture;
}  // namespace eng

namespace game {

class SpriteAnimationPlayer;

// The name mapping of an overlay layer (body motion to (motion, visible)) and where layer 0 sits: its scale
// value (32 is a scale of 1) and its lift in pixels.
struct OverlayMapping {
    std::map<std::string, std::pair<std::string, bool>> motionMap;
    std::int32_t scaleValue = 0;
    std::int32_t offsetY = 0;
};

// One overlay layer: a main and a twin renderer (the twin copies the main one on every frame change) and
// its own clip animator.
struct OverlayLayer {
    std::int32_t kind = 0;
    eng::Ref<eng::SpriteRenderer> mainRenderer;
    eng::Ref<eng::SpriteRenderer> twinRenderer;
    std::shared_ptr<SpriteClipAnimator> player;
    OverlayMapping mapping;
    bool enabled = true;
};

// Two sprite layers drawn over a field character and kept in step with its motions: layer 0 plays a
// built-in set of short vertical shifts with the character's own sprites, layer 1 an optional extra motion
// set under the twelve body motion names. Most operations do nothing while it is not shown.
class FieldActorOverlay : public eng::MonoBehaviour {
public:
    // The built-in motions of layer 0 (down, up, side, side mirrored, pose, hover, float, drift) over the
    // sprite keys of a character sheet.
    static std::shared_ptr<const SpriteClipTable> BuiltInMotions();
    static const std::vector<std::string>& SpriteKeys();
    // The twelve body motions layer 1 answers, each to itself and visible.
    static const std::vector<std::string>& LayerOneMotions();

    // Builds the two layers (the rules' scale value on every material) and their animators.
    void Init();
    void Show(const SpriteAnimationPlayer& motionData, const OverlayMapping& mapping,
              std::shared_ptr<const SpriteClipTable> extraMotions);
    void Hide();
    void PlayScaled(const std::string& name, float scale);
    void Play(const std::string& name, std::optional<std::int32_t> mode, std::optional<float> speed);
    void ShowPose(const std::string& name, float time);
    void PlayFirst(const std::string& name, std::optional<std::int32_t> mode, std::optional<float> speed);
    void ShowPoseFirst(const std::string& name, float time);
    void SetSpeedScale(float scale);
    void UpdatePhase(float phase);
    void ReplaceLayer0Player(const SpriteAnimationPlayer& motionData);
    void SyncTwin(bool copySprite, OverlayLayer& layer);
    void SetFullTone();
    void SetReducedTone();
    void SetToneParams(float a, float b);
    void SetFloatAll(float value);
    void SetFlagFromValue(float value, const std::function<void(eng::SpriteRenderer*, float)>& action);
    void ForEachRenderer(const std::function<void(eng::SpriteRenderer*, std::optional<bool>)>& action,
                         std::optional<bool> value);
    void ForEachMaterial(const std::function<void(eng::Material*, std::int32_t)>& action, std::int32_t layer);
    void ApplyMapTextures();
    void SetOverlayTextures(eng::Texture* first, eng::Texture* second, std::int32_t mode);
    std::vector<eng::Material*> GetMaterials();
    void Clear();
    bool IsShown() const { return shown_; }
    const std::vector<OverlayLayer>& GetLayers() const { return layers_; }
    eng::Object* GetTag() const { return tag_.get(); }
    void SetTag(eng::Object* value) { tag_ = value; }

    std::string TypeName() const override { return "FieldActorOverlay"; }

    eng::Ref<eng::SpriteRenderer> mainRendererA;
    eng::Ref<eng::SpriteRenderer> twinRendererA;
    eng::Ref<eng::SpriteRenderer> mainRendererB;
    eng::Ref<eng::SpriteRenderer> twinRendererB;

private:
    std::shared_ptr<SpriteClipAnimator> MakePlayer(OverlayLayer& layer);
    // The layer's motion for a body motion, showing or hiding its main renderer by the visible flag; empty
    // (and hidden) for a motion the mapping lacks.
    std::string MapName(OverlayLayer& layer, const std::string& name);
    void PlayOn(OverlayLayer& layer, const std::string& name, std::optional<std::int32_t> mode,
                std::optional<float> speed);
    void PoseOn(OverlayLayer& layer, const std::string& name, float time);
    template <class F>
    void ForEnabled(F&& f) {
        for (OverlayLayer& layer : layers_)
            if (layer.enabled)
                f(layer);
    }

    bool shown_ = false;
    std::vector<OverlayLayer> layers_;
    eng::Ref<eng::Object> tag_;
};

}  // namespace game
