/*
 * Turns the side and scope numbers of a command or item into the list of units it is aimed at, and
 * builds the counter and reaction actions a hit can provoke. The two record readers pass their
 * numbers to ResolveTargets, which works relative to the user: allies are the user's side, foes
 * the other. Scope 16 goes on to FilterByFormationRow, which Register also hands to the battle
 * loop. The counter and reaction functions return null when nothing is provoked.
 */
#include "game/battle/ai/AiTargetRules.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleCommandFlow.h"
#include "game/battle/core/BattleLoopSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/MenuCommandRules.h"
#include "game/state/owned/OwnedItem.h"
#include "game/system/config/ConfigManager.h"

namespace game {

namespace {

constexpr int kAiTargetRulesKindColumn = 4;
constexpr int kSideColumn = 7;
constexpr int kAiTargetRulesScopeColumn = 18;
constexpr int kItemUseSideColumn = 3;
constexpr int kItemUseScopeColumn = 9;
constexpr std::int32_t kUsableItem = 1;
constexpr std::int32_t kWeapon = 2;
constexpr std::int32_t kArmour = 3;
constexpr std::int32_t kVariantWithReactions = 6;
// Formation kinds that split the foes in groups: 4 for a party user (or one holding 515), 5 for a foe.
constexpr std::int32_t kPartySplitFormation = 4;
constexpr std::int32_t kFoeSplitFormation = 5;
constexpr std::int32_t kSplitCondition = 515;

BattleUnit& RequireUser(BattleUnit* user, const char* operation) {
    if (user == nullptr)
        throw eng::NullReferenceException(fmt::format("{}: the user unit is null", operation));
    return *user;
}

bool SameSide(const BattleUnit* a, const BattleUnit* b) {
    return BattleUtility::IsNotPartyUnit(a) == BattleUtility::IsNotPartyUnit(b);
}

bool HoldsCurrent(const BattleUnit* unit, std::int32_t conditionId) {
    return BattleUtility::UnitHasConditionMatching(unit, conditionId);
}

// Keeps the battle's unit order, so a rule that takes the first candidate gets the foremost listed
// unit still able to act.
AiTargetRules::UnitList Candidates(const AiTargetRules::UnitList& units) {
    AiTargetRules::UnitList candidates;
    for (BattleUnit* unit : units)
        if (unit != nullptr && !BattleUtility::IsUnitUnableToAct(unit))
            candidates.push_back(unit);
    return candidates;
}

AiTargetRules::UnitList One(BattleUnit* unit) {
    return unit == nullptr ? AiTargetRules::UnitList{} : AiTargetRules::UnitList{unit};
}

BattleUnit* First(const AiTargetRules::UnitList& units) {
    return units.empty() ? nullptr : units.front();
}

// A uniform draw; none from an empty list (never an index into it).
BattleUnit* Draw(const AiTargetRules::UnitList& units) {
    if (units.empty())
        return nullptr;
    return units[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(units.size())))];
}

}  // namespace

AiTargetRules::UnitList AiTargetRules::TargetsForCommandRecord(const MasterRecord* command, BattleUnit* user,
                                                               const UnitList& current, bool chooseAfresh,
                                                               bool random) {
    if (command == nullptr)
        throw eng::NullReferenceException(
            "AiTargetRules::TargetsForCommandRecord: the command record is null");
    // A command of kind kSelfFallbackKind lets the user stand in when no foe is able to act; item
    // sources pass false for this.
    return ResolveTargets(command->GetInt(kSideColumn), command->GetInt(kAiTargetRulesScopeColumn), user,
                          current, chooseAfresh, random,
                          command->GetInt(kAiTargetRulesKindColumn) == kSelfFallbackKind);
}

AiTargetRules::UnitList AiTargetRules::TargetsForItemSource(const OwnedItem& item, BattleUnit* user,
                                                            const UnitList& current, bool chooseAfresh,
                                                            bool random) {
    switch (item.GetKind()) {
        case kUsableItem: {
            // A usable item keeps its target side and scope in its use record's ints 3 and 9.
            const MasterRecord* use = item.GetKindOneDetail();
            return ResolveTargets(use == nullptr ? 0 : use->GetInt(kItemUseSideColumn),
                                  use == nullptr ? 0 : use->GetInt(kItemUseScopeColumn), user, current,
                                  chooseAfresh, random, false);
        }
        case kWeapon:
        case kArmour:
            // A weapon or armour borrows the side and scope of the ability it names. Without such
            // a record both are 0, which means at most one unit, from the other side.
            if (const AbilityRecord* command = AiRecords::Ability(GetSourceId(item)))
                return ResolveTargets(command->GetInt(kSideColumn),
                                      command->GetInt(kAiTargetRulesScopeColumn), user, current, chooseAfresh,
                                      random, false);
            return ResolveTargets(0, 0, user, current, chooseAfresh, random, false);
        default:
            return {};
    }
}

