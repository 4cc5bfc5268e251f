#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Color.h"
#include "game/core/curves/ValueRange.h"

namespace game {

class PlayableCurve;

// The field camera's background blink: a key player of (seconds, value) keys, played in scaled game time,
// whose value lerps the background of camera manager entry 20 (the tilted field's camera) and of the
// component's own camera (when its object has one) from the first colour to the second, each frame while
// it runs; the shader value kBlinkProperty follows the value. The player is dropped once its keys are
// spent, leaving the last colours. The camera manager holds it (CameraManager::GetFieldCameraController).
class FieldCameraController : public eng::MonoBehaviour {
public:
    static constexpr const char* kBlinkProperty = "_FieldBlink";
    static constexpr int kBlinkCameraEntry = 20;

    std::string TypeName() const override { return "FieldCameraController"; }

    // Scene settings: the background at value 0 and at value 1.
    eng::Color backgroundA{0.0f, 0.0f, 0.0f, 1.0f};
    eng::Color backgroundB{1.0f, 1.0f, 1.0f, 1.0f};

    FieldCameraController();
    ~FieldCameraController() override;

    // Keys by time, the first at 0 and none falling (CurveError otherwise, nothing started); a pattern
    // already running is replaced.
    void StartBlinkPattern(const std::vector<ValueRange>& keys);
    bool IsBlinking() const { return player_ != nullptr; }

    void Update() override;

private:
    void Apply(float value);

    std::unique_ptr<PlayableCurve> player_;
};

}  // namespace game
