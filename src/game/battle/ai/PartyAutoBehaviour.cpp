/*
 * Plays a party member's turn automatically. Act clears the way by closing an open menu, and
 * Choose then draws a usable command, draws an ability or item for it, finds targets and submits
 * the result. A dead end on the way, such as no usable command, item or ability, mostly falls back
 * to a basic attack, while a failed build yields a null action that is dropped. The orders last
 * submitted, by a choice or by a counterattack, are kept in submitted_.
 */
#include "game/battle/ai/PartyAutoBehaviour.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/battle/ai/AiRecords.h"
#include "game/battle/ai/AiTargetRules.h"
#include "game/battle/ai/BehaviourSeams.h"
#include "game/battle/core/BattleManager.h"
#include "game/core/RandomUtil.h"
#include "game/data/hooks/CommandListHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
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

constexpr int kPartyAutoBehaviourKindColumn = 4;
constexpr int kNatureColumn = 7;
// Read from two kinds of record: on an ability it selects the case in ChooseTargets, on a
// condition it decides the test in Held.
constexpr int kTargetKindColumn = 18;
constexpr std::int32_t kAbleNature = 3;

// Gives null for a null unit, for a unit outside the party and for a party unit without a
// character, so callers need a single test.
OwnedCharacter* CharacterOf(const BattleUnit* unit) {
    return unit != nullptr && unit->IsPartyUnit() ? unit->GetCharacter() : nullptr;
}

// Drops null entries along with units that cannot act and keeps the order of the rest.
AiBehaviourBase::UnitList Able(const AiBehaviourBase::UnitList& units) {
    AiBehaviourBase::UnitList able;
    for (BattleUnit* unit : units)
        if (unit != nullptr && !BattleUtility::IsUnableToAct(unit->GetParameters(), nullptr))
            able.push_back(unit);
    return able;
}

AiBehaviourBase::UnitList PartyAutoBehaviourOneOf(const AiBehaviourBase::UnitList& units) {
    if (units.empty())
        return {};
    // The random number is used as an index from 0 to size - 1, so the empty list has to be turned
    // away first. With three units the index is 0, 1 or 2.
    return {units[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(units.size())))]};
}

// One matching condition is enough. A null unit or one without a status counts as not held, so it
// keeps AreAllEnemiesHeld false and lets the turn go on.
bool Held(const BattleUnit* unit) {
    BattleUnitStatus* status = unit == nullptr ? nullptr : unit->GetParameters();
    if (status == nullptr)
        return false;
    const auto& conditions = status->GetConditions();
    return std::any_of(conditions.begin(), conditions.end(), [](const ConditionRecord* record) {
        return record != nullptr &&
               (record->GetInt(kTargetKindColumn) == 1 || record->GetInt(kTargetKindColumn) == 3);
    });
}

// Keeps at most the first N ids of the set and returns a shorter set unchanged: with N = 3, five
// ids become the first three, and two stay two.
template <std::size_t N>
std::vector<std::int32_t> FirstOfSet(std::int32_t set) {
    std::vector<std::int32_t> ids = RuleDataTables::GetIdSet(set);
    if (ids.size() > N)
        ids.resize(N);
    return ids;
}

// Folds a null entry and a first record of another type into one null result, which the filter in
// ChooseAbility then skips.
const AbilityRecord* AbilityOf(const std::shared_ptr<IdPairRecord>& entry) {
    return entry == nullptr ? nullptr : dynamic_cast<const AbilityRecord*>(entry->GetFirst());
}

}  // namespace

PartyAutoBehaviour::PartyAutoBehaviour() = default;

void PartyAutoBehaviour::Act() {
    if (!BehaviourSeams::MenuHostExists())
        return;
    // The menu is closed before the foes are looked at, so it goes away even on a turn that ends
    // without an order.
    if (BehaviourSeams::MenuCurrentView() != nullptr)
        BehaviourSeams::CloseMenu();
    if (AreAllEnemiesHeld())
        return;
    Choose();
}

