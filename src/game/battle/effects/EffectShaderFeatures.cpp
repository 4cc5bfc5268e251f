/*
 * Writes the flash and highlight values into materials, keeps and restores a sprite's own flash,
 * and works out points between two positions. Apply and Remove choose by feature type and pass on
 * to the matching method, which ignores a null material. Saving and restoring go through the
 * sprite's property store under one key, so a save has to come before the effect's own flash is
 * applied. The jump functions at the end share one static state between all callers.
 */
#include "game/battle/effects/EffectShaderFeatures.h"

#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/render/Material.h"
#include "game/battle/effects/BattleEffectLookup.h"
#include "game/battle/effects/EffectPlayer.h"
#include "game/battle/units/BattleSpriteRenderer.h"
#include "game/core/MathUtil.h"

namespace game {
namespace {

constexpr std::int32_t kFlashFeature = 2;
constexpr std::int32_t kHighlightFeature = 13;
constexpr std::int32_t kMirrorByScaleLayout = 4;

struct JumpState {
    bool done = false;
    eng::Ref<eng::Object> shared;
    std::int32_t started = 0;
};

// Built on first use. The registered reset puts the defaults back, so a done flag, object or count
// from an earlier run does not carry over.
JumpState& Jump() {
    static JumpState state;
    ENG_REGISTER_STATIC_RESET([] { state = JumpState{}; });
    return state;
}

}  // namespace

void EffectShaderFeatures::Apply(std::int32_t featureType, eng::Material* material,
                                 const EffectTrackSettings& settings) {
    if (featureType == kFlashFeature)
        ApplyFlash(settings, material);
    else if (featureType == kHighlightFeature)
        ApplyHighlight(settings, material);
}

void EffectShaderFeatures::Remove(std::int32_t featureType, eng::Material* material) {
    if (featureType == kHighlightFeature)
        RemoveHighlight(material);
    else if (featureType == kFlashFeature)
        RemoveFlash(material);
}

void EffectShaderFeatures::ApplyFlash(const EffectTrackSettings& settings, eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetColor(kFlashColorProperty, settings.flashColor);
    material->SetColor(kFlashShadeProperty, settings.flashShade);
    material->SetFloat(kFlashSwitchProperty, settings.flashSwitch);
    material->SetFloat(kFlashLevelProperty, settings.flashLevel);
    material->SetFloat(BattleEffectLookup::Find(0), 1.0f);
}

void EffectShaderFeatures::ApplyHighlight(const EffectTrackSettings& settings, eng::Material* material) {
    ApplyHighlightColor(settings.highlightColor, material);
}

void EffectShaderFeatures::ApplyHighlightColor(const eng::Color& color, eng::Material* material) {
    if (material == nullptr)
        return;
    // The highlight needs the amount, the switch and the keyword together. SetHighlightOn leaves
    // the keyword alone, so it is enabled here, and RemoveHighlight undoes all three.
    SetHighlightOn(material);
    material->EnableKeyword(kHighlightKeyword);
    material->SetColor(kHighlightColorProperty, color);
}

void EffectShaderFeatures::SetHighlightOn(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetFloat(kHighlightAmountProperty, 1.0f);
    material->SetInt(kHighlightSwitchProperty, 1);
}

void EffectShaderFeatures::RemoveHighlight(eng::Material* material) {
    if (material == nullptr)
        return;
    material->SetFloat(kHighlightAmountProperty, 0.0f);
    material->SetInt(kHighlightSwitchProperty, 0);
    material->DisableKeyword(kHighlightKeyword);
}

void EffectShaderFeatures::RemoveFlash(eng::Material* material) {
    if (material == nullptr)
        return;
    // Colour and shade stay in the material; the next ApplyFlash overwrites them.
    material->SetFloat(kFlashSwitchProperty, 0.0f);
    material->SetFloat(kFlashLevelProperty, 0.0f);
}

// Both the amount and the switch must be zero. A null material gives false, so false does not
// prove that a highlight is showing.
bool EffectShaderFeatures::IsHighlightOff(const eng::Material* material) {
    return material != nullptr && material->GetFloat(kHighlightAmountProperty) == 0.0f &&
           material->GetInt(kHighlightSwitchProperty) == 0;
}

void EffectShaderFeatures::SaveFlashState(BattleSpriteRenderer* sprite) {
    // The first save wins. If a second effect starts while the first one flashes, saving again
    // would replace the sprite's own values with those of the first effect.
    if (sprite == nullptr || sprite->HasSavedProperties(kEffectFlashOverrideKey))
        return;
    eng::Material* material = sprite->GetMaterial();
    // A sprite that is not flashing stores nothing, and RestoreFlashState then leaves it alone.
    if (material == nullptr || material->GetFloat(kFlashSwitchProperty) <= 0.0f)
        return;
    for (const char* property : {kFlashColorProperty, kFlashShadeProperty})
        sprite->SaveProperty(kEffectFlashOverrideKey, property, material->GetColor(property));
    // This name comes from a lookup at run time, so the list below holds strings instead of the
    // constants alone.
    const std::string fade = BattleEffectLookup::Find(0);
    for (const std::string& property :
         {std::string(kFlashSwitchProperty), std::string(kFlashLevelProperty), fade})
        sprite->SaveProperty(kEffectFlashOverrideKey, property, material->GetFloat(property));
}

void EffectShaderFeatures::RestoreFlashState(BattleSpriteRenderer* sprite) {
    if (sprite != nullptr && sprite->HasSavedProperties(kEffectFlashOverrideKey))
        sprite->RestoreProperties(kEffectFlashOverrideKey);
}

eng::Vector2 EffectShaderFeatures::LerpPoint(const eng::GameObject& object, eng::Vector2 from,
                                             eng::Vector2 to, float tx, float ty, bool mirrored) {
    // Mirroring flips the end point about x = 0, not about the start. From (0, 0) to (10, 4) with
    // tx 0.5 and ty 0.25, the end becomes (-10, 4) and the result is (-5, 1). Separate tx and ty
    // let the two axes follow different curves.
    if (mirrored && BattleEffectLookup::GetLayoutCode(object) != kMirrorByScaleLayout)
        to.x = -to.x;
    return {MathUtil::Remap(tx, 0.0f, 1.0f, from.x, to.x), MathUtil::Remap(ty, 0.0f, 1.0f, from.y, to.y)};
}

eng::Vector2 EffectShaderFeatures::LerpPointRelative(const eng::GameObject& object, eng::Vector2 from,
                                                     eng::Vector2 to, float tx, float ty, bool mirrored) {
    if (mirrored && BattleEffectLookup::GetLayoutCode(object) != kMirrorByScaleLayout)
        to.x = -to.x;
    // The offset is flipped before it is added, so the path mirrors about its start. From (2, 1)
    // with offset (10, 4), mirrored, the end is (-8, 5) and halfway is (-3, 3).
    const eng::Vector2 end{from.x + to.x, from.y + to.y};
    return {MathUtil::Remap(tx, 0.0f, 1.0f, from.x, end.x), MathUtil::Remap(ty, 0.0f, 1.0f, from.y, end.y)};
}

bool EffectShaderFeatures::IsJumpDone() {
    return Jump().done;
}

void EffectShaderFeatures::SetJumpDone(bool done) {
    Jump().done = done;
}

eng::Object* EffectShaderFeatures::GetShared() {
    return Jump().shared.get();
}

void EffectShaderFeatures::SetShared(eng::Object* shared) {
    Jump().shared = shared;
}

std::int32_t EffectShaderFeatures::StartedJumps() {
    return Jump().started;
}

// The count only grows here; the static reset is what takes it back to zero.
void EffectShaderFeatures::CountJumpStarted() {
    ++Jump().started;
}

}  // namespace game
