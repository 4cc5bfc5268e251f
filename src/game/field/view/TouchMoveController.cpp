#include "game/field/view/TouchMoveController.h"

#include "engine/core/GameObject.h"

namespace game {

void TouchMoveController::CreateBindings() {
    if (binding)
        return;
    binding = gameObject()->AddComponent<TouchInputBinding>();
    binding->CreateSource();
    bindings.Add(binding.get());
    if (pointer) {
        pointer->controller = binding.get();
        pointer->touchSource = this;
    }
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

void TouchMoveController::Update() {
    if (pointer)
        pointer->FollowEntry();
}

void TouchMoveController::Shutdown() {
    bindings.Clear();
    binding = nullptr;
}

}  // namespace game
