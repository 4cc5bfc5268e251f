/*
 * Decides by a level-based roll whether condition 501 lands on the first target of the battle's
 * current action. Roll lets other records through, then asks IsShielded501 about the target, and
 * then works out a chance from the two levels and WearsDoublingRecord. It keeps no state of its
 * own: the action and the removed foes come from BattleManager, so a 501 record needs an action
 * with an actor to be running.
 */
#include "game/battle/time/Variant6Condition501Chance.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/units/ConditionBehaviour515.h"
#include "game/core/RandomUtil.h"
#include "game/core/log/Log.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int k501ConditionColumn = 1;
constexpr std::int32_t k501LevelStep = 5;
constexpr std::int32_t k501FullChance = 100;

void Note501(const std::string& text) {
    Log::Instance().Write(LogLevel::Battle, "Variant6Condition501Chance: " + text);
}

// The target the roll may not reach: removed; or a foe that is immune, removed by the battle or holding a
// condition that breaks the link.
bool IsShielded501(BattleUnit& target) {
    // Removal is tested ahead of the side, so it shields party members too; the tests after the
    // next one apply to foes alone.
    if (target.IsRemoved())
        return true;
    if (target.IsPartyUnit())
        return false;
    BattleUnitStatus* parameters = target.GetParameters();
    if (parameters != nullptr && parameters->IsFixedDamageImmune())
        return true;
    const std::vector<BattleUnit*> removed = BattleManager::Instance().GetRemovedEnemies();
    if (std::ranges::find(removed, &target) != removed.end())
        return true;
    // The removed list needs no parameters, the conditions below do. A foe without them counts as
    // unshielded here, yet Roll still refuses it for want of a level.
    if (parameters == nullptr)
        return false;
    for (std::int32_t id : ConditionBehaviour515::BreakingSet())
        if (BattleUtility::HasCondition(parameters->GetConditions(), id))
            return true;
    return false;
}

bool WearsDoublingRecord(const BattleUnit& actor) {
    const OwnedCharacter* character = actor.GetCharacter();
    if (character == nullptr)
        return false;
    const auto found = character->Equipment().find(Variant6Condition501Chance::kDoublingKey);
    return found != character->Equipment().end() && found->second != nullptr &&
           found->second->GetId() == Variant6Condition501Chance::kDoublingRecordId;
}

}  // namespace

bool Variant6Condition501Chance::Roll(const MasterRecord* record) const {
    if (record == nullptr || MasterRecord::IntOrZero(record, k501ConditionColumn) != kConditionId)
        return true;
    const BattleAction* action = BattleManager::Instance().FindCurrentAction();
    if (action == nullptr || action->actor == nullptr)
        throw eng::NullReferenceException(
            "Variant6Condition501Chance::Roll: the battle executes no action with an actor");
    // An action without targets gives null, which skips the shield test and ends at the
    // missing-level exit with false.
    BattleUnit* target = action->targets.empty() ? nullptr : action->targets.front();
    if (target != nullptr && IsShielded501(*target))
        return false;
    const BattleUnitStatus* actorParameters = action->actor->GetParameters();
    const BattleUnitStatus* targetParameters = target != nullptr ? target->GetParameters() : nullptr;
    if (actorParameters == nullptr || targetParameters == nullptr) {
        Note501("a level is missing: the condition does not land");
        return false;
    }
    const std::int32_t targetLevel = targetParameters->GetLevel();
    const std::int32_t actorLevel = actorParameters->GetLevel();
    Note501("target level " + std::to_string(targetLevel) + ", actor level " + std::to_string(actorLevel));
    // A target of level 12 against an actor of level 8 gives 100 - 4 * 5 = 80. A target 20 levels
    // above gives 0, and doubling a chance of zero or less still leaves nothing that can land.
    std::int32_t chance = k501FullChance - (targetLevel - actorLevel) * k501LevelStep;
    Note501("chance " + std::to_string(chance));
    if (WearsDoublingRecord(*action->actor)) {
        chance *= 2;
        Note501("doubled chance " + std::to_string(chance));
    }
    const std::int32_t roll = RandomUtil::RangeInclusive(k501FullChance);
    Note501("roll " + std::to_string(roll) + " against chance " + std::to_string(chance));
    // The roll can be 100 itself, so a chance of exactly 100 would miss on it without the first
    // test.
    return chance >= k501FullChance || roll < chance;
}

}  // namespace game
