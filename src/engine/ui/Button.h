#pragma once

#include <string>

#include "engine/ui/IPointerClickHandler.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace eng {

// A clickable UI button: a data holder with its click event. Click raises the event when the button takes
// input (interactable, enabled and its object active in the hierarchy): a pointer click or the event
// system's submit on the selected button; nothing is drawn. Main thread only.
class Button final : public Selectable, public IPointerClickHandler {
public:
    UiEvent<> onClick;

    // Answers whether the click was delivered.
    bool Click();
    // A click of the left button clicks it; the other buttons do nothing.
    void OnPointerClick(const PointerEventData& event) override;

    std::string TypeName() const override { return "Button"; }
};

}  // namespace eng
