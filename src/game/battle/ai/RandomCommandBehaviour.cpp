/*
 * Plays a unit by random draws, for the party when the side is 0 and for the foes when it is 1;
 * Init, Act, ActAlt and OnNotice order nothing for other sides. Init and Act deal in basic attacks
 * and first look for an action of the unit that already waits, which they change instead of adding
 * another. ActAlt and OnNotice lead to Choose, which draws a command, then its ability or item,
 * then targets, and submits the result. On the foes' side ActAlt asks the action provider instead.
 */
#include "game/battle/ai/RandomCommandBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/PartyAutoBehaviour.h"
#include "game/battle/ai/PatternChoice.h"
#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleUnitRoster.h"
#include "game/battle/time/BattleTimeSystem.h"
#include "game/core/RandomUtil.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/party/DataQuery.h"

namespace game {

namespace {

// Columns 4, 7 and 18 are read from ability records, 11 and 12 from command records.
constexpr int kRandomCommandClassColumn = 4;
constexpr int kRandomCommandNatureColumn = 7;
constexpr int kRandomCommandTargetKindColumn = 18;
constexpr int kRandomCommandColumn11 = 11;
constexpr int kRandomCommandColumn12 = 12;
constexpr std::int32_t kRandomCommandAbleNature = 3;
// Commands the draw treats apart: 14 needs an item, 31 gives two actions, and 7 supplies the
// abilities for itself and for 31.
constexpr std::int32_t kRandomCommandItem = 14;
constexpr std::int32_t kRandomCommandDouble = 31;
constexpr std::int32_t kRandomCommandMagic = 7;
// The two ones are separate ids, the first of a command and the second of an ability.
constexpr std::int32_t kRandomCommandPlainAttack = 1;
constexpr std::int32_t kRandomCommandPlainAbility = 1;

// Keeps the first ids of the set up to the count; a shorter set is returned whole.
std::vector<std::int32_t> RandomCommandTableOf(std::int32_t set, std::size_t count) {
    std::vector<std::int32_t> ids = RuleDataTables::GetIdSet(set);
    if (ids.size() > count)
        ids.resize(count);
    return ids;
}

bool RandomCommandTableHas(const std::vector<std::int32_t>& ids, std::int32_t id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Null for an empty entry or one whose first record is not an ability, so callers test the result
// before using it.
const AbilityRecord* RandomCommandAbilityOf(const std::shared_ptr<IdPairRecord>& entry) {
    return entry == nullptr ? nullptr : dynamic_cast<const AbilityRecord*>(entry->GetFirst());
}

// Decides the side in ChooseTargets: natures 1 and 2 aim at the opposing units, all others at the
// owner's side.
bool IsOffensiveNature(std::int32_t nature) {
    return nature == 1 || nature == 2;
}

}  // namespace

// The provider is fetched here once; AskProvider checks that there is one before calling it.
RandomCommandBehaviour::RandomCommandBehaviour(std::int32_t side)
    : side_(side), provider_(ActionProviderHolder::Instance().GetProvider()) {}

void RandomCommandBehaviour::Init(BattleUnit* owner, BattleUnitRoster* roster) {
    AiBehaviourBase::Init(owner, roster);
    // With another side value the behaviour is bound but makes no opening strike.
    if (side_ != 0 && side_ != 1)
        return;
    BattleUnitRoster& bound = RequireRoster("RandomCommandBehaviour::Init");
    // The strike normally falls on the unit's own side. For side 0 without both conditions, true
    // != false gives the party list; with both, true != true gives the enemy list. Side 1 mirrors
    // this.
    const bool holdsBoth = BattleUtility::UnitHasConditions12And630(owner);
    // Both conditions together turn the opening strike on the other side.
    const UnitList list = (side_ == 0) != holdsBoth ? bound.GetPartyList() : bound.GetEnemyList();
    BattleManager& battle = BattleManager::Instance();
    // A waiting action is turned into the attack rather than joined by a second one. With no unit
    // to strike, it stays as it was. The reference cast below cannot throw, because
    // GetWaitingAction finds an action only when the battle system is a BattleTimeSystem.
    if (GetWaitingAction() != nullptr) {
        if (ActionPtr attack = AttackRandom(list, 0))
            dynamic_cast<BattleTimeSystem&>(*battle.GetBattleSystem()).RetargetWaitingActions(*owner, attack);
        return;
    }
    // A foe strikes at once, while a party unit does so only if there is a battle system and it
    // lets the unit start.
    if (side_ == 1 ||
        (battle.GetBattleSystem() != nullptr && battle.GetBattleSystem()->CanStartAction(*owner)))
        SubmitAction(AttackRandom(list, 2));
}

void RandomCommandBehaviour::Act() {
    if (side_ != 0 && side_ != 1)
        return;
    // The waiting action keeps its command and only has its targets rebuilt; no new order is made
    // this turn.
    if (BattleAction* waiting = GetWaitingAction()) {
        waiting->SetTargets(BuildCommandTargets(waiting, false, false));
        return;
    }
    // The turn comes every frame while the unit's gauge is full and nothing of it waits or plays. A
    // replacement (kind 2) with no queued action of the unit to take the place of never plays, so a unit
    // that ordered one each frame never acted and kept the battle's queue from going idle (its conditions
    // then never wore off). The turn's strike is a normal order (kind 0) that waits in the turn system and
    // spends the turn; kind 2 stays for a queued action it replaces, and a unit unable to act orders nothing.
    BattleUnit& owner = RequireOwner("RandomCommandBehaviour::Act");
    if (BattleUtility::IsUnitUnableToAct(&owner))
        return;
    const bool queued = BattleManager::Instance().GetActionQueue().IsUnitActing(&owner);
    SubmitAction(AttackRandom(OpposingList(), queued ? 2 : 0));
}

// The restricting condition is looked up on each call, so gaining or losing it changes the command
// table from the next draw on.
void RandomCommandBehaviour::ActAlt() {
    if (side_ == 0)
        Choose(BattleUtility::UnitHasConditionMatching(&RequireOwner("RandomCommandBehaviour::ActAlt"),
                                                       kRestrictingCondition));
    else if (side_ == 1)
        AskProvider();
}

// Only the party side reacts, and always with the unrestricted draw, whatever conditions the unit
// has.
void RandomCommandBehaviour::OnNotice() {
    if (side_ == 0)
        ChooseCommand();
}

void RandomCommandBehaviour::ChooseCommand() {
    Choose(false);
}

void RandomCommandBehaviour::ChooseCommandRestricted() {
    Choose(true);
}

// Has two routes. One particular character draws directly from its abilities; everyone else draws
// a command first and lets that decide between item and ability. An empty pool or candidate list
// ends the call with nothing submitted.
void RandomCommandBehaviour::Choose(bool restricted) {
    constexpr const char* kOperation = "RandomCommandBehaviour::ChooseCommand";
    BattleUnit& owner = RequireOwner(kOperation);
    OwnedCharacter* character = &PartyAutoBehaviour::RequireCharacter(owner, kOperation);

    if (character->GetCharacterId() == kAbilityTableCharacter) {
        const std::vector<std::int32_t> table = RandomCommandTableOf(kAbilityTableSet, kAbilityTableSize);
        const BattleUnitStatus* status = owner.GetParameters();
        // Missing parameters count as 0 MP, which leaves only abilities that cost nothing.
        const std::int32_t mp = status == nullptr ? 0 : status->GetCurrentMp();
        std::vector<const AbilityRecord*> pool;
        for (const auto& entry : character->Pairs())
            if (const AbilityRecord* ability = RandomCommandAbilityOf(entry);
                ability != nullptr && RandomCommandTableHas(table, ability->GetId()) &&
                ability->GetCost() <= mp && ability->GetId() != kExcludedAbility)
                pool.push_back(ability);
        if (pool.empty())
            return;
        // The draw is used as an index, so the pool must not be empty here; the return above sees
        // to that.
        const AbilityRecord* ability =
            pool[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(pool.size())))];
        // This pick only tests that there is something to aim at. BuildAbilityAction draws the
        // targets again, and the action carries no command because none was drawn.
        if (!ChooseTargets(ability, nullptr, ability->GetInt(kRandomCommandNatureColumn),
                           ability->GetInt(kRandomCommandTargetKindColumn))
                 .targets.empty())
            SubmitAction(BuildAbilityAction(nullptr, ability, 0, 1));
        return;
    }

