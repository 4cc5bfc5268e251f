#include "game/battle/units/BattleSpriteRenderer.h"

#include <cmath>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/ui/SpriteBounds.h"
#include "game/state/owned/BattleUtility.h"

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

// The battle's invisibility test reads the properties this renderer writes.
static_assert(std::string_view(BattleSpriteRenderer::kBlendSwitchProperty) ==
              BattleUtility::kSpriteSwitchProperty);
static_assert(std::string_view(BattleSpriteRenderer::kTintColorProperty) ==
              BattleUtility::kSpriteColourProperty);
static_assert(std::string_view(BattleSpriteRenderer::kFadeLevelProperty) ==
              BattleUtility::kSpriteAmountProperty);
static_assert(std::string_view(BattleSpriteRenderer::kBodyColorProperty) ==
              BattleUtility::kSpriteSecondColourProperty);

bool BattleSpriteRenderer::IsFullyTransparent() {
    return BattleUtility::IsSpriteInvisible(this);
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

void BattleSpriteRenderer::SetTextureSet(std::int32_t set) {
    if (set < 0 || set >= static_cast<std::int32_t>(textureSets.size()))
        return;
    textureSet_ = set;
    texture_ = nullptr;
    for (const eng::Ref<eng::Texture2D>& texture : textureSets[static_cast<std::size_t>(set)])
        if (texture != nullptr && texture->height() >= quadHeight_) {
            texture_ = texture;
            break;
        }
    RebuildQuad();
}

void BattleSpriteRenderer::BuildQuad(std::int32_t width, std::int32_t height) {
    quadWidth_ = width;
    quadHeight_ = height;
    RebuildQuad();
}

void BattleSpriteRenderer::SetSplitShift(float shift, float splitRatio) {
    splitShift_ = shift;
    splitRatio_ = splitRatio;
    RebuildQuad();
}

void BattleSpriteRenderer::RebuildQuad() {
    if (quadWidth_ <= 0 || quadHeight_ <= 0) {
        if (quadMesh_ != nullptr)
            quadMesh_->Clear();
        return;
    }
    if (quadMesh_ == nullptr)
        quadMesh_ = eng::Mesh::Create("battle sprite quad");
    // The quad takes the part of the texture it covers: its top rows, or its bottom rows for set 1.
    const float height = static_cast<float>(quadHeight_);
    const float covered = texture_ != nullptr && texture_->height() > 0
                              ? height / static_cast<float>(texture_->height())
                              : 1.0f;
    const float vBase = IsBottomAligned() ? 0.0f : 1.0f - covered;
    const float left = -static_cast<float>(quadWidth_) / 2.0f;
    const float right = static_cast<float>(quadWidth_) / 2.0f;
    std::vector<eng::Vector3> vertices;
    std::vector<eng::Vector2> uv;
    std::vector<std::int32_t> triangles;
    const auto rows = static_cast<std::size_t>(quadHeight_);
    vertices.reserve(rows * 4);
    uv.reserve(rows * 4);
    triangles.reserve(rows * 6);
    for (std::int32_t row = 0; row < quadHeight_; ++row) {
        const float y = static_cast<float>(row);
        const float offset = y >= splitRatio_ * height ? -splitShift_ : splitShift_;
        const auto first = static_cast<std::int32_t>(vertices.size());
        vertices.insert(vertices.end(), {{left + offset, y, 0.0f},
                                         {right + offset, y, 0.0f},
                                         {left + offset, y + 1.0f, 0.0f},
                                         {right + offset, y + 1.0f, 0.0f}});
        const float v0 = vBase + covered * y / height;
        const float v1 = vBase + covered * (y + 1.0f) / height;
        uv.insert(uv.end(), {{0.0f, v0}, {1.0f, v0}, {0.0f, v1}, {1.0f, v1}});
        triangles.insert(triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
    }
    quadMesh_->set_vertices(std::move(vertices));
    quadMesh_->set_uv(std::move(uv));
    quadMesh_->set_triangles(std::move(triangles));
    quadMesh_->RecalculateBounds();
}

}  // namespace game
