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

// The renderer of a battle unit's sprite (or a sprite effect): the sprite is drawn on a strip mesh of its
// own, one quad per pixel row, so that effects can move rows on their own; a row wave, a shear and a split
// are written into the vertices. It keeps every material change in step on its companion's material, chooses
// overlay textures by size, maps a packed sprite's atlas region into the material, and can record material
// values under a key and write them back later. It also carries the current sprite and its bounds, the raised
// flag and the anchors the effect placement reads.
class BattleSpriteRenderer : public eng::Renderer {
public:
    // The sprite shader's properties by role; the names are the shader's.
    static constexpr const char* kTintColorProperty = "_TintColor";
    static constexpr const char* kBodyColorProperty = "_BodyColor";
    static constexpr const char* kFadeSwitchProperty = "_FadeSwitch";
    static constexpr const char* kBlendSwitchProperty = "_BlendSwitch";
    static constexpr const char* kFadeLevelProperty = "_FadeLevel";
    static constexpr const char* kFadeKeyword = "FADE_ON";
    static constexpr const char* kSpriteTextureProperty = "_MainTex";
    static constexpr const char* kOverlayTextureProperty = "_OverlayTex";
    // The status looks the conditions turn on: the look's amount, the stone look of condition 604, the look
    // of 604 together with 621, and the look's colour.
    static constexpr const char* kStatusAmountProperty = "_StatusAmount";
    static constexpr const char* kStoneLookProperty = "_StoneLook";
    static constexpr const char* kCombinedLookProperty = "_CombinedLook";
    static constexpr const char* kStatusColorProperty = "_StatusColor";

    // The strip of height rows, width pixels wide from its bottom centre (four vertices a row and one row
    // above the top, joined so that shifted rows leave no gap), handed to the object's mesh filter when it
    // has one. Also sets the display mode from the mode setting, selects from overlay list 0 and clears the
    // extra offset.
    void BuildQuad(std::int32_t width, std::int32_t height);
    // Rows above fraction x the height move by -offset, the others by +offset.
    void SplitRows(float offset, float fraction);
    // Once a frame: the wave (or, with the shear on, the shear) written into the vertices; the secondary
    // time grows while a secondary texture is set and is returned.
    float UpdateMesh();
    // The strip mesh; null until BuildQuad.
    eng::Mesh* GetQuadMesh() const { return quadMesh_.get(); }
    std::int32_t GetQuadWidth() const { return quadWidth_; }
    std::int32_t GetQuadHeight() const { return quadHeight_; }

    // Shows the sprite: its texture on the material and its atlas region mapped; null disables the renderer
    // and leaves the material as it was.
    void SetSprite(eng::Sprite* sprite);
    eng::Sprite* GetSprite() const { return sprite_.get(); }
    // A packed sprite's region: the texture scale of its rectangle over its texture, and the offset of its
    // third texture coordinate when it has at least four.
    void ApplyAtlasRegion(eng::Sprite* sprite);
    // The bounds of the current sprite, scaled by the renderer's world scale; empty without a sprite.
    eng::Bounds GetSpriteBounds() const;

    eng::Material* GetMaterial() { return material(); }
    void SetMaterial(eng::Material* value) { set_material(value); }
    float GetFloat(const std::string& property);
    eng::Color GetColor(const std::string& property);
    // The setters write the main material, then the companion's.
    void SetFloat(const std::string& property, float value);
    void SetFloatB(const std::string& property, std::int32_t value) {
        SetFloat(property, static_cast<float>(value));
    }
    void SetColor(const std::string& property, const eng::Color& value);
    void EnableKeyword(const std::string& keyword);
    void DisableKeyword(const std::string& keyword);
    // The main material shows the sprite fully transparent: no blend and a tint of alpha 0, or no fade level
    // and a body colour of alpha 0.
    bool IsFullyTransparent();

