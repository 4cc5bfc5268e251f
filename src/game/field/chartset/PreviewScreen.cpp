#include "game/field/chartset/PreviewScreen.h"

#include "engine/core/GameObject.h"
#include "game/data/master/FormationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"

namespace game {

const MasterRecord* PreviewScreen::GetSelectedRecord() const {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<FormationRecord>(selectedId) : nullptr;
}

eng::Routine PreviewScreen::CreateInitRoutine(std::function<void()> ready) {
    co_yield nullptr;
    if (ready)
        ready();
}

void PreviewScreen::SetOpen(bool open) {
    open_ = open;
}

void PreviewScreen::UpdateInput() {
    if (!open_ || !InputManager::HasInstance())
        return;
    InputManager& input = *InputManager::Instance();
    if (input.IsInput(InputAction::Decide)) {
        if (onStart)
            onStart();
    } else if (input.IsInput(InputAction::Cancel)) {
        if (onBack)
            onBack();
    }
}

}  // namespace game
