/*
 * Loads the field menu's guide at start-up, opens and closes it on request, and runs the backdrop
 * and transition coroutines. ShowGuideFor and ShowGuideWith return early until StartupRoutine has
 * set guideReady_. While the guide is open, Update steps it and its results come back through
 * Notify to handler_ and onNotified_. Calls go through guide_, while guideComponent_ tells whether
 * the component behind it still exists, so the two are tested together. The backdrop and
 * transition routines record their progress in backdropActive_ and transitionIdle_, which
 * ResetTransition puts back.
 */
#include "game/ui/managers/MenuOverlayController.h"

#include "engine/core/Debug.h"
#include "engine/core/Transform.h"
#include "game/core/ScreenEffect.h"
#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/state/party/PartyRules.h"
#include "game/system/assets/NamedPrefab.h"
#include "game/system/input/InterfaceFamily.h"
#include "game/ui/managers/MenuOverlayLink.h"

namespace game {

void MenuOverlayController::Awake() {
    MonoSingleton::Awake();
    UiExtensions::SetObjectActive(overlayObject.get(), false);
    UiExtensions::SetComponentActive(startHidden.get(), false);
    guideReady_ = false;
}

eng::Routine MenuOverlayController::StartupRoutine() {
    // Both links are taken before the load because LoadGuideRoutine hands onNotified_ to the
    // guide.
    handler_ = MenuOverlayLink::fieldHandler();
    onNotified_ = MenuOverlayLink::fieldAction();
    guideReady_ = false;
    co_yield LoadGuideRoutine();
    // Ready means that the load has ended, not that it succeeded: after a failed one guide_ is
    // null, which is why callers test it as well.
    guideReady_ = true;
}

const char* MenuOverlayController::GuideKey() {
    return InterfaceFamily::IsPointerDriven() ? kPointerGuideKey : kGuideKey;
}

eng::GameObject* MenuOverlayController::CopyGuidePrefab(eng::GameObject* parent) {
    return CopyNamedPrefab(kGuideGroup, GuideKey(), parent);
}

bool MenuOverlayController::IsGuidePrefabLoaded() const {
    return IsNamedPrefabLoaded(kGuideGroup, GuideKey());
}

eng::Routine MenuOverlayController::LoadGuideRoutine() {
    // Checks once per frame, up to 3600 times, about a minute at 60 frames a second. When the wait
    // runs out the copy is still attempted, and a null result is reported below.
    for (int waited = 0; !IsGuidePrefabLoaded() && waited < kGuideWaitFrames; ++waited)
        co_yield nullptr;
    eng::GameObject* copy = CopyGuidePrefab(guideParent ? guideParent.get() : gameObject());
    guide_ = nullptr;
    if (copy != nullptr)
        for (eng::Component* part : copy->components())
            if (auto* found = dynamic_cast<MenuGuide*>(part)) {
                // Both members refer to the same component. The raw interface pointer does not
                // change when the component is destroyed, so the engine reference is kept beside
                // it to detect that.
                guide_ = found;
                guideComponent_ = part;
                break;
            }
    if (guide_ == nullptr) {
        eng::Debug::LogError(std::string("MenuOverlayController: the field menu's prefab ('") + kGuideGroup +
                             "' / '" + GuideKey() + "') is " + (copy == nullptr ? "missing" : "not a menu") +
                             "; the field has no menu");
        UiExtensions::SetObjectActive(overlayObject.get(), false);
        co_return;
    }
    co_yield guide_->SetupRoutine();
    // The set-up may span several frames, in which the guide can be destroyed, so it is tested
    // again before use.
    if (guide_ == nullptr || !guideComponent_)
        co_return;
    // The lambdas capture this and read handler_ and onNotified_ when they run, so they see links
    // that TakeFieldLinks replaced later.
    guide_->SetNotifications([this](int value, int extra) { Notify(value, extra); }, onNotified_);
    // The player backing out of the menu: the field hears it, the menu closes and the field's hand-off ends
    // its overlay.
    guide_->SetCloseRequestHandler([this] {
        if (handler_ != nullptr)
            handler_->OnMenuClosed();
        CloseGuide();
        Log::Instance().Write(LogLevel::General, "Menu: closed");
        // Running a copy keeps the callable alive even if the action leads to onNotified_ being
        // replaced.
        if (const std::function<void()> action = onNotified_)
            action();
    });
    // The guide starts out closed. The overlay is hidden directly because guideReady_ is still
    // false here, and the CloseGuide member would skip that step.
    guide_->CloseGuide();
    UiExtensions::SetObjectActive(overlayObject.get(), false);
}

void MenuOverlayController::Update() {
    if (guide_ != nullptr && guideComponent_ && guide_->IsGuideOpen())
        guide_->StepGuide();
}

void MenuOverlayController::Notify(int value, int extra) {
    if (guide_ == nullptr || !guideComponent_ || !guide_->IsGuideOpen())
        return;
    if (handler_ != nullptr)
        handler_->OnMenuResult(value, extra);
    // With an action set, closing the guide is left to that action; the lines below serve only the
    // case without one.
    if (onNotified_) {
        onNotified_();
        return;
    }
    guide_->CloseGuide();
    if (guideReady_)
        UiExtensions::SetObjectActive(overlayObject.get(), false);
}

void MenuOverlayController::CloseGuide() {
    if (guide_ != nullptr && guideComponent_)
        guide_->CloseGuide();
    if (guideReady_)
        UiExtensions::SetObjectActive(overlayObject.get(), false);
}

void MenuOverlayController::TakeFieldLinks() {
    // An empty link leaves the stored value alone, so what start-up took stays in use.
    if (IMenuOverlayHandler* handler = MenuOverlayLink::fieldHandler())
        handler_ = handler;
    if (const std::function<void()>& action = MenuOverlayLink::fieldAction())
        onNotified_ = action;
}

void MenuOverlayController::ShowGuideFor(int id) {
    if (!guideReady_ || guide_ == nullptr || !guideComponent_)
        return;
    PartyRules::PrepareMenuCheck();
    // Links are refreshed before the guide opens, so a result it reports reaches the field that
    // opened it.
    TakeFieldLinks();
    guide_->OpenFor(id);
    Log::Instance().Write(LogLevel::General, "Menu: opened (" + std::to_string(id) + ")");
    UiExtensions::SetObjectActive(overlayObject.get(), false);
}

void MenuOverlayController::ShowGuideWith(int id, std::shared_ptr<void> data) {
    if (!guideReady_ || guide_ == nullptr || !guideComponent_)
        return;
    TakeFieldLinks();
    guide_->OpenWith(id, std::move(data));
    UiExtensions::SetObjectActive(overlayObject.get(), false);
}

void MenuOverlayController::RefreshGuide() {
    if (guideReady_ && guide_ != nullptr && guideComponent_)
        guide_->RefreshGuide();
}

eng::GameObject* MenuOverlayController::GetGuidePanel() const {
    return guide_ != nullptr && guideComponent_ ? guide_->GetPanelObject() : nullptr;
}

eng::Routine MenuOverlayController::EnterBackdropRoutine(std::string name, int mode) {
    const MenuOverlaySeams& seams = MenuOverlaySeams::Current();
    // The previous backdrop goes first, so only one is held. The capture comes before SetMode and
    // the pending view, so the picture is taken ahead of those changes. A name of "menu" becomes
    // "menu_backdrop".
    DestroyBackdrop();
    if (seams.captureBackdrop)
        backdrop_ = seams.captureBackdrop(name + kBackdropSuffix);
    if (handler_ != nullptr)
        handler_->SetMode(mode);
    if (seams.applyPendingView)
        seams.applyPendingView();
    ScreenEffect::ShowClear();
    // Set even when no capture hook exists or it returned null, so LeaveBackdropRoutine still
    // notifies the handler.
    backdropActive_ = true;
    co_yield nullptr;
}

eng::Routine MenuOverlayController::LeaveBackdropRoutine() {
    if (!backdropActive_) {
        co_yield nullptr;
        co_return;
    }
    if (handler_ != nullptr)
        handler_->OnBackdropReleased();
    ScreenEffect::ShowDimmed();
    if (const auto& apply = MenuOverlaySeams::Current().applyPendingView)
        apply();
    // The backdrop outlasts the pending view by one frame before it is destroyed. backdropActive_
    // stays true here until ResetTransition clears it.
    co_yield nullptr;
    DestroyBackdrop();
}

eng::Routine MenuOverlayController::TransitionRoutine(int mode) {
    // Tested only on entry: a transition that has started runs until StepTransition returns true.
    if (IsSceneBusy()) {
        DestroyBackdrop();
        ResetTransition();
        if (guide_ != nullptr && guideComponent_)
            guide_->CloseGuide();
        if (guideReady_)
            UiExtensions::SetObjectActive(overlayObject.get(), false);
        co_return;
    }
    // Only mode 0 queues behind a running transition; modes 1 to 3 start at once. ResetTransition
    // also sets the idle flag and so releases a waiting mode 0.
    if (mode == 0)
        while (!transitionIdle_)
            co_yield nullptr;
    transitionIdle_ = false;
    ScreenEffect::StartTransition(mode);
    while (!ScreenEffect::StepTransition())
        co_yield nullptr;
    transitionIdle_ = true;
    if (mode == 3)
        ResetTransition();
}

void MenuOverlayController::DestroyBackdrop() {
    if (backdrop_)
        eng::Object::Destroy(backdrop_.get());
    backdrop_ = nullptr;
}

bool MenuOverlayController::IsSceneBusy() {
    const auto& busy = MenuOverlaySeams::Current().isSceneBusy;
    // An empty hook counts as not busy.
    return busy && busy();
}

void MenuOverlayController::SetFocus(eng::GameObject* target) {
    if (focusLocked_ || handler_ == nullptr)
        return;
    if (handler_->CanTakeFocus())
        focused_ = target;
}

void MenuOverlayController::ReleaseFocus() {
    // While locked, the focus is dropped without calling the handler. When unlocked, a missing or
    // inactive object returns early and the stored reference stays as it is.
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

// Does not touch backdrop_, so the busy branch of TransitionRoutine calls DestroyBackdrop
// separately.
void MenuOverlayController::ResetTransition() {
    backdropActive_ = false;
    transitionIdle_ = true;
    ScreenEffect::ResetEffects();
}

}  // namespace game
