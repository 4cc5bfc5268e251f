/*
 * Turns one weighted roll on the pattern table into at most one submitted battle action. Choose
 * carries the whole path: GroupFor maps the pattern id and the battle's settings value to a group
 * and a presentation code, the roll names an ability, the ability's target kind selects units from
 * the two sides, and the finished action is submitted. A stage that comes up empty ends the turn
 * without an action. Owner and roster must be bound through Init before Choose or UseOwnAbility
 * can submit anything.
 */
#include "game/battle/ai/WeightedTableBehaviour.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleEffectRegistry.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"

namespace game {

namespace {

constexpr int kWeightedMemberColumn = 2;
constexpr int kWeightedGroupColumn = 5;
constexpr int kWeightedTargetKindColumn = 18;

}  // namespace

void WeightedTableBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    // The base binding comes first because Choose requires both the owner and the roster.
    AiBehaviourBase::Init(owner, roster);
    Choose(1);
}

std::pair<std::int32_t, std::int32_t> WeightedTableBehaviour::GroupFor(std::int32_t settingsValue) const {
    // Pattern id 166 gives k = 2: membership is looked up in group 496, a member draws from group
    // 3, a non-member from group 39, and the presentation code is 6. Id 172 gives k = 8, which is
    // out of range, so it gets group 0 and code 0.
    const std::int32_t k = patternId_ - kFirstGroupedPattern;
    if (k < 0 || k >= kGroupedPatternCount)
        return {0, 0};
    // Stays false when master data or the table is absent, so the outside group is used then.
    bool member = false;
    if (MasterData::HasInstance())
        if (const auto* rows = MasterData::Instance()->GetAll<GroupMemberRecord>())
            member = std::any_of(rows->begin(), rows->end(), [&](const GroupMemberRecord& row) {
                return row.GetInt(kWeightedGroupColumn) == kFirstMembershipGroup + k &&
                       row.GetInt(kWeightedMemberColumn) == settingsValue;
            });
    return {member ? k + 1 : k + kOutsideGroupOffset, k + kFirstPresentationCode};
}

void WeightedTableBehaviour::Choose(std::int32_t kind) {
    BattleManager& battle = BattleManager::Instance();
    const auto [group, presentationCode] = GroupFor(battle.GetSettingsValue());
    // A group without a row of positive weight leaves the turn without an action.
    const std::optional<std::int32_t> abilityId = PatternChoice::RollPattern(group);
    if (!abilityId.has_value())
        return;
    const AbilityRecord* ability = AiRecords::Ability(*abilityId);
    if (ability == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("WeightedTableBehaviour: pattern group {} names ability {}, which no ability record "
                        "has; the unit "
                        "submits nothing",
                        group, *abilityId));
        return;
    }

    BattleUnit& owner = RequireOwner("WeightedTableBehaviour::Choose");
    BattleUnitRoster& roster = RequireRoster("WeightedTableBehaviour::Choose");
    const UnitList party = PatternChoice::Able(roster.GetPartyList());
    const UnitList enemies = PatternChoice::Able(roster.GetEnemyList());
    // A table condition on the owner exchanges the sides: without one the party is the opposing
    // side, with one the enemy list is. The two references below point at the local lists, so
    // those must live as long as the switch.
    const bool swapped = BattleUtility::UnitHasAnyTableCondition(&owner);
    const UnitList& opponents = swapped ? enemies : party;
    const UnitList& own = swapped ? party : enemies;
    UnitList targets;
    switch (ability->GetInt(kWeightedTargetKindColumn)) {
        case 1:
            targets = PickOne(opponents);
            break;
        case 2:
            targets = opponents;
            break;
        case 4:
            targets = own;
            break;
        case 5:
            targets = {&owner};
            break;
        case 6:
        case 14:
            // An even chance between the whole own side and a single unit of it.
            targets = RandomUtil::Chance(50, 100) ? own : PickOne(own);
            break;
        case 16:
            // Filters the enemy list itself, so the exchange of sides does not change this kind.
            targets = AiTargetRules::FilterByFormationRow(&owner, {}, enemies);
            break;
        case 7:
        case 8:
        case 9:
        case 12:
        case 13:
            // These kinds submit nothing, while a kind not listed at all falls to the default and
            // takes one unit of the own side.
            return;
        default:
            targets = PickOne(own);
            break;
    }
    if (targets.empty())
        return;
    const BattleAction::CommandList commands{ability};
    auto action = std::make_shared<BattleAction>(&owner, targets, nullptr, &commands, kind, 0, 0,
                                                 presentationCode, 1, false);
    // The flag has to be on the action before it is handed over for submission.
    if (battle.GetEffectRegistry().HasId(kMarkingEffect))
        action->registryFlag = true;
    SubmitAction(action);
}

AiBehaviourBase::UnitList WeightedTableBehaviour::PickOne(const UnitList& units) {
    return PatternChoice::PickOne(units);
}

// Skips the roll and the target switch: the pattern id serves directly as an ability id here, not
// as an offset from 164.
void WeightedTableBehaviour::UseOwnAbility() {
    const AbilityRecord* ability = AiRecords::Ability(patternId_);
    if (ability == nullptr) {
        eng::Debug::LogWarning(
            fmt::format("WeightedTableBehaviour: ability {} has no ability record; the unit submits nothing",
                        patternId_));
        return;
    }
    BattleUnit& owner = RequireOwner("WeightedTableBehaviour::UseOwnAbility");
    SubmitAction(PatternChoice::Build(owner, {&owner}, *ability, 0));
}

}  // namespace game
