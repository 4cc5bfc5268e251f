/*
 * Routes the view's click to the owner's action and a sound, and passes text, colour and flags on
 * to the view; without a view those calls do nothing.
 */
#include "game/menu/popups/MenuButton.h"

#include "game/menu/popups/TextButtonView.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void MenuButton::Init() {
    if (view)
        view->Setup([this] { OnClick(); });
}

void MenuButton::OnClick() {
    // Read at click time, so SetEnabled takes effect without binding the view again.
    if (!enabled) {
        PlaySe(kRefusalSound);
        return;
    }
    // The action first: the sound is requested only once it has run.
    if (action)
        action();
    PlaySe(kConfirmSound);
}

void MenuButton::SetText(const std::string& text) {
    if (view)
        view->SetText(text);
}

void MenuButton::SetColor(const eng::Color& colour) {
    if (view)
        view->SetLabelColor(colour);
}

void MenuButton::SetFlagA(bool on) {
    if (view)
        view->SetFlagA(on);
}

void MenuButton::SetFlagB(bool on) {
    if (view)
        view->SetFlagB(on);
}

void MenuButton::PlaySe(std::int32_t id) {
    // With no sound manager the click's action still runs, only silently.
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