void PartyAutoBehaviour::OnHitA(const UnitList& targets, BattleUnit* /*attacker*/,
                                const MasterRecord* /*command*/, const MasterRecord* /*item*/) {
    // An empty target list is passed on as a null target, and a null result means that no
    // counterattack is made; submitted_ then keeps its earlier content.
    ActionPtr counter =
        AiTargetRules::TryCounterAttack(GetOwner(), targets.empty() ? nullptr : targets.front());
    if (counter == nullptr)
        return;
    SubmitAction(counter);
    submitted_ = {counter};
}

void PartyAutoBehaviour::Choose() {
    constexpr const char* kOperation = "PartyAutoBehaviour::Choose";
    BattleUnit& owner = RequireOwner(kOperation);
    OwnedCharacter& character = RequireCharacter(owner, kOperation);
    // Commands are tested for use at this moment, so the candidates can differ from one turn to
    // the next.
    const std::vector<const CommandRecord*> candidates = TableCandidates(
        CommandsOf(character), FirstOfSet<kCommandTableSize>(kCommandTableSet),
        [this, &character](const CommandRecord* command) { return CanUseCommandNow(&character, command); });
    std::vector<ActionPtr> actions;
    // With nothing usable the unit still gets a basic attack; otherwise the draw below would ask
    // for an index into an empty list.
    if (candidates.empty()) {
        actions.push_back(AttackRandomEnemy(0));
    } else {
        const CommandRecord& drawn =
            *candidates[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(candidates.size())))];
        if (drawn.GetId() == kItemCommand) {
            const std::shared_ptr<OwnedItem> item = ChooseItem(owner, drawn);
            actions.push_back(item != nullptr ? BuildItemAction(drawn, item, 0) : AttackRandomEnemy(0));
        } else {
            // Sequence numbers 1 and 2 mark the first and second ability of a double command. The
            // two are drawn independently and may be the same; both are built before either is
            // submitted, so the second is judged without the first having been ordered.
            actions.push_back(BuildAbilityAction(drawn, ChooseAbility(owner, drawn), 0, 1));
            if (drawn.GetId() == kDoubleCommand)
                actions.push_back(BuildAbilityAction(drawn, ChooseAbility(owner, drawn), 0, 2));
        }
    }
    // Builders answer null when they find no ability or target. Clearing these first keeps them
    // out of both SubmitAction and submitted_; if just one half of a double command fails, the
    // other is still submitted.
    std::erase(actions, nullptr);
    for (const ActionPtr& action : actions)
        SubmitAction(action);
    // Moved only after the loop, since the move gives up the contents of actions.
    submitted_ = std::move(actions);
}

std::vector<const CommandRecord*> PartyAutoBehaviour::TableCandidates(
    const std::vector<const CommandRecord*>& commands, const std::vector<std::int32_t>& table,
    const std::function<bool(const CommandRecord*)>& usable) {
    std::vector<const CommandRecord*> candidates;
    for (const CommandRecord* command : commands) {
        if (command == nullptr)
            continue;
        // The inner loop does not stop at a match, so an id listed twice in the table enters its
        // command twice and doubles its chance in the draw. The usable test runs only after the
        // ids agree.
        for (const std::int32_t id : table)
            if (id == command->GetId() && usable(command))
                candidates.push_back(command);
    }
    return candidates;
}

// Turns the null of CharacterOf into an exception, so callers can work with a reference. The
// operation name is there only for the message.
OwnedCharacter& PartyAutoBehaviour::RequireCharacter(const BattleUnit& unit, const char* operation) {
    if (OwnedCharacter* character = CharacterOf(&unit))
        return *character;
    throw eng::InvalidCastException(
        fmt::format("{}: the unit in slot {} is not a party member's unit with its character", operation,
                    unit.GetSlotIndex()));
}

std::vector<const CommandRecord*> PartyAutoBehaviour::CommandsOf(const OwnedCharacter& character) {
    std::vector<const CommandRecord*> commands;
    for (const MasterRecord* record : character.LinkedRecords())
        if (const auto* command = dynamic_cast<const CommandRecord*>(record))
            commands.push_back(command);
    return commands;
}