    std::vector<const CommandRecord*> commands = PartyAutoBehaviour::CommandsOf(*character);
    // Adds the plain attack for this character when its own list lacks it. It gets no free pass:
    // it goes through the same table and usability test as the other commands.
    if (!restricted && character->GetCharacterId() == kAttackAnywayCharacter &&
        std::none_of(commands.begin(), commands.end(), [](const CommandRecord* command) {
            return command->GetId() == kRandomCommandPlainAttack;
        }))
        if (const CommandRecord* attack = AiRecords::Command(kRandomCommandPlainAttack))
            commands.push_back(attack);
    // The restricted draw differs in its table only; the usability test is the same for both.
    const std::vector<const CommandRecord*> candidates = PartyAutoBehaviour::TableCandidates(
        commands,
        restricted ? RandomCommandTableOf(kRestrictedCommandTableSet, kRestrictedCommandTableSize)
                   : RandomCommandTableOf(kCommandTableSet, kCommandTableSize),
        [this, character](const CommandRecord* command) { return IsCommandUsable(*character, command); });
    if (candidates.empty())
        return;
    const CommandRecord& drawn =
        *candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];

    // Actions are collected first and submitted at the end, so both halves of a double command are
    // built before either is handed over.
    std::vector<ActionPtr> actions;
    // Under restriction, command 14 does not open an item and is handled like any other command by
    // the ability branch. When no item is found, the unit attacks its own side instead.
    if (!restricted && drawn.GetId() == kRandomCommandItem) {
        if (const std::shared_ptr<OwnedItem> item = ChooseItem(drawn))
            actions.push_back(BuildItemAction(
                drawn, item, 0,
                ChooseTargets(nullptr, item.get(), item->GetSideValue(), item->GetBattleScope())));
        else
            actions.push_back(AttackOwnSide(0));
    } else if (const MasterRecord* ability = ChooseAbility(*character, &drawn);
               ability != nullptr &&
               !ChooseTargets(ability, nullptr, ability->GetInt(kRandomCommandNatureColumn),
                              ability->GetInt(kRandomCommandTargetKindColumn))
                    .targets.empty()) {
        actions.push_back(BuildAbilityAction(&drawn, ability, 0, 1));
        // The second ability is a fresh draw from the same pool, so it can repeat the first or
        // have other targets. It carries sequence 2.
        if (drawn.GetId() == kRandomCommandDouble)
            actions.push_back(BuildAbilityAction(&drawn, ChooseAbility(*character, &drawn), 0, 2));
    }
    for (const ActionPtr& action : actions)
        SubmitAction(action);
}

