/*
 * Filters the action queries and the pointer steps through one flag. The three queries share the
 * same guard, so a closed gate and a missing input manager both read as no input. SetEnabled asks
 * two of those queries itself, which fixes the point at which it may drop the flag.
 */
#include "game/field/chartset/PointerInputGate.h"

#include "engine/core/Time.h"
#include "game/field/chartset/ChartPointer.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {
InputManager* GateInput() {
    return InputManager::HasInstance() ? InputManager::Instance().get() : nullptr;
}
}  // namespace

void PointerInputGate::SetEnabled(bool enabled) {
    // Asked while the flag is still true, because the queries answer false once it is dropped. The
    // released case covers the frame in which the hold ends.
    if (enabled_ && !enabled && (IsHeld(kCancelAction) || IsReleased(kCancelAction)))
        for (const eng::Ref<ChartPointer>& pointer : pointers_)
            if (pointer)
                pointer->OnGateClosed();
    enabled_ = enabled;
}

void PointerInputGate::Update() {
    if (!enabled_)
        return;
    for (const eng::Ref<ChartPointer>& pointer : pointers_)
        if (pointer)
            pointer->Step(eng::Time::deltaTime());
}

void PointerInputGate::AddPointer(ChartPointer* pointer) {
    if (pointer != nullptr)
        pointers_.emplace_back(pointer);
}

bool PointerInputGate::IsPressed(std::int32_t action) const {
    InputManager* input = enabled_ ? GateInput() : nullptr;
    return input != nullptr && input->IsInput(InputAction::FromId(action));
}

bool PointerInputGate::IsHeld(std::int32_t action) const {
    InputManager* input = enabled_ ? GateInput() : nullptr;
    return input != nullptr && input->IsHeld(InputAction::FromId(action));
}

bool PointerInputGate::IsReleased(std::int32_t action) const {
    InputManager* input = enabled_ ? GateInput() : nullptr;
    return input != nullptr && input->IsReleased(InputAction::FromId(action));
}

}  // namespace game
