#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvent.h"

namespace game {

// The press and hold of a pointer on one part: `pressed` when the pointer goes down on it, then `held` once a
// frame until it comes up again, then `released`. While the component is disabled it raises nothing (a
// press cut short by disabling it ends without `released`). Main thread only.
class PressHoldEvents : public eng::MonoBehaviour,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler {
public:
    eng::UiEvent<> pressed;
    eng::UiEvent<> held;
    eng::UiEvent<> released;

    void OnPointerDown(const eng::PointerEventData& /*event*/) override { Press(); }
    void OnPointerUp(const eng::PointerEventData& /*event*/) override { Release(); }
    // What the pointer events do (a test may call them).
    void Press();
    void Release();
    void Update() override;
    void OnDisable() override { down_ = false; }
    bool IsDown() const { return down_; }

    std::string TypeName() const override { return "PressHoldEvents"; }

private:
    bool down_ = false;
};

}  // namespace game