// Reached for side 1 only, so the enemy list handed over is the owner's own side.
void RandomCommandBehaviour::AskProvider() {
    if (!provider_)
        return;
    SubmitAction(provider_(RequireOwner("RandomCommandBehaviour::AskProvider"),
                           RequireRoster("RandomCommandBehaviour::AskProvider").GetEnemyList()));
}

bool RandomCommandBehaviour::IsCommandUsable(const OwnedCharacter& character,
                                             const CommandRecord* command) const {
    if (command == nullptr)
        return false;
    const BattleUnit& owner = RequireOwner("RandomCommandBehaviour::IsCommandUsable");
    // The condition works both ways: it unlocks one command and bars those with 5 in column 11
    // together with 53 in column 12. One matching column alone bars nothing.
    const bool turned = BattleUtility::UnitHasConditionMatching(&owner, kTurnedCondition);
    if (command->GetId() == kTurnedOnlyCommand) {
        if (!turned)
            return false;
    } else if (turned && command->GetInt(kRandomCommandColumn12) == 53 &&
               command->GetInt(kRandomCommandColumn11) == 5) {
        return false;
    }
    // Passing the checks above is not enough; the general test for using the command now has the
    // last word.
    return CanUseCommandNow(&character, command);
}

// Finds the ability a command stands for: a random one for commands that open a list, a fixed one
// for the rest. Null comes back only when the fixed id has no record, and the callers then build
// nothing.
const MasterRecord* RandomCommandBehaviour::ChooseAbility(const OwnedCharacter& character,
                                                          const CommandRecord* command) const {
    const auto fixed = [command](std::int32_t abilityId) -> const MasterRecord* {
        const AbilityRecord* ability = AiRecords::Ability(abilityId);
        if (ability == nullptr)
            eng::Debug::LogWarning(fmt::format(
                "RandomCommandBehaviour: command {} uses ability {}, which no ability record has; the unit "
                "submits nothing for it",
                command == nullptr ? 0 : command->GetId(), abilityId));
        return ability;
    };
    if (command == nullptr)
        return fixed(kRandomCommandPlainAbility);
    const std::int32_t id = command->GetId();
    std::vector<const AbilityRecord*> pool;
    // Both commands query with the record of command 7, so 31 draws from the abilities 7 would
    // offer. Only classes 1 and 2 stay in the pool.
    if (id == kRandomCommandMagic || id == kRandomCommandDouble) {
        for (const auto& entry :
             DataQuery::Query(AiRecords::Command(kRandomCommandMagic), character.Pairs(), true))
            if (const AbilityRecord* ability = RandomCommandAbilityOf(entry)) {
                const std::int32_t abilityClass = ability->GetInt(kRandomCommandClassColumn);
                if ((abilityClass == 1 || abilityClass == 2) && ability->GetId() != kExcludedAbility)
                    pool.push_back(ability);
            }
    } else if (id == 12 || id == 15 || id == 17 || id == 22 || id == 23 || id == 26) {
        // These commands query with their own record, and neither the class filter nor the
        // excluded ability applies.
        for (const auto& entry : DataQuery::Query(command, character.Pairs(), true))
            if (const AbilityRecord* ability = RandomCommandAbilityOf(entry))
                pool.push_back(ability);
    } else {
        // An ability id of 0 means the command names none: 0 becomes ability 1, while 40 stays 40.
        return fixed(command->GetAbilityId() != 0 ? command->GetAbilityId() : kRandomCommandPlainAbility);
    }
    // A list command with nothing to offer falls back to the plain ability, which also keeps the
    // draw below off an empty pool.
    if (pool.empty())
        return fixed(kRandomCommandPlainAbility);
    return pool[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(pool.size())))];
}

