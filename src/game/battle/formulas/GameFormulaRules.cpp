/*
 * Gathers the inputs of one battle computation and holds the gates and corrections that the value
 * operations share. Init comes first: it stores the acting and target parameters, the command and
 * the item, then derives the party characters, centre flags, rows and target-count divisor from
 * the battle's current state. The value operations read those fields, test the gates, compute, and
 * pass value and kind by reference through the corrections, which may zero one and change the
 * other. Results are built in a single helper, so a miss and a hit have the same shape.
 */
#include "game/battle/formulas/GameFormulaRules.h"

#include <algorithm>

#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/CalcPreCheck.h"
#include "game/battle/formulas/CalcTables.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/rules/BasicActionResult.h"
#include "game/data/rules/RecordGroups.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

constexpr int kScopeColumn = 18;
constexpr int kElementColumn = 5;
constexpr int kElementGroupColumn = 6;

// The party character whose parameters these are; null for anything else.
const OwnedCharacter* CharacterOf(const CharacterParameter* holder) {
    // A dynamic_cast of a null pointer gives null, so a null holder needs no test of its own here.
    const auto* party = dynamic_cast<const PartyMemberStatus*>(holder);
    return party == nullptr ? nullptr : party->GetOwner();
}

// Matches by the identity of the parameter object, not by its contents. The null test on the
// holder keeps a unit without parameters from matching a search for nothing.
bool HoldsParameters(const BattleUnit* unit, const CharacterParameter* holder) {
    return unit != nullptr && holder != nullptr && unit->GetParameters() == holder;
}

}  // namespace

const std::vector<std::int32_t>& GameFormulaRules::MultiTargetScopes() {
    static const std::vector<std::int32_t> scopes{1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 16, 20, 21};
    return scopes;
}

std::vector<std::int32_t> GameFormulaRules::ListedEffectIds() {
    return RuleDataTables::GetIdSet(kListedEffectSet);
}

std::vector<std::int32_t> GameFormulaRules::ListedCommandIds() {
    return RuleDataTables::GetIdSet(kListedCommandSet);
}

void GameFormulaRules::Init(CharacterParameter* actor, CharacterParameter* target,
                            const MasterRecord* command, const OwnedItem* item) {
    // A null actor is replaced here, and actorCharacter_ below follows the replacement. With no
    // default actor and no target either, actor_ stays null, so the operations must still cope
    // with that.
    actor_ = actor != nullptr ? actor : defaultActor_ != nullptr ? defaultActor_ : target;
    target_ = target;
    command_ = command;
    item_ = item;
    actorCharacter_ = CharacterOf(actor_);
    targetCharacter_ = CharacterOf(target_);
    // The centre flags and rows are taken from the arguments, not from actor_. A default actor
    // standing in for a missing one therefore does not bring its own position into the formula.
    actorIsCentre_ = IsCentreUnit(actor);
    targetIsCentre_ = IsCentreUnit(target);
    actorRow_ = GetRowValue(actor);
    targetRow_ = GetRowValue(target);
    // The number of targets is read from the action queue now and kept, so Init has to run while
    // the action being computed is the current one.
    targetCountDivisor_ = GetTargetCountDivisor(command, item);
}

bool GameFormulaRules::IsCentreUnit(const CharacterParameter* holder) {
    if (holder == nullptr)
        return false;
    BattleManager& battle = BattleManager::Instance();
    if (dynamic_cast<const PartyMemberStatus*>(holder) != nullptr) {
        const std::vector<BattleUnit*>& party = battle.GetPartyUnits();
        // Integer division picks the unit: index 0 of one, 1 of two or three, 2 of four. The empty
        // test must come first, since index 0 of an empty party would be out of range.
        return !party.empty() && HoldsParameters(party[party.size() / 2], holder);
    }
    const std::vector<BattleUnit*>& enemies = battle.GetEnemyUnits();
    return !enemies.empty() && HoldsParameters(enemies.front(), holder);
}

std::int32_t GameFormulaRules::GetRowValue(const CharacterParameter* holder) {
    const OwnedCharacter* character = CharacterOf(holder);
    if (character == nullptr)
        return 1;
    const std::vector<BattleUnit*>& party = BattleManager::Instance().GetPartyUnits();
    // Being a party character is not enough: the parameters must belong to a unit now in battle,
    // or the row stays 1 whatever the saved formation says.
    if (std::none_of(party.begin(), party.end(),
                     [holder](const BattleUnit* unit) { return HoldsParameters(unit, holder); }))
        return 1;
    // The first saved entry with the character's id decides the row. Null entries are skipped, and
    // a character without an entry falls through to row 1.
    for (const auto& entry : UserDataManager::Instance().GetPartyEntries())
        if (entry != nullptr && entry->GetCharacterId() == character->GetId())
            return entry->GetPlacement();
    return 1;
}

