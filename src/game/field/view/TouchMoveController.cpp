/*
 * Ties one touch binding to the pointer and to the latch inside the binding's source.
 * CreateBindings must come first: until it has made the binding, FeedLatch finds no latch and does
 * nothing. Each Update feeds the latch and then moves the pointer.
 */
#include "game/field/view/TouchMoveController.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/ui/EventSystem.h"
#include "game/system/input/LatchedTouchArea.h"
#include "game/system/input/PointerInput.h"

namespace game {

void TouchMoveController::CreateBindings() {
    // A second call keeps the binding and its two listeners, so a press is not reported twice;
    // after Shutdown a call makes a new binding.
    if (binding)
        return;
    binding = gameObject()->AddComponent<TouchInputBinding>();
    binding->CreateSource();
    bindings.Add(binding.get());
    if (pointer) {
        pointer->controller = binding.get();
        pointer->touchSource = this;
        // Only a touch device shows the pointer: it starts in its appear state.
        if (PointerInput::TouchModeNow())
            pointer->Initialize();
    }
    // The listeners capture this reference instead of the controller, so a pointer assigned later
    // is not picked up by them.
    eng::Ref<managers::TouchPointer> shown = pointer;
    binding->GetSource()->AddPressListener([shown] {
        if (shown)
            shown->Show();
    });
    binding->GetSource()->AddReleaseListener([shown] {
        if (shown)
            shown->Reveal();
    });
}

void TouchMoveController::FeedLatch() {
    auto* latch = binding ? dynamic_cast<LatchedTouchArea*>(binding->GetSource()) : nullptr;
    if (latch == nullptr || !PointerInput::HasInstance() || !PointerInput::TouchModeNow())
        return;
    std::shared_ptr<PointerState> first;
    if (!PointerInput::Instance()->TryGetPointer(0, first) || !first)
        return;
    if (first->pressed()) {
        // A touch that begins on the interface (the HUD's buttons) is the interface's.
        const bool inputOn = !input || input->IsInputEnabled();
        if (inputOn && !eng::EventSystem::IsPointOverGraphic(first->position()))
            latch->OnPointerDown();
    } else if (!first->held()) {
        // Not gated by the input switch, so a latched touch still ends after the field's input has
        // gone off.
        latch->OnPointerUp();
    }
}

void TouchMoveController::Update() {
    FeedLatch();
    if (pointer)
        pointer->FollowEntry();
}

void TouchMoveController::Shutdown() {
    bindings.Clear();
    binding = nullptr;
}

}  // namespace game