const MasterRecord* PartyAutoBehaviour::ChooseAbility(const BattleUnit& unit,
                                                      const CommandRecord& command) const {
    const std::int32_t id = command.GetId();
    // Looks up one set ability. A missing record is logged and returned as null, which
    // BuildAbilityAction turns into no action.
    const auto fixed = [&command](std::int32_t abilityId) -> const MasterRecord* {
        const AbilityRecord* ability = AiRecords::Ability(abilityId);
        if (ability == nullptr)
            eng::Debug::LogWarning(
                fmt::format("PartyAutoBehaviour: command {} uses ability {}, which no ability "
                            "record has; the unit submits nothing",
                            command.GetId(), abilityId));
        return ability;
    };
    // These two commands return before the character is required and before any pool is built, so
    // neither cost nor exclusion is tested for them.
    if (id == kPlainAttackCommand)
        return fixed(kPlainAttackAbility);
    if (id == kFixedAbilityCommand)
        return fixed(command.GetAbilityId());

    OwnedCharacter& character = RequireCharacter(unit, "PartyAutoBehaviour::ChooseAbility");
    BattleUnitStatus* status = unit.GetParameters();
    const std::vector<std::int32_t> excluded = FirstOfSet<kExcludedAbilityCount>(kExcludedAbilitySet);
    const auto isExcluded = [&excluded](const AbilityRecord& ability) {
        return std::find(excluded.begin(), excluded.end(), ability.GetId()) != excluded.end();
    };
    const auto affordable = [status](const AbilityRecord& ability) {
        // A cost equal to the remaining MP is accepted: 10 MP pay for a cost of 10, but not for
        // 11. Without a status nothing is affordable.
        return status != nullptr && ability.GetCost() <= status->GetCurrentMp();
    };
    const auto executable = [status, &command](const AbilityRecord& ability) {
        return status != nullptr && BattleUtility::CanExecuteCommand(
                                        *status, &ability, &command,
                                        BattleManager::Instance().GetActionQueue().GetCurrentAction());
    };
    EntryList pool;
    // Appends the entries that hold an ability and pass the given test; the test can take a
    // reference because null abilities are filtered out first.
    const auto keep = [&pool](const EntryList& entries, const auto& accepts) {
        for (const auto& entry : entries)
            if (const AbilityRecord* ability = AbilityOf(entry); ability != nullptr && accepts(*ability))
                pool.push_back(entry);
    };
    if (id == kMagicCommand || id == kDoubleCommand) {
        // The double command also queries with the magic command's record, so both share one list
        // of abilities. The executable test still receives the command actually drawn.
        keep(DataQuery::Query(AiRecords::Command(kMagicCommand), character.Pairs(), true),
             [&](const AbilityRecord& ability) {
                 const std::int32_t kind = ability.GetInt(kPartyAutoBehaviourKindColumn);
                 return (kind == 1 || kind == 2) && affordable(ability) && !isExcluded(ability) &&
                        executable(ability);
             });
    } else if (id == 12 || id == 22 || id == 23) {
        // Takes the queried list whole. Its entries have passed CanExecuteCommand there, but
        // neither the exclusion list nor the cost comparison is applied here.
        pool = QueryCommandAbilities(unit, command);
    } else if (id == 15) {
        // Compares no MP cost, unlike the branch for command 17 below.
        keep(QueryCommandAbilities(unit, command), [&](const AbilityRecord& ability) {
            return ability.GetInt(kPartyAutoBehaviourKindColumn) == 602 && !isExcluded(ability) &&
                   executable(ability);
        });
    } else if (id == 17) {
        keep(QueryCommandAbilities(unit, command), [&](const AbilityRecord& ability) {
            return ability.GetInt(kPartyAutoBehaviourKindColumn) == 504 && affordable(ability) &&
                   !isExcluded(ability) && executable(ability);
        });
    } else {
        // A command with an ability id of 0 names no ability, so the plain attack's stands in; any
        // other id is used as it is.
        return fixed(command.GetAbilityId() != 0 ? command.GetAbilityId() : kPlainAttackAbility);
    }
    // Reached when the filters leave nothing, for example when the unit's MP pay for no ability;
    // the turn then becomes a plain attack.
    if (pool.empty())
        return fixed(kPlainAttackAbility);
    return pool[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(pool.size())))]->GetFirst();
}

