#pragma once

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"

namespace eng {
class GameObject;
class Material;
}  // namespace eng

namespace game {

class BattleSpriteRenderer;
struct EffectTrackSettings;

// The two shader features effect players switch on and off (the flash and the highlight), the effect
// shaders' other property and keyword names by role, the saved flash of a sprite, the point between two
// points the movers take, and the state the jump player shares between its tracks.
class EffectShaderFeatures {
public:
    // Property and keyword names the effect shaders read; the sprite shader's own are BattleSpriteRenderer's.
    static constexpr const char* kFlashColorProperty = "_FlashColor";
    static constexpr const char* kFlashShadeProperty = "_FlashShade";
    static constexpr const char* kFlashSwitchProperty = "_FlashSwitch";
    static constexpr const char* kFlashLevelProperty = "_FlashLevel";
    static constexpr const char* kHighlightAmountProperty = "_HighlightAmount";
    static constexpr const char* kHighlightSwitchProperty = "_HighlightSwitch";
    static constexpr const char* kHighlightColorProperty = "_HighlightColor";
    static constexpr const char* kHighlightGradientProperty = "_HighlightGradient";
    static constexpr const char* kHighlightKeyword = "HIGHLIGHT_ON";
    static constexpr const char* kDissolveSwitchProperty = "_DissolveSwitch";
    static constexpr const char* kDissolveTextureProperty = "_DissolveTex";
    static constexpr const char* kDissolveKeyword = "DISSOLVE_ON";
    static constexpr const char* kMosaicWidthProperty = "_MosaicWidth";
    static constexpr const char* kMosaicHeightProperty = "_MosaicHeight";
    static constexpr const char* kMosaicCellProperty = "_MosaicCell";
    static constexpr const char* kTintSwitchProperty = "_TintSwitch";
    static constexpr const char* kTintKeyColorProperty = "_TintKeyColor";
    static constexpr const char* kTintKeyword = "TINT_ON";
    static constexpr const char* kOverlaySwitchProperty = "_OverlaySwitch";
    static constexpr const char* kOverlayExtraProperty = "_OverlayExtra";
    static constexpr const char* kOverlayColorProperty = "_OverlayColor";
    static constexpr const char* kOverlayModeProperty = "_OverlayMode";
    static constexpr const char* kOverlayKeyword = "OVERLAY_ON";
    static constexpr const char* kOverlayModeKeyword = "OVERLAY_MODE_ON";
    // The seven overlay values, in the order the settings give them.
    static constexpr const char* kOverlayParamProperties[7] = {
        "_OverlayParam0", "_OverlayParam1", "_OverlayParam2", "_OverlayParam3",
        "_OverlayParam4", "_OverlayParam5", "_OverlayParam6"};
    static constexpr const char* kGradientModeProperty = "_GradientMode";
    static constexpr const char* kScaledFloatProperty = "_ScaledFloat";
    static constexpr const char* kScrollTextureProperty = "_ScrollTex";
    static constexpr const char* kSpriteVectorProperty = "_SpriteVector";
    static constexpr const char* kEdgeFadeKeyword = "EDGE_FADE_ON";
    static constexpr const char* kEdgeFadeAProperty = "_EdgeFadeA";
    static constexpr const char* kEdgeFadeBProperty = "_EdgeFadeB";
    static constexpr const char* kEdgeFadeCProperty = "_EdgeFadeC";
    static constexpr const char* kEdgeFadeDProperty = "_EdgeFadeD";
    static constexpr const char* kPairValueAProperty = "_PairValueA";
    static constexpr const char* kPairValueBProperty = "_PairValueB";
    static constexpr const char* kTimedSwitchProperty = "_TimedSwitch";
    static constexpr const char* kTimedKeyword = "TIMED_ON";
    // The key of a sprite's saved flash in its renderer's store.
    static constexpr const char* kEffectFlashOverrideKey = "EffectFlash";
    // The colour a highlight told to take its alternate look shows: bytes (88, 16, 65, 255).
    static constexpr eng::Color kAlternateHighlightColor{88.0f / 255.0f, 16.0f / 255.0f, 65.0f / 255.0f,
                                                         1.0f};

    // Type 2 the flash, 13 the highlight; other types nothing.
    static void Apply(std::int32_t featureType, eng::Material* material, const EffectTrackSettings& settings);
    static void Remove(std::int32_t featureType, eng::Material* material);
    // The flash's colour, shade, switch and level, and the effect shaders' overlay switch (property 0) on.
    static void ApplyFlash(const EffectTrackSettings& settings, eng::Material* material);
    static void ApplyHighlight(const EffectTrackSettings& settings, eng::Material* material);
    static void ApplyHighlightColor(const eng::Color& color, eng::Material* material);
    // Amount and switch on only.
    static void SetHighlightOn(eng::Material* material);
    static void RemoveHighlight(eng::Material* material);
    static void RemoveFlash(eng::Material* material);
    static bool IsHighlightOff(const eng::Material* material);
    // A sprite already flashing (switch above 0) keeps its flash values under kEffectFlashOverrideKey,
    // unless it holds some there already.
    static void SaveFlashState(BattleSpriteRenderer* sprite);
    // Writes the kept flash values back and forgets them.
    static void RestoreFlashState(BattleSpriteRenderer* sprite);
    // The point tx, ty of the way from `from` to `to`, `to` mirrored in x when asked unless the object's
    // layout code is 4 (a layout that mirrors by its scale).
    static eng::Vector2 LerpPoint(const eng::GameObject& object, eng::Vector2 from, eng::Vector2 to, float tx,
                                  float ty, bool mirrored);
    // As LerpPoint with `to` an offset from `from`.
    static eng::Vector2 LerpPointRelative(const eng::GameObject& object, eng::Vector2 from, eng::Vector2 to,
                                          float tx, float ty, bool mirrored);

    // What the jump player's tracks share: whether the jump is done, one object, and how many jumps started.
    static bool IsJumpDone();
    static void SetJumpDone(bool done);
    static void MarkJumpDone() { SetJumpDone(true); }
    static eng::Object* GetShared();
    static void SetShared(eng::Object* shared);
    static std::int32_t StartedJumps();
    static void CountJumpStarted();
};

}  // namespace game