// With chooseAfresh the single-target scopes pick anew, at random or by rule; without it they try
// to keep the first unit of current. The group scopes 2, 4 and 9 ignore side, current and random.
AiTargetRules::UnitList AiTargetRules::ResolveTargets(std::int32_t side, std::int32_t scope, BattleUnit* user,
                                                      const UnitList& current, bool chooseAfresh, bool random,
                                                      bool selfFallback) {
    BattleUnit& self = RequireUser(user, "AiTargetRules::ResolveTargets");
    BattleManager& battle = BattleManager::Instance();
    const bool partyUser = !BattleUtility::IsNotPartyUnit(&self);
    const UnitList& ownSide = partyUser ? battle.GetPartyUnits() : battle.GetEnemyUnits();
    const UnitList& otherSide = partyUser ? battle.GetEnemyUnits() : battle.GetPartyUnits();
    UnitList allies = Candidates(ownSide);
    UnitList foes = Candidates(otherSide);
    // When no ally is able to act the user stands in, so allies is never empty from here on.
    if (allies.empty())
        allies = {&self};
    // Without the self fallback, the other side's first listed unit is used although it cannot
    // act, so a single-target action still has a target. The list then stays empty only if that
    // side has no units.
    if (foes.empty()) {
        if (selfFallback)
            foes = {&self};
        else if (!otherSide.empty())
            foes = {otherSide.front()};
    }
    // Sides 1 and 2 mean the user's own side; every other value, 0 included, means the other. For
    // a foe with side 1, primary therefore holds enemy units.
    const bool alliedSide = side == 1 || side == 2;
    const UnitList& primary = alliedSide ? allies : foes;
    BattleUnit* currentFirst = First(current);

    switch (scope) {
        case 2:
            return allies;
        case 4:
            return foes;
        case 9: {
            UnitList both = allies;
            both.insert(both.end(), foes.begin(), foes.end());
            return both;
        }
        case 5:
            return {&self};
        case 16:
            return FilterByFormationRow(&self, current, foes);
        case 1:
            if (chooseAfresh)
                return {&self};
            // A current target on the user's side is kept even if it can no longer act; one on the
            // other side gives way to the first ally.
            if (currentFirst != nullptr && !SameSide(currentFirst, &self))
                return One(First(allies));
            return currentFirst != nullptr ? One(currentFirst) : One(First(allies));
        case 12:
            // The random form leaves the user out: with allies in slots 0, 1 and 2 and the user in
            // slot 1, it draws from 0 and 2. A user alone on the list gets no target.
            if (chooseAfresh && random) {
                UnitList others;
                for (BattleUnit* unit : primary)
                    if (unit != &self)
                        others.push_back(unit);
                return One(Draw(others));
            }
            if (chooseAfresh)
                return One(First(primary));
            return One(currentFirst);
        default:
            break;
    }
    if (chooseAfresh && random)
        return One(Draw(primary));
    if (chooseAfresh) {
        // The first unit shows which side the list comes from. If it is the user's own, the choice
        // falls on the user and not on the front unit: a party user in slot 2 is matched by slot
        // and gets itself, or nothing when it is not among the candidates. A list from the other
        // side yields its first unit.
        BattleUnit* first = First(primary);
        const bool firstIsParty = first != nullptr && !BattleUtility::IsNotPartyUnit(first);
        if (first != nullptr && firstIsParty && partyUser) {
            for (BattleUnit* unit : primary)
                if (unit != nullptr && unit->GetSlotIndex() == self.GetSlotIndex())
                    return {unit};
            return {};
        }
        if (first != nullptr && !firstIsParty && !partyUser)
            return {&self};
        return One(first);
    }
    // The current target is kept while it stands on the side the command is meant for. A side 1
    // command whose current target is a foe moves to the first ally instead.
    if (alliedSide)
        return currentFirst != nullptr && SameSide(currentFirst, &self) ? One(currentFirst)
                                                                        : One(First(primary));
    return currentFirst != nullptr && !SameSide(currentFirst, &self) ? One(currentFirst)
                                                                     : One(First(primary));
}

void AiTargetRules::Register() {
    // The battle loop passes no earlier choice, so the first able unit decides the group.
    BattleLoopSeams::Current().scope16Targets = [](BattleUnit& actor, const UnitList& able) {
        return FilterByFormationRow(&actor, {}, able);
    };
}

