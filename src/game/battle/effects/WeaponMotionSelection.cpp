/*
 * Answers the actor state for a strike from three inputs: the hand, whether the attack is timed,
 * and the weapon category on the unit's view. Select turns the category into a block of four
 * states and adds an offset, or uses the fallback poses when the block is 0. Nothing is stored, so
 * each query reads the view and the current action afresh.
 */
#include "game/battle/effects/WeaponMotionSelection.h"

#include "game/battle/core/ActorStateMachineBase.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/time/BattleWeaponSprite.h"
#include "game/battle/time/Variant6HandPoses.h"
#include "game/battle/units/PartyUnitView.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"

namespace game {

namespace {

// The fallback poses: the first hand's instant and timed, then the second hand's.
constexpr std::int32_t kFallbackFirst = 12;
constexpr std::int32_t kFallbackSecond = 13;
constexpr std::int32_t kFallbackFirstTimed = 14;
constexpr std::int32_t kFallbackSecondTimed = 15;
// An action of this task value strikes without a timed attack state.
constexpr std::int32_t kNoTimedTaskValue = 3;

}  // namespace

std::int32_t WeaponMotionSelection::BlockOf(std::int32_t category) {
    return Variant6HandPoses::BlockOf(category);
}

std::int32_t WeaponMotionSelection::HandCategory(const BattleUnit* unit, bool firstHand) {
    const ActorView* view = unit != nullptr ? FindActorView(unit->GetView().get()) : nullptr;
    const auto* party = dynamic_cast<const PartyUnitView*>(view);
    // A null unit, a missing view and a view of another kind all end here, since the cast of null
    // is null.
    if (party == nullptr)
        return 1;
    const BattleWeaponSprite* hand = firstHand ? party->firstHand.get() : party->secondHand.get();
    return hand != nullptr ? hand->GetLookKind() : 1;
}

std::int32_t WeaponMotionSelection::Select(const BattleUnit* unit, bool firstHand, bool timed) {
    // Only timed queries look at the current action; an instant one still gets its pose under task
    // value 3.
    if (timed) {
        const BattleAction* action = BattleManager::Instance().FindCurrentAction();
        if (action != nullptr && action->taskValue == kNoTimedTaskValue)
            return kNoState;
    }
    const std::int32_t block = BlockOf(HandCategory(unit, firstHand));
    if (block == 0) {
        if (firstHand)
            return timed ? kFallbackFirstTimed : kFallbackFirst;
        return timed ? kFallbackSecondTimed : kFallbackSecond;
    }
    // The hand adds 1 and timing adds 2: in a block starting at 39 the first hand has 39 and 41,
    // the second 40 and 42.
    return block + (firstHand ? 0 : 1) + (timed ? 2 : 0);
}

}  // namespace game
