#include "game/ui/managers/AnyInputWaiter.h"

#include "engine/core/Component.h"
#include "game/core/UiExtensions.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

namespace {
// The mouse buttons and named inputs.
constexpr int kPointerMode = 2;
}  // namespace

void AnyInputWaiter::Awake() {
    if (!RegisterInstance())
        return;
    UiExtensions::SetComponentActive(prompt.get(), false);
}

void AnyInputWaiter::Tick() {
    if (!onInput_)
        return;
    const eng::Ref<InputManager>& input = InputManager::Instance();
    if (!input->IsAnyInput() && !input->IsInput(InputAction::Decide, kPointerMode, true))
        return;
    // A copy: the callback may clear or replace itself.
    const std::function<void()> callback = onInput_;
    callback();
}

}  // namespace game
