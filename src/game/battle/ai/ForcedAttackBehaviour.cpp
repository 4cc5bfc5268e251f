/*
 * Makes a unit strike random targets on a side fixed by its mode, and also builds and submits
 * single commands on request. The turn hooks pass a side's list to AttackRandom, which draws a
 * target and builds the basic attack, swapping in a trait ability for some foes; the result then
 * goes to SubmitAction. OwnSide and OtherSide turn the mode into roster lists, so a roster must be
 * bound before a strike or a target search.
 */
#include "game/battle/ai/ForcedAttackBehaviour.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/GameRules.h"

namespace game {

namespace {

constexpr int kForcedSideColumn = 7;
constexpr int kForcedScopeColumn = 18;
constexpr std::int32_t kForcedAbleSide = 3;

// OwnSide and OtherSide test only for mode 0, so without this check in the hooks any other mode
// would behave like mode 1.
bool IsForcedAttackMode(std::int32_t mode) {
    return mode == 0 || mode == 1;
}

}  // namespace

void ForcedAttackBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    // Comes before the strike, which needs the owner and roster bound here.
    AiBehaviourBase::Init(owner, roster);
    if (IsForcedAttackMode(sideMode_))
        SubmitAction(AttackRandom(OwnSide(), 2));
}

void ForcedAttackBehaviour::Act() {
    if (!IsForcedAttackMode(sideMode_))
        return;
    // The turn comes every frame while the unit's gauge is full and nothing of it waits or plays. A unit
    // that cannot act orders nothing; a replacement (kind 2) with no queued action of the unit to take the
    // place of is dropped, so the turn's strike is a normal order (kind 0) that waits in the turn system
    // and spends the turn, and kind 2 stays for a queued action it replaces.
    BattleUnit& owner = RequireOwner("ForcedAttackBehaviour::Act");
    if (BattleUtility::IsUnitUnableToAct(&owner))
        return;
    const bool queued = BattleManager::Instance().GetActionQueue().IsUnitActing(&owner);
    SubmitAction(AttackRandom(OtherSide(), queued ? 2 : 0));
}

void ForcedAttackBehaviour::ActAlt() {
    if (IsForcedAttackMode(sideMode_))
        SubmitAction(AttackRandom(OwnSide(), 0));
}

void ForcedAttackBehaviour::AttackRandomPartyUnit() {
    SubmitAction(
        AttackRandom(RequireRoster("ForcedAttackBehaviour::AttackRandomPartyUnit").GetPartyList(), 0));
}

void ForcedAttackBehaviour::AttackRandomEnemyUnit() {
    SubmitAction(
        AttackRandom(RequireRoster("ForcedAttackBehaviour::AttackRandomEnemyUnit").GetEnemyList(), 0));
}

AiBehaviourBase::ActionPtr ForcedAttackBehaviour::AttackRandom(const UnitList& units,
                                                               std::int32_t kind) const {
    const UnitList target = PatternChoice::PickOne(units);
    // Tested before front(), which is undefined on an empty vector.
    if (target.empty())
        return nullptr;
    BattleUnit& owner = RequireOwner("ForcedAttackBehaviour::AttackRandom");
    ActionPtr action = BattleUtility::CreateAttackAction(&owner, target.front(), kind);
    // Party units get a null record here and so leave with the plain basic attack; the trait
    // lookup applies to foes alone.
    const MasterRecord* monster = owner.IsPartyUnit() ? nullptr : owner.GetUnitRecord();
    if (monster == nullptr)
        return action;
    const std::int32_t group = monster->GetInt(kCommandGroupColumn);
    std::int32_t abilityId = 0;
    if (GameRules::CountMatchingRecords(group, kFirstTraitKind) != 0)
        abilityId = kFirstTraitAbility;
    if (GameRules::CountMatchingRecords(group, kSecondTraitKind) != 0)
        abilityId = kSecondTraitAbility;
    // 0 means that neither trait kind was found in the group, so the basic attack stays as built.
    if (abilityId == 0)
        return action;
    // Only the command list is exchanged; the attacker, target and kind set by CreateAttackAction
    // stay. The list is newly allocated, so no other holder of the old one sees the change.
    if (const AbilityRecord* ability = AiRecords::Ability(abilityId))
        action->commands = std::make_shared<BattleAction::CommandList>(BattleAction::CommandList{ability});
    else
        eng::Debug::LogWarning(
            fmt::format("ForcedAttackBehaviour: monster {} strikes with ability {}, which no ability record "
                        "has; it keeps "
                        "its basic attack",
                        monster->GetId(), abilityId));
    return action;
}

void ForcedAttackBehaviour::SubmitCommand(const MasterRecord& command, const UnitList& targets,
                                          std::int32_t kind) {
    // Bypasses AttackRandom, so a foe's trait ability does not replace the given command here.
    SubmitAction(
        PatternChoice::Build(RequireOwner("ForcedAttackBehaviour::SubmitCommand"), targets, command, kind));
}

AiBehaviourBase::UnitList ForcedAttackBehaviour::TargetsForCommand(const MasterRecord& command) const {
    UnitList own = OwnSide();
    UnitList other = OtherSide();
    const std::int32_t side = command.GetInt(kForcedSideColumn);
    // Both lists are narrowed before any pick, so for this side value a random draw cannot land on
    // a unit that Able leaves out.
    if (side == kForcedAbleSide) {
        own = PatternChoice::Able(own);
        other = PatternChoice::Able(other);
    }
    // Only scopes 7 and 8 read this choice; the other scopes name their list themselves. Side 1
    // with scope 8 gives the whole other side, while side 3 with scope 7 gives one unit of the
    // narrowed own side.
    const UnitList& pick = side == 1 || side == 2 ? other : own;
    switch (command.GetInt(kForcedScopeColumn)) {
        case 1:
            return PatternChoice::PickOne(own);
        case 2:
            return own;
        case 4:
            return other;
        case 5:
            return {&RequireOwner("ForcedAttackBehaviour::TargetsForCommand")};
        case 7:
            return PatternChoice::PickOne(pick);
        case 8:
            return pick;
        case 9:
            return PatternChoice::Joined(own, other);
        default:
            // Unlisted scopes hit one random unit of the other side, whatever the side value says.
            return PatternChoice::PickOne(other);
    }
}

// The side follows the mode given at construction, not the owner's IsPartyUnit: mode 1 returns the
// enemy list even for a party unit. OtherSide mirrors this test, and the two have to be changed
// together.
AiBehaviourBase::UnitList ForcedAttackBehaviour::OwnSide() const {
    BattleUnitRoster& roster = RequireRoster("ForcedAttackBehaviour::OwnSide");
    return sideMode_ == 0 ? roster.GetPartyList() : roster.GetEnemyList();
}

AiBehaviourBase::UnitList ForcedAttackBehaviour::OtherSide() const {
    BattleUnitRoster& roster = RequireRoster("ForcedAttackBehaviour::OtherSide");
    return sideMode_ == 0 ? roster.GetEnemyList() : roster.GetPartyList();
}

}  // namespace game
