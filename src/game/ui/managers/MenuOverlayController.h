#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/MonoSingleton.h"
#include "game/ui/managers/IMenuOverlayHandler.h"
#include "game/ui/managers/MenuGuide.h"

namespace game {

// Stands between the field and the menus opened over it: owns the field menu's frame (the guide, made from
// its prefab at start-up), captures the field picture into a backdrop when a menu opens, plays the screen
// transitions, remembers which object holds the menu focus, and passes menu results on to the field's
// handler. Start-up runs its start-up routine, which takes the field's handler and action from
// MenuOverlayLink and loads the guide. It steps the guide every frame while it is open. Backing out of the
// menu closes it and runs the field's action (the field's hand-off that ends its overlay). Main thread only.
class MenuOverlayController : public MonoSingleton<MenuOverlayController> {
public:
    // Scene settings.
    eng::Ref<eng::GameObject> guideParent;
    eng::Ref<eng::GameObject> overlayObject;
    eng::Ref<eng::Object> referenceA;
    eng::Ref<eng::Component> startHidden;
    eng::Ref<eng::Object> referenceB;

    // The asset-name group and key of the guide's prefab, and the backdrop texture's name suffix.
    static constexpr const char* kGuideGroup = "ui_menu_window";
    static constexpr const char* kGuideKey = "GuideHost";
    // The pointer-driven field menu's prefab, which a build of the pointer-driven interface makes instead.
    static constexpr const char* kPointerGuideKey = "FieldMenuController";
    static constexpr const char* kBackdropSuffix = "_backdrop";
    // How long start-up waits for the guide's prefab to be loaded (the interface assets load after the UI
    // starts) before it names it missing.
    static constexpr int kGuideWaitFrames = 3600;

    // The guide's prefab key for the interface family the game runs with.
    static const char* GuideKey();

    // Registers the instance, hides the overlay object and the start-hidden component.
    void Awake() override;
    // Steps the guide while it is open.
    void Update() override;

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

    // After a menu's direct use: the field's handler hears the result, then the field's action runs, or the
    // guide closes. Only while the guide is open.
    void Notify(int value, int extra);
    void CloseGuide();
    // Open the guide (for the id, or with data); the overlay object hidden. Nothing before the guide is
    // ready. The field's handler and action are taken again from MenuOverlayLink when it holds them: the
    // field that opens the menu is set up after start-up.
    void ShowGuideFor(int id);
    void ShowGuideWith(int id, std::shared_ptr<void> data);
    void RefreshGuide();
    eng::GameObject* GetGuidePanel() const;
    MenuGuide* guideHost() const { return guide_; }

    // Captures the field picture as the backdrop (the name with the backdrop suffix), hands the field its
    // mode, sends the pending view, clears the screen effect; one step.
    eng::Routine EnterBackdropRoutine(std::string name, int mode);
    // With a backdrop: the field told, the dimmed look, the pending view; a frame; the backdrop gone.
    // Without one: a frame.
    eng::Routine LeaveBackdropRoutine();
    // Plays transition set 0-3 to its end (mode 0 first waits for a running one); mode 3 ends with the reset.
    // While a scripted actor is busy the transition is abandoned: backdrop gone, flags reset, guide closed.
    eng::Routine TransitionRoutine(int mode);
    void DestroyBackdrop();
    static bool IsSceneBusy();
    bool IsBackdropActive() const { return backdropActive_; }
    bool IsTransitionIdle() const { return transitionIdle_; }
    eng::Object* GetBackdrop() const { return backdrop_.get(); }

    bool IsGuideReady() const { return guideReady_; }
    eng::GameObject* GetFocused() const { return focused_.get(); }
    bool IsFocusLocked() const { return focusLocked_; }
    void SetFocusLocked(bool locked) { focusLocked_ = locked; }
    IMenuOverlayHandler* GetHandler() const { return handler_; }
    const std::function<void()>& GetNotifiedAction() const { return onNotified_; }
    eng::Object* GetReferenceA() const { return referenceA.get(); }
    eng::Object* GetReferenceB() const { return referenceB.get(); }

protected:
    // A copy of the guide's prefab under the parent; null when it is missing.
    virtual eng::GameObject* CopyGuidePrefab(eng::GameObject* parent);
    // Whether the guide's prefab is loaded.
    virtual bool IsGuidePrefabLoaded() const;

private:
    void TakeFieldLinks();

    std::function<void()> onNotified_;
    MenuGuide* guide_ = nullptr;
    eng::Ref<eng::Component> guideComponent_;
    eng::Ref<eng::Object> backdrop_;
    IMenuOverlayHandler* handler_ = nullptr;
    bool guideReady_ = false;
    bool backdropActive_ = false;
    bool transitionIdle_ = true;
    eng::Ref<eng::GameObject> focused_;
    bool focusLocked_ = false;
};

}  // namespace game
