/*
 * Forwards each menu call of the behaviours to the function installed in the current seam, and
 * answers false, null or nothing while that function is empty.
 */
#include "game/battle/ai/BehaviourSeams.h"

namespace game {

bool BehaviourSeams::MenuHostExists() {
    const auto& seam = Current().menuHostExists;
    return seam && seam();
}

bool BehaviourSeams::MenuIsOpen() {
    const auto& seam = Current().menuIsOpen;
    return seam && seam();
}

BattleUnit* BehaviourSeams::MenuCurrentView() {
    const auto& seam = Current().menuCurrentView;
    return seam ? seam() : nullptr;
}

void BehaviourSeams::CloseMenu() {
    if (const auto& seam = Current().closeMenu)
        seam();
}

// With no function installed the handler is discarded without being called, so the caller gets no
// answer.
void BehaviourSeams::RequestCommand(BattleUnit& unit, CommandHandler handler, std::int32_t formationKind) {
    if (const auto& seam = Current().requestCommand)
        seam(unit, std::move(handler), formationKind);
}

}  // namespace game
