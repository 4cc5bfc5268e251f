/*
 * Keeps the panel and the title's parts in opposition: opening and closing go through one setter
 * that updates the flag, the object and the title together, and a cancel press hides the panel
 * before the close action runs.
 */
#include "game/menu/title/TitlePanels.h"

#include "game/core/UiExtensions.h"
#include "game/menu/title/TitleMenu.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void TitleOverlayPanel::Initialize(TitleMenu* title) {
    title_ = title;
    shown_ = false;
    UiExtensions::SetObjectActive(gameObject(), false);
}

void TitleOverlayPanel::SetShown(bool shown) {
    shown_ = shown;
    UiExtensions::SetObjectActive(gameObject(), shown);
    if (title_)
        title_->SetPartsVisible(!shown);
}

void TitleOverlayPanel::Step() {
    if (!shown_ || !InputManager::HasInstance() || !InputManager::Instance()->IsInput(InputAction::Cancel))
        return;
    PlaySe(CommonSe::Cancel);
    SetShown(false);
    if (onClosed) {
        // Runs a copy, so the action may replace or clear onClosed while it is still running.
        const std::function<void()> action = onClosed;
        action();
    }
}

void TitleOverlayPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

}  // namespace game