std::shared_ptr<OwnedItem> RandomCommandBehaviour::ChooseItem(const CommandRecord& command) const {
    return PartyAutoBehaviour::ChooseItem(RequireOwner("RandomCommandBehaviour::ChooseItem"), command);
}

// Returns the targets with a code relative to the owner, which ToAbsoluteTargetType later turns
// into party or enemy terms. The targets can be empty, so callers check them before building an
// action.
RandomCommandBehaviour::TargetPick RandomCommandBehaviour::ChooseTargets(const MasterRecord* ability,
                                                                         const OwnedItem* item,
                                                                         std::int32_t nature,
                                                                         std::int32_t targetKind) const {
    BattleUnit& owner = RequireOwner("RandomCommandBehaviour::ChooseTargets");
    // With both conditions the shared target rules replace the whole choice below, and nature and
    // target kind are not used. An ability takes precedence if an item is passed too.
    if (BattleUtility::UnitHasConditions12And630(&owner) && (ability != nullptr || item != nullptr))
        return {ability != nullptr ? AiTargetRules::TargetsForCommandRecord(ability, &owner, {}, true, true)
                                   : AiTargetRules::TargetsForItemSource(*item, &owner, {}, true, true),
                0};
    UnitList own = OwnList();
    UnitList opposing = OpposingList();
    // Narrowing comes before any pick, so single, group and everyone picks all leave out units
    // unable to act for this nature.
    if (nature == kRandomCommandAbleNature) {
        own = PatternChoice::Able(own);
        opposing = PatternChoice::Able(opposing);
    }
    const bool offensive = IsOffensiveNature(nature);
    // For side 0, nature 1 draws one enemy and nature 4 draws one party unit.
    const auto single = [&]() -> TargetPick {
        return offensive ? TargetPick{PatternChoice::PickOne(opposing), kOneOpposing}
                         : TargetPick{PatternChoice::PickOne(own), kOneOwnSide};
    };
    const auto group = [&]() -> TargetPick {
        return offensive ? TargetPick{opposing, kAllOpposing} : TargetPick{own, kAllOwnSide};
    };
    switch (targetKind) {
        case 2:
        case 4:
        case 8:
        case 12:
            return group();
        case 5:
            return {{&owner}, kOwnerAlone};
        case 6:
        case 14:
            // An even toss on every call, so the test in Choose and the later build can differ in
            // size. Both outcomes are empty only when the chosen list is, so the test still holds
            // for the second pick.
            return RandomUtil::Chance(50, 100) ? group() : single();
        case 9:
            // Takes both sides whatever the nature, the owner's side first.
            return {PatternChoice::Joined(own, opposing), kEveryone};
        case 16:
            // The row is always filtered from the opposing units, even for a nature that otherwise
            // aims at the owner's side.
            return {AiTargetRules::FilterByFormationRow(&owner, {}, opposing), kFormationRow};
        default:
            return single();
    }
}

