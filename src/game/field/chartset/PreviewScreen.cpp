/*
 * Runs the screen's open flag, start-up and input through callbacks that the scene supplies, each
 * skipped when empty.
 */
#include "game/field/chartset/PreviewScreen.h"

#include <utility>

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
    if (startRoutine) {
        // The supplied routine takes over the duty of calling ready, so the call below must not
        // run as well.
        co_yield startRoutine(std::move(ready));
        co_return;
    }
    if (ready)
        ready();
}

void PreviewScreen::SetOpen(bool open) {
    if (open_ == open)
        return;
    open_ = open;
    if (onOpenChanged)
        onOpenChanged(open);
}

void PreviewScreen::UpdateInput() {
    if (!open_)
        return;
    if (onTick)
        onTick();
    // Tested again because onTick may have closed the screen, which must then not act on this
    // frame's press.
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
