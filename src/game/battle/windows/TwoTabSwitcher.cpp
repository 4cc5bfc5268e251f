/*
 * Keeps one of two tabs selected and shows each tab's matching look. A click runs from the button
 * through clickAction and selectAction to SelectTab, which ends in ApplyTab; until Initialize sets
 * the two actions, a click has no effect. Show and Hide switch the inherited state machine
 * directly, so Awake must have registered its states through Setup first.
 */
#include "game/battle/windows/TwoTabSwitcher.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/UiExtensions.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void TwoTabSwitcher::Awake() {
    BindButtons();
    Setup();
    shown_ = 0;
}

void TwoTabSwitcher::BindButtons() {
    const auto bind = [this](const Tab& tab, std::int32_t reported) {
        eng::Button* button = tab.button.get();
        if (button == nullptr)
            return;
        // Keeps a repeated BindButtons from reporting one click twice.
        button->onClick.RemoveAllListeners();
        // clickAction is read at click time, so replacing or clearing it needs no new binding.
        button->onClick.AddListener([self = eng::Ref<TwoTabSwitcher>(this), reported] {
            if (self && self->clickAction)
                self->clickAction(reported);
        });
    };
    bind(firstTab, 1);
    bind(secondTab, 0);
}

void TwoTabSwitcher::Initialize() {
    currentTab_ = 0;
    selectAction = [this](std::int32_t tab) { SelectTab(tab); };
    clickAction = [this](std::int32_t tab) { ForwardClick(tab); };
    // Applied directly because SelectTab(0) would return early, currentTab_ being 0 already, and
    // leave the looks unset. This way no sound plays either.
    ApplyTab(0);
}

void TwoTabSwitcher::Show() {
    UiExtensions::SetObjectActive(pairView.get(), true);
    shown_ = 1;
    // The request must match the state entered below; with requestedState still 0, the next Update
    // would close the panel again.
    RequestState(1);
    stateMachine.ChangeState(1);
}

void TwoTabSwitcher::Hide() {
    UiExtensions::SetObjectActive(pairView.get(), false);
    shown_ = 0;
    RequestState(0);
    stateMachine.ChangeState(0);
}

void TwoTabSwitcher::SelectTab(std::int32_t tab) {
    if (tab == currentTab_)
        return;
    PlaySe(CommonSe::Confirm);
    currentTab_ = tab;
    ApplyTab(tab);
}

void TwoTabSwitcher::ForwardClick(std::int32_t tab) {
    if (selectAction)
        selectAction(tab);
}

void TwoTabSwitcher::ApplyTab(std::int32_t tab) {
    if (tab != 0 && tab != 1)
        return;
    SetLook(secondTab, tab == 0);
    SetLook(firstTab, tab == 1);
}

void TwoTabSwitcher::ClearActions() {
    selectAction = nullptr;
    clickAction = nullptr;
}

void TwoTabSwitcher::SetLook(const Tab& tab, bool selected) {
    UiExtensions::SetObjectActive(tab.selectedLook.get(), selected);
    UiExtensions::SetObjectActive(tab.unselectedLook.get(), !selected);
}

void TwoTabSwitcher::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
