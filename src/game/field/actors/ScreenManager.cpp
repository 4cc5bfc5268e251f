#include "game/field/actors/ScreenManager.h"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticReset.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "game/core/ScreenEffect.h"
#include "game/field/actors/CameraManager.h"
#include "game/field/actors/ScreenTextureFactory.h"

namespace game {

namespace {
std::unique_ptr<ScreenManager>& Slot() {
    static std::unique_ptr<ScreenManager> slot;
    ENG_REGISTER_STATIC_RESET([] { slot.reset(); });
    return slot;
}

// The reference height is divided by these for layers 1 to 4.
constexpr std::array<std::int32_t, 4> kLayerDivisors{6, 2, 5, 3};
// The battle layer's pixels are drawn at twice their divisor's step.
constexpr std::int32_t kDoubleStepLayer = 3;

void SetCameraActive(std::int32_t entry, bool active) {
    CameraManager::Instance()->GetCamera(entry)->gameObject()->SetActive(active);
}

int MainTextureId() {
    return ScreenEffect::Ids().mainTexture;
}
int FullResolutionTextureId() {
    return ScreenEffect::Ids().secondTexture;
}
}  // namespace

const std::array<eng::Vector2, 3>& ScreenManager::ReferenceAspects() {
    static const std::array<eng::Vector2, 3> aspects{{{4.0f, 3.0f}, {16.0f, 9.0f}, {21.0f, 9.0f}}};
    return aspects;
}

const std::array<const char*, ScreenManager::kLayerCount>& ScreenManager::LayerNames() {
    static const std::array<const char*, kLayerCount> names{"ScreenFull", "ScreenField", "ScreenFieldFine",
                                                            "ScreenBattle", "ScreenFieldTilted"};
    return names;
}

bool ScreenManager::HasInstance() {
    return Slot() != nullptr;
}

ScreenManager& ScreenManager::Instance() {
    std::unique_ptr<ScreenManager>& slot = Slot();
    if (!slot)
        slot.reset(new ScreenManager());
    return *slot;
}

ScreenManager::ScreenManager() {
    UpdateReferenceSize();
}

const ScreenLayer& ScreenManager::Layer(std::int32_t layer) const {
    if (layer < 0 || layer >= kLayerCount)
        throw eng::IndexOutOfRangeException("ScreenManager has no layer " + std::to_string(layer));
    return layers_[static_cast<std::size_t>(layer)];
}

eng::Vector2 ScreenManager::GetLayerSize(std::int32_t layer) const {
    const ScreenLayer& l = Layer(layer);
    return {l.width, l.height};
}

eng::RenderTexture* ScreenManager::GetLayerTexture(std::int32_t layer) const {
    return Layer(layer).texture.get();
}

std::int32_t ScreenManager::GetLayerDivisor(std::int32_t layer) const {
    return Layer(layer).divisor;
}

float ScreenManager::GetLayerScale(std::int32_t layer) const {
    return Layer(layer).scale;
}

eng::RenderTexture* ScreenManager::AssignLayerTexture(std::int32_t layer, eng::Camera* camera) {
    eng::RenderTexture* texture = Layer(layer).texture.get();
    if (camera == nullptr)
        throw eng::NullReferenceException("ScreenManager::AssignLayerTexture was given no camera for layer " +
                                          std::to_string(layer));
    eng::RenderTexture* old = camera->targetTexture();
    if (old != nullptr && texture != nullptr && old->GetInstanceID() == texture->GetInstanceID())
        return nullptr;
    camera->set_targetTexture(texture);
    return old;
}

void ScreenManager::SelectLayer(std::int32_t layer, bool force) {
    eng::Material& material = *compositeMaterial_;
    const ScreenLayer& target = Layer(layer);
    if (layer == currentLayer_ && material.GetTexture(MainTextureId()) != nullptr && !force)
        return;
    material.SetTexture(MainTextureId(), target.texture.get());
    currentLayer_ = layer;
    ScreenEffect::SetSmoothing(ScreenEffect::GetSmoothing());
    ScreenEffect::SetPixelStep(target.divisor * (layer == kDoubleStepLayer ? 2 : 1));
}

void ScreenManager::SetDisplayMode(bool mode, bool force) {
    SelectLayer(mode ? 2 : 1, force);
    SetCameraActive(0, true);
    SetCameraActive(12, !mode);
    SetCameraActive(10, mode);
    SetCameraActive(11, mode);
    for (std::int32_t entry = 4; entry <= 9; ++entry)
        SetCameraActive(entry, false);
}

void ScreenManager::SetDisplayModeDefault() {
    SelectLayer(kDoubleStepLayer, false);
    for (std::int32_t entry = 4; entry <= 9; ++entry)
        SetCameraActive(entry, true);
    HideFieldCameras();
}

void ScreenManager::HideFieldCameras() {
    for (std::int32_t entry : {0, 12, 10, 11})
        SetCameraActive(entry, false);
}

void ScreenManager::SetCompositeMaterial(eng::Material* material) {
    compositeMaterial_ = material;
    compositeMaterial_->SetTexture(FullResolutionTextureId(), layers_[0].texture.get());
    // The screen effect's clear preset keeps its content area between the side bars measured here.
    ScreenEffect::SetSideMarginSource([] { return Instance().GetPillarboxFraction(); });
    UpdateLetterbox();
    UpdateViewBounds();
}

eng::Vector2 ScreenManager::GetEffectiveScreenSize() {
    const int width = eng::Screen::width();
    const int height = eng::Screen::height();
    narrow_ = width * 3 < height * 4;
    const float effectiveHeight =
        narrow_ ? static_cast<float>(width * 9) * 0.0625f : static_cast<float>(height);
    return {static_cast<float>(width), effectiveHeight};
}

void ScreenManager::UpdateReferenceSize() {
    screenSize_ = GetEffectiveScreenSize();
    const std::array<eng::Vector2, 3>& aspects = ReferenceAspects();
    referenceAspect_ = aspects.back();
    const float aspect = screenSize_.x / screenSize_.y;
    for (const eng::Vector2& candidate : aspects)
        if (candidate.x / candidate.y >= aspect) {
            referenceAspect_ = candidate;
            break;
        }
    BuildLayers();
}

void ScreenManager::BuildLayers() {
    std::array<ScreenLayer, kLayerCount> built;
    const float screenWidth = static_cast<float>(eng::Screen::width());
    const float screenHeight = static_cast<float>(eng::Screen::height());
    built[0] = ScreenLayer{
        screenWidth, screenHeight, 1,
        ScreenTextureFactory::Create(screenWidth, screenHeight, eng::FilterMode::Bilinear, LayerNames()[0]),
        1.0f};
    for (std::size_t i = 1; i < built.size(); ++i) {
        const std::int32_t divisor = kLayerDivisors[i - 1];
        const float height = kReferenceHeight / static_cast<float>(divisor);
        const float width = height * referenceAspect_.x / referenceAspect_.y;
        built[i] = ScreenLayer{
            width, height, divisor,
            ScreenTextureFactory::Create(width, height, eng::FilterMode::Point, LayerNames()[i]), 1.0f};
    }
    layers_ = built;
    if (eng::Material* material = compositeMaterial_.get()) {
        material->SetTexture(FullResolutionTextureId(), layers_[0].texture.get());
        material->SetTexture(MainTextureId(), Layer(currentLayer_).texture.get());
    }
}

void ScreenManager::UpdateLetterbox() {
    float low = 0.0f;
    float high = 1.0f;
    float left = 0.0f;
    float right = 1.0f;
    if (narrow_) {
        const float half = screenSize_.y / (static_cast<float>(eng::Screen::height()) * 2.0f);
        low = 0.5f - half;
        high = 0.5f + half;
    } else {
        const float reference = GetReferenceWidth();
        if (screenSize_.x > reference) {
            const float half = reference / (2.0f * screenSize_.x);
            left = 0.5f - half;
            right = 0.5f + half;
        }
    }
    ScreenEffect::SetAreaVertical(low, high);
    ScreenEffect::SetAreaHorizontal(left, right);
}

void ScreenManager::UpdateViewBounds() {
    const float reference = GetReferenceWidth();
    if (reference > screenSize_.x) {
        const float half = screenSize_.x / (reference * 2.0f);
        view_.current = ViewRect{0.0f, 0.5f - half, 0.5f + half};
    } else {
        view_.current = ViewRect{};
    }
    ApplyView();
}

bool ScreenManager::RefreshIfScreenChanged() {
    const bool wasNarrow = narrow_;
    const eng::Vector2 size = GetEffectiveScreenSize();
    const eng::Vector2 change{size.x - screenSize_.x, size.y - screenSize_.y};
    if (wasNarrow == narrow_ && change.sqrMagnitude() < 1e-10f)
        return true;
    UpdateReferenceSize();
    UpdateLetterbox();
    UpdateViewBounds();
    return false;
}

float ScreenManager::GetReferenceWidth() const {
    return screenSize_.y * referenceAspect_.x / referenceAspect_.y;
}

eng::Vector2 ScreenManager::GetReferenceSize() const {
    return {GetReferenceWidth(), screenSize_.y};
}

float ScreenManager::GetViewLeftPixels() const {
    return GetReferenceWidth() * view_.current.minimum;
}

float ScreenManager::GetViewOffsetPixels() const {
    return GetReferenceWidth() * view_.current.offset;
}

float ScreenManager::GetPillarboxFraction() const {
    const float reference = GetReferenceWidth();
    if (narrow_ || reference >= screenSize_.x)
        return 0.0f;
    return (screenSize_.x - reference) * 0.5f / screenSize_.x;
}

bool ScreenManager::IsNarrowerThan4x3() {
    return eng::Screen::width() * 3 < eng::Screen::height() * 4;
}

bool ScreenManager::IsWiderThan21x9() {
    return eng::Screen::height() * 21 < eng::Screen::width() * 9;
}

void ScreenManager::ApplyView() {
    const ViewRect& current = view_.current;
    ScreenEffect::SetContentEdges(std::max(0.0f, current.minimum + current.offset),
                                  std::min(1.0f, current.maximum + current.offset));
}

void ScreenManager::SaveView() {
    if (!view_.saved) {
        view_.saved = view_.current;
        view_.current.offset = 0.0f;
    }
    ApplyView();
}

void ScreenManager::ApplyPendingView() {
    if (view_.saved) {
        view_.current = *view_.saved;
        view_.saved.reset();
    }
    ApplyView();
}

}  // namespace game
