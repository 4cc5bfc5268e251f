/*
 * Draws a sprite on a strip mesh and keeps the mesh, its texture coordinates and the material
 * matched to each other. BuildQuad has to come first, because it creates the mesh and records the
 * size that the wave, shear, split and texture mappings are computed from; BuiltMesh turns an
 * earlier call into an exception. After that UpdateMesh rewrites the vertices, while the overlay
 * and secondary texture calls write their own coordinate channels. Floats, colours and keywords go
 * to the companion's material too, but textures, reads and restored values concern the main
 * material alone.
 */
#include "game/battle/units/BattleSpriteRenderer.h"

#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/Shader.h"
#include "game/battle/units/StripMeshBuilder.h"

#include "engine/core/Transform.h"
#include "engine/ui/SpriteBounds.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

// The strip stands on its bottom centre.
constexpr eng::Vector2 kStripPivot{0.0f, -1.0f};

}  // namespace

eng::Bounds BattleSpriteRenderer::GetSpriteBounds() const {
    if (sprite_ == nullptr)
        return {};
    eng::Bounds bounds = eng::SpriteBounds(*sprite_);
    const eng::Vector3 scale = transform()->lossyScale();
    bounds.center = eng::Vector3::Scale(bounds.center, scale);
    // A mirrored sprite has a negative scale, which must move the centre to the other side but not
    // make the size negative: with a scale of -1, a centre x of 0.25 becomes -0.25 and a width of
    // 2 stays 2.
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

eng::Material* BattleSpriteRenderer::CompanionMaterial() const {
    return companion != nullptr ? companion->material() : nullptr;
}

eng::Color BattleSpriteRenderer::GetColor(const std::string& property) {
    eng::Material* main = material();
    return main != nullptr ? main->GetColor(property) : eng::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void BattleSpriteRenderer::SetFloat(const std::string& property, float value) {
    // Each of the two materials may be null and is skipped on its own, so a missing main material
    // does not keep the value from the companion.
    for (eng::Material* target : {material(), CompanionMaterial()})
        if (target != nullptr)
            target->SetFloat(property, value);
}

void BattleSpriteRenderer::SetColor(const std::string& property, const eng::Color& value) {
    for (eng::Material* target : {material(), CompanionMaterial()})
        if (target != nullptr)
            target->SetColor(property, value);
}

void BattleSpriteRenderer::EnableKeyword(const std::string& keyword) {
    for (eng::Material* target : {material(), CompanionMaterial()})
        if (target != nullptr)
            target->EnableKeyword(keyword);
}

void BattleSpriteRenderer::DisableKeyword(const std::string& keyword) {
    for (eng::Material* target : {material(), CompanionMaterial()})
        if (target != nullptr)
            target->DisableKeyword(keyword);
}

// The caller supplies the value to bring back; nothing is read from the material here, so it has
// to be fetched before the material is changed.
void BattleSpriteRenderer::SaveProperty(const std::string& key, const std::string& property,
                                        std::variant<eng::Color, std::int32_t, float> value) {
    savedProperties_[key][property] = value;
}

bool BattleSpriteRenderer::RestoreProperties(const std::string& key) {
    auto it = savedProperties_.find(key);
    if (it == savedProperties_.end())
        return false;
    // Only the main material: the companion's values are its own to restore.
    eng::Material* main = material();
    for (const auto& [property, value] : it->second) {
        if (main == nullptr)
            break;
        if (const auto* colour = std::get_if<eng::Color>(&value))
            main->SetColor(property, *colour);
        else if (const auto* number = std::get_if<std::int32_t>(&value))
            main->SetFloat(property, static_cast<float>(*number));
        else
            main->SetFloat(property, std::get<float>(value));
    }
    // The record goes even when there was no main material to write to, and the answer is still
    // true: it tells that the key was known, not that values were written.
    savedProperties_.erase(it);
    return true;
}

// The guard for operations that write to the mesh; the operation's name goes into the message so
// that the early call can be found.
eng::Mesh& BattleSpriteRenderer::BuiltMesh(const char* operation) const {
    if (quadMesh_ == nullptr)
        throw std::logic_error(std::string("battle sprite renderer: ") + operation + " before BuildQuad");
    return *quadMesh_;
}

void BattleSpriteRenderer::BuildQuad(std::int32_t width, std::int32_t height) {
    // The size is stored before anything else because the overlay selection at the end divides by
    // quadHeight_.
    quadWidth_ = width;
    quadHeight_ = height;
    // The strip of an earlier size is no one's once the new one is handed over.
    if (quadMesh_ != nullptr)
        eng::Object::Destroy(quadMesh_.get());
    quadMesh_ = eng::Mesh::Create("battle sprite strip");
    if (auto* filter = GetComponent<eng::MeshFilter>(); filter != nullptr)
        filter->set_sharedMesh(quadMesh_.get());
    quadMesh_->set_vertices(StripMeshBuilder::BuildVertices(width, height, kStripPivot));
    quadMesh_->set_uv(StripMeshBuilder::BuildUv(height));
    quadMesh_->set_triangles(StripMeshBuilder::BuildTriangles(height));
    quadMesh_->RecalculateBounds();
    displayMode = modeSetting ? 1 : 0;
    // Needs the finished mesh, since it writes coordinates and triangles to it. It throws when
    // overlay list 0 is empty or ends in null, so that list must be filled before BuildQuad is
    // called.
    SelectOverlayTexture(width, height, overlayTextures[0]);
    extraOffset_ = {0.0f, 0.0f};
}

void BattleSpriteRenderer::SplitRows(float offset, float fraction) {
    BuiltMesh("SplitRows")
        .set_vertices(
            StripMeshBuilder::BuildSplitVertices(quadWidth_, quadHeight_, offset, fraction, kStripPivot));
}

// Either branch replaces the whole vertex set, so rows moved by SplitRows stay moved only until
// the next call.
float BattleSpriteRenderer::UpdateMesh() {
    eng::Mesh& mesh = BuiltMesh("UpdateMesh");
    const float frame = eng::Time::deltaTime();
    if (!shearEnabled) {
        // The phase advances by time, not by frame: with wave.w at 2, a frame of 0.05 s adds 0.1.
        // It stands still while the shear is on, and the wave later resumes from there.
        wavePhase_ += frame * wave.w;
        mesh.set_vertices(StripMeshBuilder::BuildWaveVertices(quadWidth_, quadHeight_, wavePhase_, wave.x,
                                                              {wave.y, wave.z}, kStripPivot));
    } else {
        mesh.set_vertices(StripMeshBuilder::BuildShearVertices(
            quadWidth_, quadHeight_, kStripPivot, shearAmount, shearDivisor, shearReversed, shearScale));
    }
    if (secondaryTexture_ != nullptr)
        secondaryTime_ += frame;
    return secondaryTime_;
}

void BattleSpriteRenderer::SetSprite(eng::Sprite* sprite) {
    sprite_ = sprite;
    if (sprite == nullptr) {
        set_enabled(false);
        return;
    }
    set_enabled(true);
    if (eng::Material* main = material(); main != nullptr)
        main->SetTexture(kSpriteTextureProperty, sprite->texture());
    ApplyAtlasRegion(sprite);
}

void BattleSpriteRenderer::ApplyAtlasRegion(eng::Sprite* sprite) {
    if (sprite == nullptr || !sprite->packed())
        return;
    const auto* texture = dynamic_cast<const eng::Texture2D*>(sprite->texture());
    eng::Material* main = material();
    // The size test guards the divisions that follow. For a 64 x 32 rectangle in a 256 x 128
    // texture the scale becomes 0.25 in both directions.
    if (texture == nullptr || main == nullptr || texture->width() <= 0 || texture->height() <= 0)
        return;
    const int property = eng::Shader::PropertyToID(kSpriteTextureProperty);
    main->SetTextureScale(property, {sprite->rect().width / static_cast<float>(texture->width()),
                                     sprite->rect().height / static_cast<float>(texture->height())});
    const std::vector<eng::Vector2> uv = sprite->uv();
    if (uv.size() > 3)
        main->SetTextureOffset(property, uv[2]);
}

void BattleSpriteRenderer::ApplyOverlay(std::int32_t width, std::int32_t height, eng::Texture2D& texture,
                                        bool bottomAligned) {
    eng::Mesh& mesh = BuiltMesh("overlay selection");
    // The texture's height in units of the strip's: a 96 high texture over a 48 high strip gives
    // 2.
    const float coverage = static_cast<float>(texture.height()) / static_cast<float>(quadHeight_);
    mesh.set_uv3(StripMeshBuilder::BuildPatternUv(width, height, coverage, 0.0f));
    mesh.set_triangles(StripMeshBuilder::BuildTriangles(height));
    const eng::Vector2 scale(static_cast<float>(width) / static_cast<float>(texture.width()),
                             static_cast<float>(height) / static_cast<float>(texture.height()));
    // Centred in the texture; the bottom-aligned kind keeps the quad on the texture's bottom edge.
    const eng::Vector2 offset((1.0f - scale.x) * 0.5f, bottomAligned ? 0.0f : (1.0f - scale.y) * 0.5f);
    eng::Material* main = material();
    if (main == nullptr)
        return;
    main->SetTexture(kOverlayTextureProperty, &texture);
    main->SetTextureOffset(eng::Shader::PropertyToID(kOverlayTextureProperty), offset);
}

namespace {

eng::Texture2D& OverlayCandidate(const std::vector<eng::Ref<eng::Texture2D>>& textures, std::int32_t width,
                                 std::int32_t height, bool byHeightOnly, const char* list) {
    // The last entry is the fallback, so it must be there and not null even when an earlier
    // texture would fit; null entries before it are merely passed over.
    if (textures.empty() || textures.back() == nullptr)
        throw std::logic_error(std::string("battle sprite renderer: no overlay texture in ") + list);
    // The first match in list order wins, not the closest one, so the lists should run from small
    // to large. With heights 64, 128 and 256, a height of 100 takes 128 and a height of 300 falls
    // back to 256.
    for (const eng::Ref<eng::Texture2D>& texture : textures)
        if (texture != nullptr && (byHeightOnly || texture->width() >= width) && texture->height() >= height)
            return *texture;
    // None is large enough: the last one, scaled down.
    return *textures.back();
}

}  // namespace

void BattleSpriteRenderer::SelectOverlayTexture(std::int32_t width, std::int32_t height,
                                                const std::vector<eng::Ref<eng::Texture2D>>& textures) {
    ApplyOverlay(width, height, OverlayCandidate(textures, width, height, false, "the given list"), false);
}

void BattleSpriteRenderer::SelectOverlayTextureOfKind(std::int32_t width, std::int32_t height,
                                                      std::int32_t kind) {
    // The array's index operator does not check its range, so a bad kind has to be stopped here.
    if (kind < 0 || kind >= static_cast<std::int32_t>(overlayTextures.size()))
        throw std::out_of_range("battle sprite renderer: overlay kind " + std::to_string(kind) +
                                " outside 0 to 3");
    const std::string list = "kind " + std::to_string(kind);
    ApplyOverlay(
        width, height,
        OverlayCandidate(overlayTextures[static_cast<std::size_t>(kind)], width, height, true, list.c_str()),
        kind == 1);
}

void BattleSpriteRenderer::SetSecondaryTexture(eng::Texture2D* texture) {
    // Null leaves the current texture in place, so this call cannot take a secondary texture away
    // again.
    if (texture == nullptr)
        return;
    eng::Mesh& mesh = BuiltMesh("SetSecondaryTexture");
    // The secondary time is not reset, so a replacement texture carries on from the time already
    // reached.
    secondaryTexture_ = texture;
    const float coverage = static_cast<float>(texture->height()) / static_cast<float>(quadHeight_);
    mesh.set_uv2(StripMeshBuilder::BuildPatternUv(quadWidth_, quadHeight_, coverage, 0.0f));
}

void BattleSpriteRenderer::OnDestroy() {
    // A material this renderer does not own may be in use elsewhere and is left alone.
    if (ownsMaterial())
        eng::Object::DestroyImmediate(material());
    // The filter may hold a mesh other than the strip, which is destroyed here as well; the
    // comparison with quadMesh_ keeps the strip itself from being destroyed twice.
    if (auto* filter = GetComponent<eng::MeshFilter>();
        filter != nullptr && filter->sharedMesh() != nullptr && filter->sharedMesh() != quadMesh_.get())
        eng::Object::DestroyImmediate(filter->sharedMesh());
    if (quadMesh_ != nullptr)
        eng::Object::DestroyImmediate(quadMesh_.get());
    // With the reference cleared, a late mesh operation fails in BuiltMesh with a clear message
    // instead of reaching a destroyed mesh.
    quadMesh_ = nullptr;
    companion = nullptr;
}

}  // namespace game
