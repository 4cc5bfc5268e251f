#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class DisplayFilterPage;
class LanguagePage;
class NewGameStartOwner;
class SettingsPanelView;

// A side panel of the grouped title menu with two pages, the language page and the display filter page.
// Showing a page hides the menu's own parts; a page's back (or an unchanged decision) closes the panel,
// shows the menu's parts again and runs the close action given to Open once. States: 0 closed, 1 language
// page, 2 filter page. The menu reaches its parts' visibility through the side panels' owner interface.
// Main thread only.
class SettingsPanel : public eng::MonoBehaviour {
public:
    using Action = std::function<void()>;

    enum State : std::int32_t { kClosed = 0, kLanguage = 1, kFilter = 2 };

    // Prefab settings.
    eng::Ref<SettingsPanelView> view;
    eng::Ref<LanguagePage> languagePage;
    eng::Ref<DisplayFilterPage> filterPage;

    // Once before the first show: keeps the menu (none: the shows leave it alone), hides the panel, builds
    // the states and initialises both pages with the close-and-notify action.
    void Open(NewGameStartOwner* menu, Action closeAction);
    void ShowLanguagePage();
    void ShowFilterPage();
    // Hidden, both frames hidden, the menu's parts shown, state 0, the language page inactive.
    void Close();
    // Close, then the caller's close action.
    void CloseAndNotify();
    void Tick();
    void BuildStates();

    std::int32_t CurrentState() const { return states_ ? states_->CurrentKey() : 0; }

    std::string TypeName() const override { return "SettingsPanel"; }

private:
    void Show(std::int32_t state);
    void EnterLanguage();
    void EnterFilter();
    void SetMenuVisible(bool visible);

    std::unique_ptr<StateMachine<std::int32_t>> states_;
    NewGameStartOwner* menu_ = nullptr;
    Action closeAction_;
};

}  // namespace game