    // Records a material value under the key (a later value of the same property replaces it).
    void SaveProperty(const std::string& key, const std::string& property,
                      std::variant<eng::Color, std::int32_t, float> value);
    bool HasSavedProperties(const std::string& key) const { return savedProperties_.contains(key); }
    // Writes the values recorded under the key to the main material only and forgets the key; false for a key
    // never recorded.
    bool RestoreProperties(const std::string& key);

    // The candidate overlay textures of each overlay kind.
    std::array<std::vector<eng::Ref<eng::Texture2D>>, 4> overlayTextures;
    // The first texture at least width x height (else the last one) as the overlay, the quad centred in it.
    void SelectOverlayTexture(std::int32_t width, std::int32_t height,
                              const std::vector<eng::Ref<eng::Texture2D>>& textures);
    // As SelectOverlayTexture from the kind's list, a texture qualifying by height alone; kind 1 keeps the
    // quad on the texture's bottom edge.
    void SelectOverlayTextureOfKind(std::int32_t width, std::int32_t height, std::int32_t kind);
    void ApplyOverlayKind(std::int32_t kind) { SelectOverlayTextureOfKind(quadWidth_, quadHeight_, kind); }
    // A second texture mapped over the strip (null is ignored); the secondary time runs while one is set.
    void SetSecondaryTexture(eng::Texture2D* texture);
    eng::Texture2D* GetSecondaryTexture() const { return secondaryTexture_.get(); }
    float GetSecondaryTime() const { return secondaryTime_; }

    // The row wave: x the phase step per row, y and z the horizontal and vertical amplitudes, w the phase
    // speed per second.
    eng::Vector4 wave;
    float GetWavePhase() const { return wavePhase_; }
    // The shear is the sprite's skew (a foe's lean and straightening): while shearEnabled, UpdateMesh moves
    // each row r sideways by r x p x shearScale (the factor) in place of the wave, p being shearAmount (the
    // skew's time) over shearDivisor (its duration) clamped to 0..1, or 1 - p when shearReversed (its second
    // phase).
    bool shearEnabled = false;
    float shearAmount = 0.0f;
    float shearDivisor = 1.0f;
    bool shearReversed = false;
    float shearScale = 1.0f;

    void ToggleDisplayMode() { displayMode = displayMode == 0 ? 1 : 0; }
    bool IsLayerKindNot2() const { return layerKind != 2; }
    // 0 or 1; BuildQuad sets it from modeSetting.
    std::int32_t displayMode = 0;
    bool modeSetting = false;
    std::int32_t layerKind = 2;
    eng::Vector2 settingA{5.0f, 10.0f};
    eng::Vector2 settingB{5.0f, 5.0f};
    void SetExtraOffset(eng::Vector2 value) { extraOffset_ = value; }
    eng::Vector2 GetExtraOffset() const { return extraOffset_; }

    // Destroys the material instance and the strip mesh and lets go of the companion; the owning view calls
    // it as it goes.
    void OnDestroy();

    // A second renderer that moves with this one and takes every material change; null for none.
    eng::Ref<BattleSpriteRenderer> companion;
    // The duplicate of this sprite drawn beside it while condition 14 holds; null for none.
    eng::Ref<BattleSpriteRenderer> duplicate;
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
    eng::Mesh& BuiltMesh(const char* operation) const;
    void ApplyOverlay(std::int32_t width, std::int32_t height, eng::Texture2D& texture, bool bottomAligned);
    eng::Material* CompanionMaterial() const;

    eng::Ref<eng::Sprite> sprite_;
    eng::Ref<eng::Texture2D> secondaryTexture_;
    eng::Ref<eng::Mesh> quadMesh_;
    float wavePhase_ = 0.0f;
    float secondaryTime_ = 0.0f;
    std::int32_t quadWidth_ = 0;
    std::int32_t quadHeight_ = 0;
    eng::Vector2 extraOffset_;
    std::map<std::string, std::map<std::string, std::variant<eng::Color, std::int32_t, float>>>
        savedProperties_;
};

}  // namespace game