AiBehaviourBase::ActionPtr RandomCommandBehaviour::BuildAbilityAction(const CommandRecord* command,
                                                                      const MasterRecord* ability,
                                                                      std::int32_t kind,
                                                                      std::int32_t sequence) const {
    if (ability == nullptr)
        return nullptr;
    // The targets are drawn here, at build time, so two calls with the same ability can aim at
    // different units.
    const TargetPick pick = ChooseTargets(ability, nullptr, ability->GetInt(kRandomCommandNatureColumn),
                                          ability->GetInt(kRandomCommandTargetKindColumn));
    if (pick.targets.empty())
        return nullptr;
    BattleUnit* owner = &RequireOwner("RandomCommandBehaviour::BuildAbilityAction");
    const BattleAction::CommandList commands{ability};
    return std::make_shared<BattleAction>(owner, pick.targets, command, &commands, kind,
                                          ToAbsoluteTargetType(owner, pick.code), 0, 0, sequence, false);
}

AiBehaviourBase::ActionPtr RandomCommandBehaviour::BuildItemAction(const CommandRecord& command,
                                                                   const std::shared_ptr<OwnedItem>& item,
                                                                   std::int32_t kind,
                                                                   const TargetPick& pick) const {
    // Unlike abilities, an item comes with targets its caller has already drawn; an empty pick
    // gives no action.
    if (pick.targets.empty())
        return nullptr;
    BattleUnit* owner = &RequireOwner("RandomCommandBehaviour::BuildItemAction");
    const BattleAction::ItemList items{item};
    return BattleAction::InitFromItem(owner, pick.targets, &command, &items, kind,
                                      ToAbsoluteTargetType(owner, pick.code), 0, false);
}

AiBehaviourBase::ActionPtr RandomCommandBehaviour::AttackRandom(const UnitList& units,
                                                                std::int32_t kind) const {
    // Draws from the list as given, without dropping units unable to act; an empty list gives
    // null.
    const UnitList target = PatternChoice::PickOne(units);
    if (target.empty())
        return nullptr;
    return BattleUtility::CreateAttackAction(&RequireOwner("RandomCommandBehaviour::AttackRandom"),
                                             target.front(), kind);
}

