#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/ui/UiEvent.h"

namespace game::items {

// Pointer input of one part of the pointer-driven menu: pressed, released and clicked. The input layer (or a
// test) calls the Raise operations; while the component is disabled they raise nothing, so disabling it
// turns the part's pointer input off. Main thread only.
class PointerEvents : public eng::MonoBehaviour {
public:
    eng::UiEvent<> pressed;
    eng::UiEvent<> released;
    eng::UiEvent<> clicked;

    void RaisePressed() const;
    void RaiseReleased() const;
    void RaiseClicked() const;

    std::string TypeName() const override { return "PointerEvents"; }
};

}  // namespace game::items
