#pragma once

#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"
#include "game/core/StateMachine.h"
#include "game/system/input/RepeatTimer.h"
#include "game/ui/managers/CountdownLabels.h"
#include "game/ui/managers/ICountdownView.h"

namespace game {

// Shows the timer manager's main countdown as minutes and seconds around a separator that blinks: 1.8 s at
// full opacity, then one second in which the labels' alpha follows 0.5 + 0.5 cos(2πt), and again. Its owner
// initialises it and steps it every frame. States: 0 idle, 1 blinking. Main thread only.
class CountdownDisplay : public eng::MonoBehaviour, public ICountdownView {
public:
    static constexpr float kBlinkPause = 1.8f;
    static constexpr const char* kSeparatorText = ":";

    CountdownDisplay();

    void Initialize() override;
    void SetupStates();
    void Tick() override;
    void Refresh();
    // Minutes before the first ':' and seconds after it; a text with fewer than two parts changes nothing.
    void ShowText(const std::string& text);
    void StartBlink();
    void BlinkStep();
    void SetBlinkAlpha(float alpha);
    static void SetColorAlpha(eng::Graphic* label, eng::Graphic* first, eng::Graphic* second, float alpha);
    static eng::Color MakeColor(const eng::Vector3& rgb, float alpha) { return {rgb.x, rgb.y, rgb.z, alpha}; }

    std::int32_t CurrentState() const { return stateMachine->CurrentKey(); }

    std::string TypeName() const override { return "CountdownDisplay"; }

    eng::Ref<CountdownLabels> labels;
    RepeatTimer repeatTimer;
    std::unique_ptr<StateMachine<std::int32_t>> stateMachine;
    bool isEnabled = true;
    bool isBlinking = false;
    float blinkTime = 0.0f;
};

}  // namespace game
