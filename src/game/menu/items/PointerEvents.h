#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/IPointerDownHandler.h"
#include "engine/ui/IPointerUpHandler.h"
#include "engine/ui/UiEvent.h"

namespace game::items {

// Pointer input of one part of the pointer-driven menu: pressed, released and clicked. The engine's pointer
// events (the pointer event module's down, up and click on the part or a graphic under it) call the Raise
// operations, as a test may; while the component is disabled they raise nothing, so disabling it turns the
// part's pointer input off. Main thread only.
class PointerEvents : public eng::MonoBehaviour,
                      public eng::IPointerDownHandler,
                      public eng::IPointerUpHandler,
                      public eng::IPointerClickHandler {
public:
    eng::UiEvent<> pressed;
    eng::UiEvent<> released;
    eng::UiEvent<> clicked;

    void RaisePressed() const;
    void RaiseReleased() const;
    void RaiseClicked() const;

    void OnPointerDown(const eng::PointerEventData& /*event*/) override { RaisePressed(); }
    void OnPointerUp(const eng::PointerEventData& /*event*/) override { RaiseReleased(); }
    void OnPointerClick(const eng::PointerEventData& /*event*/) override { RaiseClicked(); }

    std::string TypeName() const override { return "PointerEvents"; }
};

}  // namespace game::items
