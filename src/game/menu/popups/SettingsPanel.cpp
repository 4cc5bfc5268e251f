/*
 * Runs a two-page settings panel through a small state machine. Open stores the menu and close
 * action, builds the states and gives both pages the same closing callback; a show call then
 * enters a page's state, and Tick updates that page until the panel closes. The title menu's own
 * parts are hidden while a page is shown and come back on closing.
 */
#include "game/menu/popups/SettingsPanel.h"

#include <utility>

#include "game/core/UiExtensions.h"
#include "game/menu/owned/SlotPopupParts.h"
#include "game/menu/popups/DisplayFilterPage.h"
#include "game/menu/popups/LanguagePage.h"
#include "game/menu/popups/SettingsPanelView.h"
#include "game/menu/title/NewGameStartOwner.h"

namespace game {

void SettingsPanel::Open(NewGameStartOwner* menu, Action closeAction) {
    menu_ = menu;
    closeAction_ = std::move(closeAction);
    if (view)
        UiExtensions::SetObjectActive(view->languageFrame.get(), false);
    BuildStates();
    UiExtensions::SetComponentActive(this, false);
    // The pages are handed this callback to use later, so it holds a checked reference and does
    // nothing once the panel is gone.
    const eng::Ref<SettingsPanel> self(this);
    const auto closeAndNotify = [self] {
        if (self)
            self->CloseAndNotify();
    };
    if (languagePage)
        languagePage->Initialize(closeAndNotify);
    if (filterPage)
        filterPage->Initialize(closeAndNotify);
}

void SettingsPanel::BuildStates() {
    // Each call replaces the whole machine and drops its current state. It must not be called from
    // a state's own callback, which would destroy the machine while it runs.
    states_ = std::make_unique<StateMachine<std::int32_t>>();
    states_->AddState(kClosed);
    states_->AddState(
        kLanguage, [this] { EnterLanguage(); },
        [this] {
            if (languagePage)
                languagePage->Tick();
        });
    states_->AddState(
        kFilter, [this] { EnterFilter(); },
        [this] {
            if (filterPage)
                filterPage->Tick();
        });
}

void SettingsPanel::SetMenuVisible(bool visible) {
    if (menu_ != nullptr)
        menu_->SetMenuPartsShown(visible);
}

void SettingsPanel::Show(std::int32_t state) {
    UiExtensions::SetComponentActive(this, true);
    SetMenuVisible(false);
    // Before Open there is no machine, so a show only makes the panel active and enters no page.
    if (states_)
        states_->ChangeState(state);
}

void SettingsPanel::ShowLanguagePage() {
    Show(kLanguage);
}

void SettingsPanel::ShowFilterPage() {
    Show(kFilter);
}

void SettingsPanel::Close() {
    UiExtensions::SetComponentActive(this, false);
    if (view) {
        UiExtensions::SetObjectActive(view->languageFrame.get(), false);
        UiExtensions::SetObjectActive(view->filterFrame.get(), false);
    }
    SetMenuVisible(true);
    // The closed state has no entry work of its own, which is why the frames and menu parts are
    // handled by hand above.
    if (states_)
        states_->ChangeState(kClosed);
    if (languagePage)
        languagePage->SetActive(false);
}

void SettingsPanel::CloseAndNotify() {
    // Closing comes first, so the action finds the menu's parts shown and the state at 0, and may
    // show a page again without this call undoing it.
    Close();
    SlotPopupParts::RunCopy(closeAction_);
}

void SettingsPanel::Tick() {
    if (states_)
        states_->Update();
}

void SettingsPanel::EnterLanguage() {
    if (languagePage)
        languagePage->SetActive(true);
    if (view) {
        // The other page's frame is hidden here too, so going straight from one page to the other
        // needs no Close between them.
        UiExtensions::SetObjectActive(view->languageFrame.get(), true);
        UiExtensions::SetObjectActive(view->filterFrame.get(), false);
    }
}

void SettingsPanel::EnterFilter() {
    if (filterPage)
        filterPage->SetActive(true);
    if (view) {
        UiExtensions::SetObjectActive(view->filterFrame.get(), true);
        UiExtensions::SetObjectActive(view->languageFrame.get(), false);
    }
}

}  // namespace game
