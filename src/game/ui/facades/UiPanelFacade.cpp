/*
 * Puts a loaded flag in front of the UiPanelManager and drives its load and show routines. Load
 * must have finished before Play, StartTransition or StartWithItems has any effect; the other
 * calls go straight to the manager.
 */
#include "game/ui/facades/UiPanelFacade.h"

#include <utility>

#include "engine/core/Engine.h"
#include "game/ui/managers/UiPanelManager.h"

namespace game {

UiPanelFacade& UiPanelFacade::Instance() {
    // One per running engine, so every test starts from a facade that has loaded nothing.
    return eng::Engine::Current().Service<UiPanelFacade>();
}

eng::Routine UiPanelFacade::Load(std::function<void()> callback) {
    // Lowered first, so starts are refused during a reload too; if the load never completes, the
    // flag stays false.
    enabled_ = false;
    co_yield UiPanelManager::Instance()->LoadRoutine(nullptr);
    enabled_ = true;
    if (callback)
        callback();
}

// The names and the callback are taken by value because the routine outlives the call that made
// it, and references could dangle across its yields.
eng::Routine UiPanelFacade::Play(std::vector<std::string> textNames, std::function<void()> callback) {
    if (!CanStart())
        co_return;
    co_yield UiPanelManager::Instance()->ShowRoutine(std::move(textNames));
    co_yield nullptr;
    if (callback)
        callback();
}

void UiPanelFacade::StartTransition(float seconds) {
    if (CanStart())
        UiPanelManager::Instance()->StartRoll(seconds);
}

void UiPanelFacade::StartWithItems(const std::vector<std::string>& textNames, float seconds) {
    if (CanStart())
        UiPanelManager::Instance()->StartWithItems(textNames, seconds);
}

void UiPanelFacade::SkipToEnd() {
    UiPanelManager::Instance()->SkipToEnd();
}

void UiPanelFacade::Pause() {
    UiPanelManager::Instance()->Pause();
}

void UiPanelFacade::Resume() {
    UiPanelManager::Instance()->Resume();
}

void UiPanelFacade::Hide() {
    UiPanelManager::Instance()->Hide();
}

bool UiPanelFacade::IsBusy() const {
    return UiPanelManager::Instance()->IsBusy();
}

bool UiPanelFacade::IsFinished() const {
    return UiPanelManager::Instance()->IsFinished();
}

}  // namespace game
