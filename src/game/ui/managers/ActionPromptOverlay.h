#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class ActionPromptElement;
class KeyGuideTarget;

// A screen-wide prompt for one input action that waits: while open, any input action but the four
// directions runs the opener's callback (every such frame, until the opener closes it); a frame with a
// direction does nothing else, one without input lets the prompt element tick. States: 0 idle, 1 waiting,
// 2 closed. Opening enters 1 at once; closing hides the overlay at once and enters 2 on the next step. Its
// host steps it (not the engine's per-frame call). Main thread only.
class ActionPromptOverlay : public eng::MonoBehaviour {
public:
    static constexpr std::int32_t kIdle = 0;
    static constexpr std::int32_t kWaiting = 1;
    static constexpr std::int32_t kClosed = 2;
    static constexpr std::int32_t kPadForm = 17;
    static constexpr std::int32_t kKeyForm = 18;

    void Initialize();
    void ShowKeyGuide();
    void Open(std::function<void()> onInput, std::int32_t action);
    void Close();
    // The state's step, then the requested state when it differs (or none is current).
    void Tick();
    void SetRequestedState(std::int32_t state) { requestedState_ = state; }

    bool HasState() const { return states_.HasCurrentState(); }
    std::int32_t CurrentState() const { return states_.CurrentKey(); }
    bool busy() const { return busy_; }

    // Prefab settings; each may be missing.
    eng::Ref<ActionPromptElement> promptElement;
    eng::Ref<KeyGuideTarget> guideBar;

    std::string TypeName() const override { return "ActionPromptOverlay"; }

private:
    void BuildStates();
    void OnEnterWaiting();
    void OnUpdateWaiting();

    bool busy_ = false;
    StateMachine<std::int32_t> states_;
    std::int32_t requestedState_ = kIdle;
    std::function<void()> callback_;
    std::int32_t actionValue_ = 0;
    bool statesBuilt_ = false;
};

}  // namespace game