AiBehaviourBase::ActionPtr RandomCommandBehaviour::AttackOwnSide(std::int32_t kind) const {
    BattleUnit& owner = RequireOwner("RandomCommandBehaviour::AttackOwnSide");
    BattleUnit* target = OwnSidePick(owner);
    return target == nullptr ? nullptr : BattleUtility::CreateAttackAction(&owner, target, kind);
}

// An action that passes the command check is returned unchanged. Otherwise its own actor, not this
// behaviour's owner, gets a new basic attack of kind 0 on its own side, and the old command and
// targets are dropped.
AiBehaviourBase::ActionPtr RandomCommandBehaviour::RewriteToOwnSide(const ActionPtr& action) {
    if (BattleUtility::CheckActionCommand(action.get()))
        return action;
    if (action->actor == nullptr)
        return nullptr;
    BattleUnit* target = OwnSidePick(*action->actor);
    return target == nullptr ? nullptr : BattleUtility::CreateAttackAction(action->actor, target, 0);
}

// Goes by the actor and the battle manager's roster, not by the side and roster bound here. Foes
// and party members use different draws, and the weighted one is never given an empty party.
BattleUnit* RandomCommandBehaviour::OwnSidePick(const BattleUnit& actor) {
    const BattleUnitRoster& roster = BattleManager::Instance().GetRoster();
    if (BattleUtility::IsNotPartyUnit(&actor))
        return BattleUtility::PickRandomMatching(roster.GetEnemyList());
    const UnitList party = roster.GetPartyList();
    return party.empty() ? nullptr : BattleUtility::PickWeighted(party);
}

BattleAction* RandomCommandBehaviour::GetWaitingAction() const {
    // The cast gives null both without a battle system and with one of another kind. Either way
    // nothing counts as waiting, and Init and Act go on to order a strike.
    const auto* timeSystem =
        dynamic_cast<const BattleTimeSystem*>(BattleManager::Instance().GetBattleSystem());
    return timeSystem == nullptr
               ? nullptr
               : timeSystem->FindWaitingAction(RequireOwner("RandomCommandBehaviour::GetWaitingAction"));
}

// A single opposing target is one enemy unit for a party owner and one party unit for a foe. A
// null owner is treated as a foe, and codes that name no side pass through unchanged.
std::int32_t RandomCommandBehaviour::ToAbsoluteTargetType(const BattleUnit* owner, std::int32_t code) {
    const bool party = owner != nullptr && owner->IsPartyUnit();
    switch (code) {
        case kOneOpposing:
            return party ? BattleAction::kOneEnemyUnit : BattleAction::kOnePartyUnit;
        case kAllOpposing:
            return party ? BattleAction::kWholeEnemySide : BattleAction::kWholeParty;
        case kOneOwnSide:
            return party ? BattleAction::kOnePartyUnit : BattleAction::kOneEnemyUnit;
        case kAllOwnSide:
            return party ? BattleAction::kWholeParty : BattleAction::kWholeEnemySide;
        default:
            return code;
    }
}

// The side value decides, not the owner: 0 gives the party and any other value the enemies.
// OpposingList is the exact reverse, so the two never return the same side.
AiBehaviourBase::UnitList RandomCommandBehaviour::OwnList() const {
    BattleUnitRoster& roster = RequireRoster("RandomCommandBehaviour::OwnList");
    return side_ == 0 ? roster.GetPartyList() : roster.GetEnemyList();
}

AiBehaviourBase::UnitList RandomCommandBehaviour::OpposingList() const {
    BattleUnitRoster& roster = RequireRoster("RandomCommandBehaviour::OpposingList");
    return side_ == 0 ? roster.GetEnemyList() : roster.GetPartyList();
}

}  // namespace game
