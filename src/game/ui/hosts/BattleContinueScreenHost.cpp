/*
 * Keeps the battle's continue screen in a ContinueScreenSlot and forwards to it. Load before
 * calling Show, Hide or the action setters, which ask the slot for a required screen; Update and
 * IsOpen accept having none.
 */
#include "game/ui/hosts/BattleContinueScreenHost.h"

#include <utility>

#include "game/ui/hosts/IContinueScreen.h"

namespace game {

eng::Routine BattleContinueScreenHost::LoadRoutine() {
    return slot_.LoadRoutine(TypeName(), parent->gameObject());
}

eng::Routine BattleContinueScreenHost::LoadRoutineWith(std::function<void()> done) {
    // Lowered first, so a second load does not report the earlier one's result while it runs.
    loaded_ = false;
    co_yield LoadRoutine();
    loaded_ = true;
    if (done)
        done();
}

void BattleContinueScreenHost::Show() {
    slot_.Required(TypeName()).Open();
}

void BattleContinueScreenHost::Hide() {
    slot_.Required(TypeName()).Close();
}

void BattleContinueScreenHost::Update() {
    // Ticks a hidden screen as well, since only its existence is tested.
    if (IContinueScreen* shown = screen())
        shown->Tick();
}

bool BattleContinueScreenHost::IsOpen() const {
    return screen() != nullptr && screen()->IsShown();
}

void BattleContinueScreenHost::SetContinueAction(std::function<void()> action) {
    slot_.Required(TypeName()).SetContinueAction(std::move(action));
}

void BattleContinueScreenHost::SetTitleAction(std::function<void()> action) {
    slot_.Required(TypeName()).SetTitleAction(std::move(action));
}

}  // namespace game
