/*
 * Hides the panel object at Setup, offers only Cancel in the key guide while the panel is active,
 * and answers that key with a sound and the stored action. Setup has to run before the panel is
 * shown, because the host it keeps is where the guide goes.
 */
#include "game/menu/grids/MenuSidePanel.h"

#include "engine/core/GameObject.h"
#include "game/core/MessageKeys.h"
#include "game/menu/owned/MenuGuideHost.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/input/MessageRequest.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void MenuSidePanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MenuSidePanel::Setup(std::int32_t kind, MenuGuideHost* host) {
    kind_ = kind;
    host_ = host;
    gameObject()->SetActive(false);
}

void MenuSidePanel::SetActive(bool active) {
    gameObject()->SetActive(active);
    if (active && host_ != nullptr)
        host_->SetKeyGuide({MessageRequest(MessageKeys::At(MessageKeys::Back), 0, {&InputAction::Cancel})});
}

std::int32_t MenuSidePanel::Step() {
    if (InputManager::HasInstance() && InputManager::Instance()->IsInput(InputAction::Cancel)) {
        PlaySe(kCancelSound);
        if (action_)
            action_();
    }
    // The kind comes back whether or not Cancel was pressed, so the result does not say that the
    // action ran.
    return kind_;
}

}  // namespace game
