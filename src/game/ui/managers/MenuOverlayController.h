#pragma once

#include <functional>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/IMenuOverlayHandler.h"

namespace game {

// Stands between the field and the menus opened over it: remembers which object holds the menu focus, hides
// its overlay object when a guide interaction ends, and resets the screen transition. Start-up runs its
// start-up routine, which takes the field's handler and action from MenuOverlayLink and loads the key-guide
// host. Main thread only.
class MenuOverlayController : public MonoSingleton<MenuOverlayController> {
public:
    // Scene settings.
    eng::Ref<eng::GameObject> guideParent;
    eng::Ref<eng::GameObject> overlayObject;
    eng::Ref<eng::Object> referenceA;
    eng::Ref<eng::Component> startHidden;
    eng::Ref<eng::Object> referenceB;

    // Registers the instance, hides the overlay object and the start-hidden component.
    void Awake() override;

    // Takes the field's handler and action, loads the guide host, then the guide is ready.
    eng::Routine StartupRoutine();
    eng::Routine LoadGuideRoutine();

    // Ignored while the focus is locked or without a handler; otherwise the target takes the focus when the
    // handler allows it.
    void SetFocus(eng::GameObject* target);
    // Unless locked, a focused object still active in the hierarchy hands the field back its mode 2; the
    // focus is cleared in any case.
    void ReleaseFocus();
    void HideOverlay();
    // No backdrop, transitions idle, the screen effect reset.
    void ResetTransition();

    bool IsGuideReady() const { return guideReady_; }
    eng::GameObject* GetFocused() const { return focused_.get(); }
    bool IsFocusLocked() const { return focusLocked_; }
    void SetFocusLocked(bool locked) { focusLocked_ = locked; }
    IMenuOverlayHandler* GetHandler() const { return handler_; }
    const std::function<void()>& GetNotifiedAction() const { return onNotified_; }
    eng::Object* GetReferenceA() const { return referenceA.get(); }
    eng::Object* GetReferenceB() const { return referenceB.get(); }

private:
    std::function<void()> onNotified_;
    IMenuOverlayHandler* handler_ = nullptr;
    bool guideReady_ = false;
    bool backdropActive_ = false;
    bool transitionIdle_ = true;
    eng::Ref<eng::GameObject> focused_;
    bool focusLocked_ = false;
};

}  // namespace game
