#include "game/menu/grids/MenuTopPanel.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void MenuTopPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

std::int32_t MenuTopPanel::Step() {
    if (InputManager::HasInstance() &&
        InputManager::Instance()->IsInput(InputAction::Cancel, InputManager::kAllDevices)) {
        PlaySe(kCancelSound);
        if (action_)
            action_();
    }
    return mode_;
}

}  // namespace game
