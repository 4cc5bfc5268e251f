/*
 * Tints materials with a flash colour that fades back to white, and lets a player object run one
 * such fade at a time. Starting a flash only resets its angle and speed; nothing is painted until
 * the next update, which advances the angle, mixes the colour and writes it to the materials.
 */
#include "game/field/view/ColorFlash.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/field/actors/FieldActor.h"

namespace game {

namespace {

const std::map<std::int32_t, eng::Color>& FlashColours() {
    static const std::map<std::int32_t, eng::Color> colours{{0, eng::Color(1.0f, 1.0f, 1.0f, 1.0f)},
                                                            {1, eng::Color(0.70703f, 0.70703f, 0.0f, 1.0f)},
                                                            {2, eng::Color(0.0f, 0.664f, 0.332f, 1.0f)},
                                                            {3, eng::Color(0.5f, 0.0f, 0.5f, 1.0f)}};
    return colours;
}

// An unknown kind throws here, so the ColorFlash constructor fails too and no flash exists without
// a colour.
const eng::Color& FlashColourOf(std::int32_t kind) {
    const auto found = FlashColours().find(kind);
    if (found == FlashColours().end())
        throw eng::KeyNotFoundException("no flash colour of kind " + std::to_string(kind));
    return found->second;
}

constexpr float kFlashDegreesToRadians = 3.14159265358979f / 180.0f;

}  // namespace

ColorFlash::ColorFlash(std::int32_t kind)
    : baseColor_(1.0f, 1.0f, 1.0f, 1.0f), flashColor_(FlashColourOf(kind)), currentColor_(baseColor_) {}

void ColorFlash::Restart() {
    currentColor_ = baseColor_;
    angle_ = 90.0f;
}

void ColorFlash::ApplyBase(const std::vector<eng::Ref<eng::Material>>& materials) {
    currentColor_ = baseColor_;
    Paint(materials, 1.0f);
}

void ColorFlash::Update(const std::vector<eng::Ref<eng::Material>>& materials) {
    // At speed 0 the angle stays still, so SetFast has to come first. From 90 at 1000 degrees a
    // second, a frame of 0.03 s gives 120, f of about 0.87 and a blend of about 0.13. After 0.09 s
    // in all the clamp holds 180, where f is practically 0 and the base colour is back.
    angle_ = std::clamp(angle_ + eng::Time::deltaTime() * speed_, 0.0f, 180.0f);
    const float f = std::clamp(std::fabs(std::sin(angle_ * kFlashDegreesToRadians)), 0.0f, 1.0f);
    currentColor_ = eng::Color(
        baseColor_.r + (flashColor_.r - baseColor_.r) * f, baseColor_.g + (flashColor_.g - baseColor_.g) * f,
        baseColor_.b + (flashColor_.b - baseColor_.b) * f, baseColor_.a + (flashColor_.a - baseColor_.a) * f);
    Paint(materials, 1.0f - f);
}

void ColorFlash::Paint(const std::vector<eng::Ref<eng::Material>>& materials, float blend) const {
    for (const eng::Ref<eng::Material>& material : materials) {
        if (!material)
            continue;
        material->SetColor(kFlashColorProperty, currentColor_);
        material->SetFloat(kFlashBlendProperty, blend);
    }
}

void ColorFlashPlayer::Start(std::shared_ptr<ColorFlash> flash) {
    flash_ = std::move(flash);
    // A null flash ends the running one without painting the base colour.
    if (flash_ == nullptr)
        return;
    flash_->Restart();
    flash_->SetFast();
}

void ColorFlashPlayer::Update() {
    if (flash_ == nullptr)
        return;
    flash_->Update(materials_);
    // Tested after painting, so the frame at 180 reaches the materials before the flash is let go.
    if (flash_->IsDone())
        flash_ = nullptr;
}

void ColorFlashPlayer::Stop() {
    if (flash_ != nullptr)
        flash_->ApplyBase(materials_);
    flash_ = nullptr;
}

void ColorFlashPlayer::Release() {
    materials_.clear();
    flash_ = nullptr;
}

std::vector<eng::Ref<eng::Material>> ColorFlashPlayer::MaterialsOf(const FieldActor& actor) {
    std::vector<eng::Ref<eng::Material>> materials;
    for (eng::Renderer* renderer : actor.gameObject()->GetComponentsInChildren<eng::Renderer>())
        if (renderer != nullptr)
            materials.emplace_back(renderer->material());
    return materials;
}

}  // namespace game