BattleUnit* GameFormulaRules::FindUnit(const CharacterParameter* holder) {
    BattleManager& battle = BattleManager::Instance();
    for (const std::vector<BattleUnit*>* units :
         {&battle.GetRoster().PartyUnits(), &battle.GetRoster().EnemyUnits()})
        for (BattleUnit* unit : *units)
            if (HoldsParameters(unit, holder))
                return unit;
    return nullptr;
}

std::int32_t GameFormulaRules::GetTargetCountDivisor(const MasterRecord* command, const OwnedItem* item) {
    // The command's scope wins when both are given, and the item is then not asked. With neither,
    // the scope is 0, which is not in the list, so the divisor is 1.
    const std::int32_t scope = command != nullptr ? command->GetInt(kScopeColumn)
                               : item != nullptr  ? item->GetBattleScope()
                                                  : 0;
    const std::vector<std::int32_t>& scopes = MultiTargetScopes();
    if (std::find(scopes.begin(), scopes.end(), scope) == scopes.end())
        return 1;
    // The lower bound keeps an empty target list from becoming a divisor of 0. Scope 2 with three
    // targets gives 3, scope 2 with none gives 1, and scope 10 gives 1 for any number of targets.
    return std::max(BattleManager::Instance().GetActionQueue().GetCurrentTargetCount(), 1);
}

std::vector<std::int32_t> GameFormulaRules::ElementsOf(const MasterRecord* command) {
    if (command == nullptr)
        return {};
    // A non-zero group replaces the single element altogether. A command with group 0 and element
    // 0 still answers a list of one entry, 0, not an empty list.
    if (const std::int32_t group = command->GetInt(kElementGroupColumn); group != 0)
        return RecordGroups::GetMemberIds(group);
    return {command->GetInt(kElementColumn)};
}

void GameFormulaRules::ApplyNullification(std::int32_t& value, std::int32_t& kind) const {
    if (target_ == nullptr || kind == BasicActionResult::Miss ||
        !BattleUtility::HasCondition(target_->GetConditions(), kStone))
        return;
    value = 0;
    // A recovery keeps its kind and simply restores 0, while a hit of 250 becomes value 0 with
    // kind Nullified. A miss has already returned above with its value untouched.
    if (kind != BasicActionResult::Recovery)
        kind = BasicActionResult::Nullified;
}

void GameFormulaRules::ApplyWardEquipment(std::int32_t& value, std::int32_t& kind,
                                          const MasterRecord* linked) const {
    if (linked == nullptr || kind == BasicActionResult::Miss || targetCharacter_ == nullptr)
        return;
    // One matching column of the three is enough for the effect to count as warded.
    if (linked->GetInt(1) != kWardedElement && linked->GetInt(5) != kWardedElement &&
        linked->GetInt(9) != kWardedElement)
        return;
    if (command_ != nullptr && command_->GetId() == kWardPiercingCommand)
        return;
    // The loop runs over all slots without stopping early, and a second ward changes nothing
    // because the value is already 0 and the kind already settled.
    for (const auto& [slot, item] : targetCharacter_->Equipment()) {
        const Table11Record* armour = item == nullptr ? nullptr : item->GetKindThreeDetail();
        if (armour == nullptr || (armour->GetId() != kWardArmourA && armour->GetId() != kWardArmourB))
            continue;
        value = 0;
        if (kind != BasicActionResult::Recovery)
            kind = BasicActionResult::Nullified;
    }
}

bool GameFormulaRules::IsShieldedFromCommand() const {
    return BattleUtility::IsGuardedFrom(target_, command_);
}

bool GameFormulaRules::IsKnockedOut(const CharacterParameter* holder) {
    // A null holder counts as not knocked out, so a missing actor or target passes this gate and
    // has to be handled further on.
    return holder != nullptr && BattleUtility::HasCondition(holder->Conditions(), kKnockedOut);
}

bool GameFormulaRules::FailsLevelRule() const {
    // The rule binds commands alone, and an item used without one passes. A command outside the
    // level-multiple group passes too, before the target's level is looked at.
    return command_ != nullptr && CalcPreCheck::IsLevelMultipleAbility(command_) &&
           !CalcPreCheck::PassesLevelMultiple(command_, target_);
}

bool GameFormulaRules::IsBlocked() const {
    return command_ != nullptr && CalcPreCheck::IsWardedByTarget(command_, target_);
}

std::unique_ptr<BasicActionResult> GameFormulaRules::Miss() {
    return Result(0, BasicActionResult::Miss);
}

std::unique_ptr<BasicActionResult> GameFormulaRules::Result(std::int32_t value, std::int32_t kind,
                                                            std::int32_t subValue,
                                                            const std::vector<const MasterRecord*>* records) {
    auto result = std::make_unique<BasicActionResult>();
    result->Set(value, kind, subValue, records, false);
    return result;
}

std::unique_ptr<ActionResult> GameFormulaRules::MakeResult(std::int32_t kind) {
    return Result(0, kind);
}

}  // namespace game