std::shared_ptr<OwnedItem> PartyAutoBehaviour::ChooseItem(const BattleUnit& /*unit*/,
                                                          const CommandRecord& command) {
    constexpr std::int32_t kUsableKind = 1;
    if (command.GetId() != kItemCommand)
        return nullptr;
    std::vector<std::shared_ptr<OwnedItem>> usable;
    // Items come from the battle's shared table and not from the unit. Each passing entry counts
    // once in the draw below.
    for (const auto& item : BattleManager::Instance().GetCounterTable().Items())
        if (item != nullptr && item->GetKind() == kUsableKind && item->IsKind1Column17Set())
            usable.push_back(item);
    if (usable.empty())
        return nullptr;
    return usable[static_cast<std::size_t>(RandomUtil::Range(static_cast<int>(usable.size())))];
}

PartyAutoBehaviour::EntryList PartyAutoBehaviour::QueryCommandAbilities(const BattleUnit& unit,
                                                                        const CommandRecord& command) const {
    OwnedCharacter& character = RequireCharacter(unit, "PartyAutoBehaviour::QueryCommandAbilities");
    EntryList entries = DataQuery::Query(&command, character.Pairs(), true);
    const auto* hook = ServiceHub::Instance().Hook<CommandListHook>();
    // The swap happens before the filter below, so the hook's entries go through the same
    // execution test as the member's own.
    if (hook != nullptr && hook->TestId(character.GetCharacterId())) {
        // The variant's list of the party's learned entries stands in for the member's own.
        entries = hook->GetCommands(&command);
    }
    BattleUnitStatus* status = unit.GetParameters();
    const BattleAction* current = BattleManager::Instance().GetActionQueue().GetCurrentAction();
    std::erase_if(entries, [status, &command, current](const std::shared_ptr<IdPairRecord>& entry) {
        const MasterRecord* ability = entry == nullptr ? nullptr : entry->GetFirst();
        // Without a status every entry is removed, and the caller sees an empty list.
        return status == nullptr || !BattleUtility::CanExecuteCommand(*status, ability, &command, current);
    });
    return entries;
}

AiBehaviourBase::UnitList PartyAutoBehaviour::ChooseTargets(std::int32_t nature,
                                                            std::int32_t targetKind) const {
    BattleUnitRoster& roster = RequireRoster("PartyAutoBehaviour::ChooseTargets");
    BattleUnit& owner = RequireOwner("PartyAutoBehaviour::ChooseTargets");
    UnitList party = roster.GetPartyList();
    UnitList enemies = roster.GetEnemyList();
    // Only this nature leaves out units that cannot act. For the others the roster lists are used
    // whole, so such units can be targeted.
    if (nature == kAbleNature) {
        party = Able(party);
        enemies = Able(enemies);
    }
    // Consulted by target kinds 6 and 8 and by the default. Nature 1 with kind 8 gives the whole
    // party, nature 0 with kind 8 all enemies; kinds 1 to 4 name their list outright and ignore
    // it.
    const UnitList& side = nature == kAbleNature ? enemies : (nature == 1 || nature == 2 ? party : enemies);
    switch (targetKind) {
        case 1:
            return PartyAutoBehaviourOneOf(party);
        case 2:
            return party;
        case 3:
            return PartyAutoBehaviourOneOf(enemies);
        case 4:
            return enemies;
        case 5:
            return {&owner};
        case 6:
            // An even chance between the whole side and one random unit of it; kind 14 does the
            // same but stays with the enemies whatever the nature.
            return RandomUtil::Chance(50, 100) ? side : PartyAutoBehaviourOneOf(side);
        case 8:
            return side;
        case 9: {
            UnitList both = party;
            both.insert(both.end(), enemies.begin(), enemies.end());
            return both;
        }
        case 12: {
            UnitList others;
            // Leaves the owner out by character id, so the result is empty when the owner is alone
            // in the list.
            for (BattleUnit* unit : party)
                if (IsOtherThanOwner(unit))
                    others.push_back(unit);
            return others;
        }
        case 14:
            return RandomUtil::Chance(50, 100) ? enemies : PartyAutoBehaviourOneOf(enemies);
        case 16:
            // Receives the enemy list after the narrowing above, so for nature 3 the row filter
            // sees only units able to act.
            return AiTargetRules::FilterByFormationRow(&owner, {}, enemies);
        default:
            return PartyAutoBehaviourOneOf(side);
    }
}