// Returns the candidates unchanged unless the formation is split for this user. Otherwise it keeps
// those in the reference unit's group: with groups 1, 2 and 1 and a reference in group 1, the
// first and third remain, in order.
AiTargetRules::UnitList AiTargetRules::FilterByFormationRow(BattleUnit* user, const UnitList& preferred,
                                                            const UnitList& candidates) {
    BattleUnit& self = RequireUser(user, "AiTargetRules::FilterByFormationRow");
    const std::int32_t kind = BattleManager::Instance().GetFormationKind();
    // Condition 515 overrides the side: a foe holding it is restricted by formation kind 4 and no
    // longer by kind 5.
    const bool partyRule = HoldsCurrent(&self, kSplitCondition) || !BattleUtility::IsNotPartyUnit(&self);
    const bool restricted = partyRule ? kind == kPartySplitFormation : kind == kFoeSplitFormation;
    if (!restricted)
        return candidates;
    // The reference need not be among the candidates; if none of them shares its group, the result
    // is empty.
    BattleUnit* reference = !preferred.empty() ? preferred.front() : First(candidates);
    if (reference == nullptr)
        return {};
    UnitList kept;
    for (BattleUnit* unit : candidates)
        if (unit != nullptr && unit->GetFormationGroup() == reference->GetFormationGroup())
            kept.push_back(unit);
    return kept;
}

// Answers 0 for a missing detail record and for kinds other than weapon and armour.
std::int32_t AiTargetRules::GetSourceId(const OwnedItem& item) {
    constexpr int kArmourCommandColumn = 14;
    if (item.GetKind() == kWeapon)
        return item.GetKindTwoDetail() == nullptr ? 0 : item.GetKindTwoDetail()->GetAbilityId();
    if (item.GetKind() == kArmour)
        return item.GetKindThreeDetail() == nullptr ? 0
                                                    : item.GetKindThreeDetail()->GetInt(kArmourCommandColumn);
    return 0;
}

// The roll runs from 0 to 99 and passes below the chance, so a chance of 30 would succeed on 0 to
// 29. A unit that cannot counter uses up no roll.
AiTargetRules::ActionPtr AiTargetRules::TryCounterAttack(BattleUnit* unit, BattleUnit* target) {
    if (!BattleUtility::CanCounter(unit) || RandomUtil::Range(100) >= kCounterChance)
        return nullptr;
    return BattleUtility::CreateAttackAction(unit, target, 1);
}

AiTargetRules::ActionPtr AiTargetRules::TryCondition613Counter(BattleUnit* attacker, BattleUnit* defender) {
    if (SameSide(attacker, defender) || !HoldsCurrent(defender, kCounterCondition))
        return nullptr;
    if (RandomUtil::Range(100) >= kCounterConditionChance)
        return nullptr;
    // The roles turn round here: the defender acts and the attacker becomes its target.
    ActionPtr counter = BattleUtility::CreateAttackAction(defender, attacker, 1);
    counter->counter = true;
    return counter;
}

AiTargetRules::ActionPtr AiTargetRules::TryCondition626Reaction(BattleUnit* target, BattleUnit* reacting,
                                                                const MasterRecord* command) {
    if (SameSide(target, reacting) || ConfigManager::GetVariantId() != kVariantWithReactions)
        return nullptr;
    if (reacting == nullptr || !HoldsCurrent(reacting, kReactionCondition) || command == nullptr ||
        MenuCommandRules::GetCategory(command) != MenuCommandRules::kCounteredCategory ||
        command->GetId() == kUnansweredCommand)
        return nullptr;
    BattleAction::CommandList commands{
        &AiRecords::RequireAbility(kReactionAbility, "AiTargetRules::TryCondition626Reaction")};
    auto reaction = std::make_shared<BattleAction>(reacting, UnitList{target}, nullptr, &commands,
                                                   kReactionKind, 0, 0, 0, 1, false);
    // Building the reaction uses up the condition. The removal comes after the ability look-up,
    // which throws if the record is absent and then leaves the condition in place.
    BattleManager::Instance().GetConditionManager().RemoveConditionIfHeld(*reacting, kReactionCondition);
    return reaction;
}

// Asking has an effect: with input enabled and a battle system present, the unit is entered among
// the ready units even when the answer is no, so this is not a plain query.
bool AiTargetRules::CanTakeCommandInput(BattleUnit& unit) {
    if (!unit.IsPartyUnit())
        throw eng::InvalidOperationException(
            fmt::format("AiTargetRules::CanTakeCommandInput: the unit in slot {} is not a party member's",
                        unit.GetSlotIndex()));
    if (!BattleCommandFlow::IsInputEnabled())
        return false;
    if (BattleSystemBase* system = BattleManager::Instance().GetBattleSystem()) {
        system->AddReadyUnit(unit);
        // The unit is added before this test so that it can itself be the first; units behind it
        // must ask again later.
        if (!system->IsFirstReadyUnit(unit))
            return false;
    }
    return BehaviourSeams::MenuCurrentView() == nullptr;
}

}  // namespace game
