/*
 * Turns a timed key pattern into a background colour and a global shader value: StartBlinkPattern
 * shows the first value at once, and Update applies the following ones until the keys run out.
 */
#include "game/field/actors/FieldCameraController.h"

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Shader.h"
#include "game/core/curves/PlayableCurve.h"
#include "game/field/actors/CameraManager.h"

namespace game {

FieldCameraController::FieldCameraController() = default;
// Defined here because the header just forward-declares PlayableCurve, whose full type unique_ptr
// needs to delete it.
FieldCameraController::~FieldCameraController() = default;

void FieldCameraController::StartBlinkPattern(const std::vector<ValueRange>& keys) {
    // Built in a local first, so keys the constructor rejects leave a running pattern in place.
    auto player = std::make_unique<PlayableCurve>(keys);
    player->Play();
    player_ = std::move(player);
    Apply(static_cast<float>(player_->EvaluateNow()));
}

void FieldCameraController::Update() {
    if (player_ == nullptr)
        return;
    // Read before evaluating, so a player that finishes during this evaluation gets one more frame
    // at its end value.
    const bool spent = player_->IsFinished();
    Apply(static_cast<float>(player_->EvaluateNow()));
    if (spent)
        player_ = nullptr;
}

void FieldCameraController::Apply(float value) {
    const eng::Color colour = eng::Color::Lerp(backgroundA, backgroundB, value);
    if (CameraManager::HasInstance()) {
        const CameraManager& cameras = *CameraManager::Instance();
        if (static_cast<std::size_t>(kBlinkCameraEntry) < cameras.cameras.size())
            if (eng::Camera* camera = cameras.GetCamera(kBlinkCameraEntry).get())
                camera->backgroundColor = colour;
    }
    if (auto* own = gameObject()->GetComponent<eng::Camera>())
        own->backgroundColor = colour;
    static const int kBlinkId = eng::Shader::PropertyToID(kBlinkProperty);
    eng::Shader::SetGlobalFloat(kBlinkId, value);
}

}  // namespace game