AiBehaviourBase::ActionPtr PartyAutoBehaviour::BuildAbilityAction(const CommandRecord& command,
                                                                  const MasterRecord* ability,
                                                                  std::int32_t kind,
                                                                  std::int32_t sequence) const {
    // Null comes from a failed lookup in ChooseAbility. This case and an empty target list both
    // return null, which Choose removes before submitting.
    if (ability == nullptr)
        return nullptr;
    const UnitList targets =
        ChooseTargets(ability->GetInt(kNatureColumn), ability->GetInt(kTargetKindColumn));
    if (targets.empty())
        return nullptr;
    BattleAction::CommandList commands{ability};
    return std::make_shared<BattleAction>(&RequireOwner("PartyAutoBehaviour::BuildAbilityAction"), targets,
                                          &command, &commands, kind, 0, 0, 0, sequence, false);
}

AiBehaviourBase::ActionPtr PartyAutoBehaviour::BuildItemAction(const CommandRecord& command,
                                                               const std::shared_ptr<OwnedItem>& item,
                                                               std::int32_t kind) const {
    // The item must not be null: it is dereferenced at once, and Choose calls this only with an
    // item found. Its side value plays the part of an ability's nature and its battle scope that
    // of the target kind.
    const UnitList targets = ChooseTargets(item->GetSideValue(), item->GetBattleScope());
    if (targets.empty())
        return nullptr;
    const BattleAction::ItemList items{item};
    return BattleAction::InitFromItem(&RequireOwner("PartyAutoBehaviour::BuildItemAction"), targets, &command,
                                      &items, kind, 0, 0, false);
}

AiBehaviourBase::ActionPtr PartyAutoBehaviour::AttackRandomEnemy(std::int32_t kind) const {
    BattleUnit* foe = BattleUtility::PickRandomMatching(
        RequireRoster("PartyAutoBehaviour::AttackRandomEnemy").GetEnemyList());
    // No foe to strike gives no action, so even the fallback attack can leave the turn without an
    // order.
    if (foe == nullptr)
        return nullptr;
    return BattleUtility::CreateAttackAction(&RequireOwner("PartyAutoBehaviour::AttackRandomEnemy"), foe,
                                             kind);
}

bool PartyAutoBehaviour::AreAllEnemiesHeld() const {
    const UnitList& foes = BattleManager::Instance().GetEnemyUnits();
    // True for an empty list as well, so Act makes no choice when there are no enemy units.
    return std::all_of(foes.begin(), foes.end(), Held);
}

bool PartyAutoBehaviour::IsOtherThanOwner(const BattleUnit* unit) const {
    const OwnedCharacter* character = CharacterOf(unit);
    const OwnedCharacter* own = CharacterOf(GetOwner());
    // With a character missing the pointers are compared instead: both null means not another
    // unit, one null means another. When both exist their ids decide, so two objects with the same
    // id count as the same member.
    if (character == nullptr || own == nullptr)
        return character != own;
    return character->GetId() != own->GetId();
}

}  // namespace game
