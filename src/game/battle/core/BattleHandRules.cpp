/*
 * Supplies the rules for which hand strikes and puts them into the battle seams; a slot that
 * already holds a test is left alone, so installing twice changes nothing.
 */
#include "game/battle/core/BattleHandRules.h"

#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleSeams.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/OwnedCharacter.h"

namespace game {

bool BattleHandRules::TestWithPreviousHand(const BattleAction& action, std::int32_t previousHand) {
    const OwnedCharacter* character = action.actor == nullptr ? nullptr : action.actor->GetCharacter();
    // Without an actor or character the class hand counts as 1. For class hand 1, a previous 1
    // gives false and a previous 2 gives true.
    const std::int32_t classHand = character == nullptr ? 1 : character->GetClassKind();
    return previousHand != classHand;
}

bool BattleHandRules::TestCommandHand(const BattleAction& /*action*/) {
    return true;
}

bool BattleHandRules::TestDefaultHand(const BattleAction& /*action*/) {
    return true;
}

void BattleHandRules::InstallIfUnset() {
    BattleSeams& seams = BattleSeams::Current();
    if (!seams.handTestWithPrevious)
        seams.handTestWithPrevious = &TestWithPreviousHand;
    if (!seams.handTestCommand)
        seams.handTestCommand = &TestCommandHand;
    if (!seams.handTestDefault)
        seams.handTestDefault = &TestDefaultHand;
}

}  // namespace game
