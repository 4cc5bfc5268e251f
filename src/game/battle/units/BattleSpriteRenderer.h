#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/Sprite.h"

namespace game {

// The quad renderer of a battle unit's sprite: the current sprite and its bounds, the quad's size, the
// raised flag and the two custom anchor points the effect placement reads, the anchor and offset pairs the
// view's set-up stores, and its material (main) with the properties the battle effects change. An override
// store keeps material values under a key until ApplyOverrides writes them back. The quad is a mesh of
// rows, not drawn (drawing is not modelled).
class BattleSpriteRenderer : public eng::Renderer {
public:
    // The sprite shader's properties by role; the names are the shader's.
    static constexpr const char* kTintColorProperty = "_TintColor";
    static constexpr const char* kBodyColorProperty = "_BodyColor";
    static constexpr const char* kFadeSwitchProperty = "_FadeSwitch";
    static constexpr const char* kBlendSwitchProperty = "_BlendSwitch";
    static constexpr const char* kFadeLevelProperty = "_FadeLevel";
    static constexpr const char* kFadeKeyword = "FADE_ON";

    // The quad the sprite is drawn on, width by height pixels from its bottom centre, one strip of two
    // triangles per pixel row so that rows can be shifted (SetSplitShift); the shift and the texture mapping
    // are kept when it is built again.
    void BuildQuad(std::int32_t width, std::int32_t height);
    // The rows at or above splitRatio x the quad's height move by -shift horizontally, the others by +shift.
    void SetSplitShift(float shift, float splitRatio);
    // The quad's mesh; null until a quad of some size was built.
    eng::Mesh* GetQuadMesh() const { return quadMesh_.get(); }
    std::int32_t GetQuadWidth() const { return quadWidth_; }
    std::int32_t GetQuadHeight() const { return quadHeight_; }
    // Shows the sprite with the renderer enabled; null disables the renderer.
    void SetSprite(eng::Sprite* sprite) {
        sprite_ = sprite;
        set_enabled(sprite != nullptr);
    }
    eng::Sprite* GetSprite() const { return sprite_.get(); }
    // The bounds of the current sprite, scaled by the renderer's world scale; empty without a sprite.
    eng::Bounds GetSpriteBounds() const;

    eng::Material* GetMaterial() { return material(); }
    float GetFloat(const std::string& property);
    void SetFloat(const std::string& property, float value) { material()->SetFloat(property, value); }
    void SetFloatB(const std::string& property, std::int32_t value) {
        material()->SetFloat(property, static_cast<float>(value));
    }
    eng::Color GetColor(const std::string& property) { return material()->GetColor(property); }
    void SetColor(const std::string& property, const eng::Color& value) {
        material()->SetColor(property, value);
    }
    void EnableKeyword(const std::string& keyword) { material()->EnableKeyword(keyword); }
    void DisableKeyword(const std::string& keyword) { material()->DisableKeyword(keyword); }
    // The main material shows the sprite fully transparent: no blend and a tint of alpha 0, or no fade level
    // and a body colour of alpha 0.
    bool IsFullyTransparent();

    // Keeps a material value under the key (a later value of the same property replaces it).
    void SetOverride(const std::string& key, const std::string& property,
                     std::variant<eng::Color, std::int32_t, float> value);
    bool HasOverride(const std::string& key) const { return overrides_.contains(key); }
    // Writes the values kept under the key to the material and forgets the key; nothing for an unknown key.
    void ApplyOverrides(const std::string& key);

    // The four texture lists the quad may show. SetTextureSet (0 to 3; another number changes nothing)
    // takes the list's first texture at least as tall as the quad (none when no texture is) and maps the
    // quad onto it again, set 1 aligned to the texture's bottom, the others to its top.
    std::array<std::vector<eng::Ref<eng::Texture2D>>, 4> textureSets;
    void SetTextureSet(std::int32_t set);
    std::int32_t GetTextureSet() const { return textureSet_; }
    eng::Texture2D* GetTexture() const { return texture_.get(); }
    bool IsBottomAligned() const { return textureSet_ == 1; }

    // Advances the sprite's frame animation; the battle sprites have none yet.
    void AdvanceAnimation() {}

    // A second renderer that moves with this one; null for none.
    eng::Ref<BattleSpriteRenderer> companion;
    bool raised = false;
    // The side the unit stands on (1 the party's) and how it faces (0 as drawn, 1 turned, 2 by its side):
    // what a one-shot effect on it reads to face the same way.
    std::int32_t side = 0;
    std::int32_t facingMode = 0;
    eng::Vector2 customAnchorA;
    eng::Vector2 customAnchorB;
    eng::Vector2 anchorPair;
    eng::Vector2 offsetPair;
    std::string TypeName() const override { return "BattleSpriteRenderer"; }

private:
    eng::Ref<eng::Sprite> sprite_;
    void RebuildQuad();

    std::int32_t textureSet_ = 0;
    eng::Ref<eng::Texture2D> texture_;
    eng::Ref<eng::Mesh> quadMesh_;
    float splitShift_ = 0.0f;
    float splitRatio_ = 0.0f;
    std::int32_t quadWidth_ = 0;
    std::int32_t quadHeight_ = 0;
    std::map<std::string, std::map<std::string, std::variant<eng::Color, std::int32_t, float>>> overrides_;
};

}  // namespace game
