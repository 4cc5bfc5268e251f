/*
 * Holds one background colour through a ColorFade, whose change callback hands each new colour to
 * the cameras. Update drives a running fade, so it has to be called for as long as one lasts.
 * After Dispose the setters and Update do nothing, and the colour reads as the default.
 */
#include "game/field/view/BackgroundColorController.h"

#include "engine/render/Camera.h"
#include "game/field/actors/CameraManager.h"

namespace game {

namespace {

// The camera manager entries that show the field's clear colour, and the one that takes it transparent.
constexpr std::int32_t kOpaqueEntries[] = {12, 0, 11, 13};
constexpr std::int32_t kTransparentEntry = 15;

}  // namespace

BackgroundColorController::BackgroundColorController() : fade_(std::make_unique<ColorFade>()) {
    // Installed before the starting colour is set, so that colour can already reach the cameras.
    // It captures nothing and so does not depend on this object's lifetime.
    fade_->SetChangeCallback([](const eng::Color& color) { ApplyToCameras(color); });
    fade_->SetColor(defaultColor_);
}

void BackgroundColorController::SetColor(const eng::Color& color) {
    if (fade_ != nullptr)
        fade_->SetColor(color);
}

void BackgroundColorController::StartFade(const eng::Color& from, const eng::Color& to, float duration) {
    if (fade_ != nullptr)
        fade_->StartFade(from, to, duration);
}

// Counts as idle once disposed, so a caller waiting for the end of a fade is not held up.
bool BackgroundColorController::IsIdle() const {
    return fade_ == nullptr || fade_->IsIdle();
}

eng::Color BackgroundColorController::GetColor() const {
    return fade_ != nullptr ? fade_->GetColor() : defaultColor_;
}

void BackgroundColorController::Update() {
    if (fade_ != nullptr)
        fade_->Update();
}

void BackgroundColorController::Dispose() {
    if (fade_ != nullptr)
        fade_->Dispose();
    fade_ = nullptr;
}

void BackgroundColorController::ApplyToCameras(const eng::Color& color) {
    if (!CameraManager::HasInstance())
        return;
    const CameraManager& cameras = *CameraManager::Instance();
    for (const std::int32_t entry : kOpaqueEntries)
        if (eng::Camera* camera = cameras.GetCamera(entry).get())
            camera->backgroundColor = color;
    if (eng::Camera* camera = cameras.GetCamera(kTransparentEntry).get())
        camera->backgroundColor = WithAlpha(color, false);
}

// Without keepAlpha, (0.2, 0.4, 0.6, 1) becomes (0.2, 0.4, 0.6, 0).
eng::Color BackgroundColorController::WithAlpha(const eng::Color& color, bool keepAlpha) {
    eng::Color result = color;
    if (!keepAlpha)
        result.a = 0.0f;
    return result;
}

}  // namespace game
