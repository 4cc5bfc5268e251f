#include "game/menu/grids/MenuTopPanel.h"

#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/system/sound/SoundManager.h"

namespace game {

void MenuTopPanel::PlaySe(std::int32_t id) {
    if (SoundManager::HasInstance())
        SoundManager::Instance()->PlaySe(id);
}

void MenuTopPanel::SetActive(bool active) {
    active_ = active;
    ShowRecordPage();
}

void MenuTopPanel::Reset() {
    active_ = false;
    ShowRecordPage();
}

void MenuTopPanel::SetPage(std::int32_t page) {
    page_ = page;
    ShowRecordPage();
}

void MenuTopPanel::ShowRecordPage() {
    if (!recordPage)
        return;
    const bool wanted = active_ && page_ == kRecordPage;
    if (wanted && !recordPage->IsShown())
        recordPage->Show();
    else if (!wanted && recordPage->IsShown())
        recordPage->Hide();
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
