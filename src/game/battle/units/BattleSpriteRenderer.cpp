#include "game/battle/units/BattleSpriteRenderer.h"

#include <cmath>

#include "engine/core/Transform.h"
#include "engine/ui/SpriteBounds.h"

namespace game {

eng::Bounds BattleSpriteRenderer::GetSpriteBounds() const {
    if (sprite_ == nullptr)
        return {};
    eng::Bounds bounds = eng::SpriteBounds(*sprite_);
    const eng::Vector3 scale = transform()->lossyScale();
    bounds.center = eng::Vector3::Scale(bounds.center, scale);
    bounds.size = eng::Vector3(std::abs(bounds.size.x * scale.x), std::abs(bounds.size.y * scale.y), 0.0f);
    return bounds;
}

float BattleSpriteRenderer::GetFloat(const std::string& property) {
    eng::Material* main = material();
    return main != nullptr ? main->GetFloat(property) : 0.0f;
}

bool BattleSpriteRenderer::IsFullyTransparent() {
    eng::Material* main = material();
    if (main == nullptr)
        return false;
    if (main->GetFloat(kBlendSwitchProperty) == 0.0f && main->GetColor(kTintColorProperty).a == 0.0f)
        return true;
    return main->GetFloat(kFadeLevelProperty) == 0.0f && main->GetColor(kBodyColorProperty).a == 0.0f;
}

void BattleSpriteRenderer::SetOverride(const std::string& key, const std::string& property,
                                       std::variant<eng::Color, std::int32_t, float> value) {
    overrides_[key][property] = value;
}

void BattleSpriteRenderer::ApplyOverrides(const std::string& key) {
    auto it = overrides_.find(key);
    if (it == overrides_.end())
        return;
    eng::Material* main = material();
    for (const auto& [property, value] : it->second) {
        if (const auto* colour = std::get_if<eng::Color>(&value))
            main->SetColor(property, *colour);
        else if (const auto* number = std::get_if<std::int32_t>(&value))
            main->SetInt(property, *number);
        else
            main->SetFloat(property, std::get<float>(value));
    }
    overrides_.erase(it);
}

}  // namespace game
