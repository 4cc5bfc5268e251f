/*
 * Keeps a display level together with the factor worked out from it and a smoothing flag, and
 * writes them to a material on request. The constructor and CopyFrom both go through SetLevel, so
 * the factor is recomputed from the level and the two stay in step. Changing the settings touches
 * no material; the new values show only after the next Apply.
 */
#include "game/core/ScreenEffectSettings.h"

#include "engine/render/Material.h"
#include "game/core/ScreenEffect.h"

namespace game {

ScreenEffectSettings::ScreenEffectSettings(std::int32_t value, bool smooth) : smoothing(smooth) {
    SetLevel(value);
}

float ScreenEffectSettings::LevelFactor(std::int32_t value) {
    if (value == kNeutralLevel)
        return 1.0f;
    // Each side has its own slope, and both meet at 1: level 25 gives 0.25 + 0.375 = 0.625, level
    // 75 gives 1 + 0.75 = 1.75.
    if (value < kNeutralLevel)
        return 0.25f + static_cast<float>(value) * 0.75f / 50.0f;
    return 1.0f + static_cast<float>(value - kNeutralLevel) * 1.5f / 50.0f;
}

void ScreenEffectSettings::CopyFrom(const ScreenEffectSettings& other) {
    smoothing = other.smoothing;
    SetLevel(other.level);
}

void ScreenEffectSettings::SetLevel(std::int32_t value) {
    level = value;
    levelFactor = LevelFactor(value);
}

void ScreenEffectSettings::Apply(eng::Material& material) const {
    const ScreenEffect::PropertyIds& ids = ScreenEffect::Ids();
    material.SetFloat(ids.levelFactor, levelFactor);
    material.SetInt(ids.smoothingOn, smoothing ? 1 : 0);
    // The keyword is read from the material at this moment, so switching it later leaves the
    // filters as they are until Apply runs again.
    const bool bilinear = material.IsKeywordEnabled(ScreenEffect::kEffectKeyword) || smoothing;
    SetTextureFilter(material, ids.mainTexture, bilinear);
    SetTextureFilter(material, ids.secondTexture, bilinear);
    SetIntAndKeyword(material, ids.smoothingOn, ScreenEffect::kSmoothingKeyword, smoothing);
}

void ScreenEffectSettings::SetIntAndKeyword(eng::Material& material, int property, const std::string& keyword,
                                            bool on) {
    material.SetInt(property, on ? 1 : 0);
    if (on)
        material.EnableKeyword(keyword);
    else
        material.DisableKeyword(keyword);
}

void ScreenEffectSettings::SetTextureFilter(eng::Material& material, int property, bool bilinear) {
    if (eng::Texture* texture = material.GetTexture(property))
        texture->filterMode = bilinear ? eng::FilterMode::Bilinear : eng::FilterMode::Point;
}

}  // namespace game
