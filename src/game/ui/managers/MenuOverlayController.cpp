#include "game/ui/managers/MenuOverlayController.h"

#include "game/core/ScreenEffect.h"
#include "game/core/UiExtensions.h"
#include "game/ui/managers/MenuOverlayLink.h"

namespace game {

void MenuOverlayController::Awake() {
    MonoSingleton::Awake();
    UiExtensions::SetObjectActive(overlayObject.get(), false);
    UiExtensions::SetComponentActive(startHidden.get(), false);
    guideReady_ = false;
}

eng::Routine MenuOverlayController::StartupRoutine() {
    handler_ = MenuOverlayLink::fieldHandler();
    onNotified_ = MenuOverlayLink::fieldAction();
    guideReady_ = false;
    co_yield LoadGuideRoutine();
    guideReady_ = true;
}

eng::Routine MenuOverlayController::LoadGuideRoutine() {
    // The key-guide host is instantiated here once its prefab and screens exist; until then there is no
    // guide to load, and the overlay object stays hidden.
    UiExtensions::SetObjectActive(overlayObject.get(), false);
    co_return;
}

void MenuOverlayController::SetFocus(eng::GameObject* target) {
    if (focusLocked_ || handler_ == nullptr)
        return;
    if (handler_->CanTakeFocus())
        focused_ = target;
}

void MenuOverlayController::ReleaseFocus() {
    if (!focusLocked_) {
        eng::GameObject* focused = focused_.get();
        if (focused == nullptr || !focused->activeInHierarchy())
            return;
        if (handler_ != nullptr)
            handler_->SetMode(2);
    }
    focused_ = nullptr;
}

void MenuOverlayController::HideOverlay() {
    if (guideReady_)
        UiExtensions::SetObjectActive(overlayObject.get(), false);
}

void MenuOverlayController::ResetTransition() {
    backdropActive_ = false;
    transitionIdle_ = true;
    ScreenEffect::ResetEffects();
}

}  // namespace game
