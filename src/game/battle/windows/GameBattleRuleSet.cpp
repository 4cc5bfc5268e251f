/*
 * Supplies the battle's rules: the time system, whether a cost can be paid, how one action grows
 * into a chain of strikes, which result applies and which records are swapped. For chains, the
 * Apply methods set the action's repeat count, then ExpandRepeats, or ExpandStrikes from its own
 * flags, marks the action as the first strike and queues the rest through QueueStrikes. The marks
 * put on each strike are read again later to tell where the chain ends.
 */
#include "game/battle/windows/GameBattleRuleSet.h"

#include <algorithm>
#include <string>
#include <typeindex>
#include <typeinfo>

#include "game/battle/core/BattleActionQueue.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/core/BattleSystemBase.h"
#include "game/battle/core/BattleWindowCallbacks.h"
#include "game/battle/time/BattleTimeSystemB.h"
#include "game/battle/time/TurnOrderSystem.h"
#include "game/battle/windows/ResultCandidate.h"
#include "game/core/log/Log.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/MasterTable.h"
#include "game/data/master/RecordDictionary.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/RecordValueSelector.h"
#include "game/data/rules/ActionResult.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ChargeKind.h"
#include "game/state/owned/ConditionRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {

// The configuration's rule variant flag of each time system.
constexpr std::int32_t kGaugeTimeFlag = 0;
constexpr std::int32_t kTurnOrderFlag = 1;
constexpr int kCurrencyColumn = 2;
constexpr int kSubstituteColumn = 1;
constexpr std::int32_t kSubstitutedValue = 659;
constexpr std::int32_t kSubstituteId = 5;
constexpr int kKindColumn = 4;
constexpr std::int32_t kDualWieldItem = 112;
constexpr std::int32_t kAccessorySlots[] = {5, 6};
constexpr std::int32_t kCopiedResultAbility = 158;
constexpr std::int32_t kFullRecoveryAbility = 138;
constexpr std::int32_t kChosenEntryFlag = 1;
constexpr std::int32_t kRecoveryKind = 4;
constexpr std::int32_t kFullRecoveryValue = 9999;
constexpr std::int32_t kFallbackRecordId = 1;

// Only the two accessory slots count, so the same item held in another slot does not match. A unit
// outside the party, or one without a character, never holds one.
bool HoldsAccessory(const BattleUnit& unit, std::int32_t itemId) {
    const OwnedCharacter* character = unit.IsPartyUnit() ? unit.GetCharacter() : nullptr;
    if (character == nullptr)
        return false;
    const auto& equipment = character->Equipment();
    return std::any_of(std::begin(kAccessorySlots), std::end(kAccessorySlots), [&](std::int32_t slot) {
        // An empty slot may be absent from the map or hold a null item, so both are tested before
        // the id is read.
        const auto it = equipment.find(slot);
        return it != equipment.end() && it->second != nullptr && it->second->GetId() == itemId;
    });
}

// Hands are numbered 1 and 2; any value other than 1 gives hand 1.
std::int32_t OtherHand(std::int32_t hand) {
    return hand == 1 ? 2 : 1;
}

// An action without a command gives 0, an id that no caller here compares against, so such an
// action matches none of the special abilities.
std::int32_t FirstAbilityId(const BattleAction& action) {
    const MasterRecord* first = action.GetFirstCommand();
    return first != nullptr ? first->GetId() : 0;
}

// One extra strike of a chain, queued after the action it extends: the same actor and targets, the one
// ability, kind 1 and a target type derived from them.
void QueueExtraStrike(const BattleAction& action, const MasterRecord* command, const MasterRecord* ability,
                      std::int32_t hand, std::int32_t strikeKind, std::int32_t chainMark,
                      std::int32_t sourceValue, bool secondFlag) {
    const BattleAction::CommandList abilities{ability};
    auto extra = std::make_shared<BattleAction>(action.actor, action.targets, command, &abilities, 1, 0, hand,
                                                0, 1, secondFlag);
    // The marks are written before the action goes to the queue, because the pointer is empty once
    // it has been moved.
    extra->modeValue = strikeKind;
    extra->followUpMode = chainMark;
    extra->commandSource = sourceValue;
    BattleManager::Instance().GetActionQueue().Enqueue(std::move(extra));
}

// The strikes i = 0 .. count - 1 after the action: dual and quad alternate hands (the other hand first),
// quad alone keeps the striking hand; the final one is the chain's final strike. Dual alone gives off-hand
// strikes that each end the chain.
void QueueStrikes(const BattleAction& action, const MasterRecord* command, const MasterRecord* ability,
                  std::int32_t count, std::int32_t hand, bool dual, bool quad, std::int32_t sourceValue,
                  bool secondFlag) {
    const std::int32_t other = OtherHand(hand);
    // A count of 0 or less queues nothing, which is what a repeat count of 1 comes to in
    // ExpandRepeats.
    for (std::int32_t i = 0; i < count; ++i) {
        const bool final = i == count - 1;
        if (dual && !quad) {
            QueueExtraStrike(action, command, ability, other, GameBattleRuleSet::kStrikeOffHand,
                             GameBattleRuleSet::kChainFinal, sourceValue, secondFlag);
            continue;
        }
        // With both flags, striking hand 1 and count 7, the hands run 2, 1, 2, 1, 2, 1, 2.
        // Together with the action's own strike in hand 1 that is eight strikes in strict
        // alternation, and the one at i = 6 carries the final marks.
        const std::int32_t strikeHand = dual && i % 2 == 0 ? other : hand;
        QueueExtraStrike(action, command, ability, strikeHand,
                         final ? GameBattleRuleSet::kStrikeFinal : GameBattleRuleSet::kStrikeMiddle,
                         final ? GameBattleRuleSet::kChainFinal : GameBattleRuleSet::kChainMiddle,
                         sourceValue, secondFlag);
    }
}

// The strike kind is tested, not the chain mark. An off-hand strike counts as an end because a
// chain that is only dual has no final strike of the other kind.
bool EndsChain(const BattleAction& action) {
    return action.modeValue == GameBattleRuleSet::kStrikeOffHand ||
           action.modeValue == GameBattleRuleSet::kStrikeFinal;
}

}  // namespace

std::unique_ptr<GameBattleRuleSet> GameBattleRuleSet::Create() {
    return std::make_unique<GameBattleRuleSet>();
}

std::shared_ptr<BattleSystemBase> GameBattleRuleSet::CreateTimeSystem() const {
    const std::int32_t flag = ConfigManager::GetRuleVariantFlag();
    std::shared_ptr<BattleSystemBase> system;
    const char* name = "none";
    // A flag other than these two leaves the pointer null and is logged as "none", so the caller
    // has to expect a battle without a time system from here.
    if (flag == kGaugeTimeFlag) {
        system = std::make_shared<BattleTimeSystemB>();
        name = "the gauges at a 0.75 clock";
    } else if (flag == kTurnOrderFlag) {
        system = std::make_shared<TurnOrderSystem>();
        name = "turn order";
    }
    Log::Instance().Write(
        LogLevel::General,
        std::string("GameBattleRuleSet: the battle runs with the game's rule set (time system: ") + name +
            ")");
    return system;
}

bool GameBattleRuleSet::CanPayCost(const BattleUnit& unit, const MasterRecord& ability) const {
    const std::int32_t currency = ability.GetInt(kCurrencyColumn);
    const std::int32_t cost = RecordValueSelector::GetValue(&ability);
    const BattleUnitStatus* parameters = unit.GetParameters();
    // Units outside the party are checked only for currency 0, and only when their status is not a
    // party member's. In all other cases, including missing parameters, the cost counts as
    // payable.
    if (!unit.IsPartyUnit()) {
        if (currency == 0 && parameters != nullptr &&
            dynamic_cast<const PartyMemberStatus*>(parameters) == nullptr)
            return parameters->GetCurrentMp() >= cost;
        return true;
    }
    const auto* member = dynamic_cast<const PartyMemberStatus*>(parameters);
    if (member == nullptr)
        return true;
    // Only this branch adjusts the cost for the character; charges below and units outside the
    // party are compared with the record's plain cost. Holding exactly the cost is enough: 12
    // points pay for 12.
    if (currency == 0)
        return member->GetCurrentMp() >= VariantImplSelector::AdjustAbilityCost(unit.GetCharacter(), cost);
    // Any other currency number is used directly as the key of the member's charge counts.
    const auto count = member->CurrentCharges().find(static_cast<ChargeKind>(currency));
    if (count == member->CurrentCharges().end()) {
        // An ability may name a currency the member keeps no count of: there is nothing to pay it from.
        Log::Instance().WriteWarning(
            LogLevel::General, "GameBattleRuleSet::CanPayCost: the member holds no count of currency " +
                                   std::to_string(currency) + " (ability " + std::to_string(ability.GetId()) +
                                   "); the cost cannot be paid");
        return false;
    }
    return count->second >= cost;
}

std::int32_t GameBattleRuleSet::GetHandItemId(const BattleUnit& unit, bool firstHand) const {
    const OwnedCharacter* character = unit.IsPartyUnit() ? unit.GetCharacter() : nullptr;
    // Item id 0 stands for no weapon to report, as for a unit outside the party or one without a
    // character.
    return character != nullptr ? GetWeaponId(*character, firstHand) : 0;
}

bool GameBattleRuleSet::CanDualWield(const BattleUnit& unit) const {
    // Both are required: the accessory alone, or two weapons without the accessory, does not
    // qualify.
    return HoldsAccessory(unit, kDualWieldItem) && BattleUtility::IsDualWielding(&unit);
}

bool GameBattleRuleSet::HasItem114(const BattleUnit& unit) const {
    return HoldsAccessory(unit, 114);
}

bool GameBattleRuleSet::HasItem120(const BattleUnit& unit) const {
    return HoldsAccessory(unit, 120);
}

void GameBattleRuleSet::AddCondition74ToEnemies() const {
    BattleWindowCallbacks::MarkAbleEnemies();
}

void GameBattleRuleSet::RemoveCondition74FromEnemies() const {
    BattleWindowCallbacks::UnmarkAbleEnemies();
}

bool GameBattleRuleSet::ApplyDoubleRepeat(BattleAction& action) const {
    if (action.actor == nullptr || !DoublesRepeats(*action.actor))
        return false;
    // This sets the count while ApplyQuadRepeat multiplies it, so the double rule has to be
    // applied first. From 1, double then quad gives 2 and then 8; in the reverse order the 4 would
    // be overwritten with 2.
    action.repeatCount = 2;
    return true;
}

bool GameBattleRuleSet::ApplyQuadRepeat(BattleAction& action) const {
    if (action.actor == nullptr || !QuadruplesRepeats(*action.actor))
        return false;
    action.repeatCount *= 4;
    return true;
}

void GameBattleRuleSet::ExpandStrikes(BattleAction& action, const MasterRecord* command,
                                      const MasterRecord* ability, bool handFlag, bool dual, bool quad,
                                      std::int32_t sourceValue, bool finish) const {
    // Without an ability both records are replaced, even if a command was given, so that the
    // queued strikes carry a matching pair.
    if (ability == nullptr) {
        ability = RecordLookup::Find<AbilityRecord>(kFallbackRecordId);
        command = RecordLookup::Find<CommandRecord>(kFallbackRecordId);
    }
    if (dual || quad)
        action.followUpMode = kChainFirst;
    // Only an action of kind 0 is expanded. The strikes it queues are of kind 1, so they add no
    // further strikes when they come through here themselves.
    if (action.kind == 0 && (dual || quad)) {
        const std::int32_t hand = BattleUtility::ChooseStrikeHand(action.actor, handFlag);
        // The action is itself the first strike, so the counts are one less than the chain's
        // length: 8 strikes for both flags, 4 for quad and 2 for dual.
        const std::int32_t count = dual && quad ? 7 : quad ? 3 : 1;
        QueueStrikes(action, command, ability, count, hand, dual, quad, sourceValue, false);
    }
    if (!finish)
        return;
    // The start of a chain puts the condition on the enemies, and the strike that ends the chain
    // takes it off again. Strikes in the middle change nothing, so the condition lasts for the
    // whole chain.
    if (action.kind != 0 || (!dual && !quad)) {
        if (EndsChain(action))
            RemoveCondition74FromEnemies();
    } else {
        AddCondition74ToEnemies();
    }
}

void GameBattleRuleSet::ExpandRepeats(BattleAction& action, const MasterRecord* ability,
                                      const MasterRecord* command, bool dual, bool quad) const {
    // With either record missing the action falls back to a single strike and gets no chain mark.
    if (ability == nullptr || command == nullptr) {
        action.repeatCount = 1;
        return;
    }
    action.followUpMode = kChainFirst;
    const std::int32_t hand = BattleUtility::ChooseStrikeHand(action.actor, action.attackHand == 2);
    // One strike is subtracted for the action itself: a repeat count of 8 queues 7 more. The
    // action's own repeat count is left unchanged.
    QueueStrikes(action, command, ability, action.repeatCount - 1, hand, dual, quad, action.commandSource,
                 action.isSubAction);
}

void GameBattleRuleSet::EndChainIfBlocked(const BattleAction& action) const {
    const BattleUnit* actor = action.actor;
    const BattleUnitStatus* parameters = actor != nullptr ? actor->GetParameters() : nullptr;
    if (parameters == nullptr)
        return;
    const auto& waiting = BattleManager::Instance().GetActionQueue().GetNormalQueue();
    // Only the actor tests: the repeat count of a waiting action changes when it is expanded.
    const auto anyWaiting = [&waiting](auto test) {
        return std::any_of(waiting.begin(), waiting.end(),
                           [&test](const std::shared_ptr<BattleAction>& queued) {
                               return queued != nullptr && queued->actor != nullptr && test(*queued->actor);
                           });
    };
    // There are two separate cases: a disabled actor while a unit that doubles its repeats is
    // waiting, and an actor with the quad chain condition while a unit that quadruples them is
    // waiting. The waiting action may belong to any unit, not just this actor. The chain marks are
    // compared by size, so renumbering those constants would change which strikes qualify.
    const bool blocked = (ConditionRules::IsDisabled(*parameters) && action.followUpMode < kChainMiddle &&
                          anyWaiting([this](const BattleUnit& unit) { return DoublesRepeats(unit); })) ||
                         (BattleUtility::HasCondition(parameters->Conditions(), kQuadChainCondition) &&
                          action.followUpMode <= kChainFirst &&
                          anyWaiting([this](const BattleUnit& unit) { return QuadruplesRepeats(unit); }));
    if (blocked)
        BattleRules::Current().OnUnadjustedAction();
}

ResultCandidate* GameBattleRuleSet::SelectResult(const BattleAction& action,
                                                 std::vector<ResultCandidate>& results) const {
    // The pointer returned below points into the caller's vector, so it holds only while that
    // vector is neither resized nor destroyed.
    if (results.empty())
        return nullptr;
    const std::int32_t ability = FirstAbilityId(action);
    // For other abilities the first candidate is taken as it is; only these two look for a flagged
    // one and rewrite its entries.
    if (ability != kCopiedResultAbility && ability != kFullRecoveryAbility)
        return &results.front();
    const auto flagged = std::find_if(results.begin(), results.end(), [](const ResultCandidate& result) {
        return result.entryFlag == kChosenEntryFlag;
    });
    if (ability == kFullRecoveryAbility) {
        // With no flagged candidate this ability gives null, whereas the copying one below falls
        // back to the first candidate. Callers therefore have to handle null even when the list is
        // not empty.
        if (flagged == results.end())
            return nullptr;
        for (BattleUnit* target : action.targets) {
            const auto entry = flagged->entries.find(target);
            // The actor's own entry is left as it was, even if the actor is among the targets.
            if (target != action.actor && entry != flagged->entries.end() && entry->second != nullptr)
                entry->second->Set(kFullRecoveryValue, kRecoveryKind, 0, nullptr, false);
        }
        return &*flagged;
    }
    if (flagged == results.end())
        return &results.front();
    ResultCandidate& chosen = *flagged;
    for (BattleUnit* target : action.targets) {
        const auto entry = chosen.entries.find(target);
        if (entry == chosen.entries.end() || entry->second == nullptr)
            continue;
        const auto records = chosen.records.find(target);
        // Only the first record of each target counts. A first record with value 250 makes the
        // target's entry 250 with that record's kind and sub-value; without one the entry becomes
        // 0 of the recovery kind, so no earlier value remains in it.
        const ActionResult* carried = records != chosen.records.end() && !records->second.empty()
                                          ? records->second.front().get()
                                          : nullptr;
        if (carried != nullptr)
            entry->second->Set(carried->GetValue(false), carried->GetKind(), carried->GetSubValue(), nullptr,
                               false);
        else
            entry->second->Set(0, kRecoveryKind, 0, nullptr, false);
    }
    return &chosen;
}

const MasterRecord* GameBattleRuleSet::SubstituteRecord(const MasterRecord* record) const {
    if (record == nullptr || record->GetInt(kSubstituteColumn) != kSubstitutedValue ||
        !MasterData::HasInstance())
        return record;
    for (const auto& table : MasterData::Instance()->Tables()) {
        // The comparison uses the record's run-time type, so a substitute comes from a table of
        // exactly the same kind of record and not from one of a base type.
        if (table == nullptr || table->records == nullptr ||
            table->recordType != std::type_index(typeid(*record)))
            continue;
        // A matching table without the substitute id does not end the search. If no table has it,
        // the original record is returned, so a non-null input never gives null.
        if (const MasterRecord* substitute = table->records->FindRecord(kSubstituteId))
            return substitute;
    }
    return record;
}

const ConditionRecord& GameBattleRuleSet::MapCondition(const ConditionRecord& record) const {
    // The result refers either to the record passed in or to one in the master data, so it must
    // not outlive them.
    const auto* substitute = dynamic_cast<const ConditionRecord*>(SubstituteRecord(&record));
    return substitute != nullptr ? *substitute : record;
}

bool GameBattleRuleSet::IsGroupBAbility(const BattleAction& action) {
    return FirstAbilityId(action) == 156;
}

bool GameBattleRuleSet::IsAbility6(const BattleAction& action) {
    return FirstAbilityId(action) == 6;
}

// Two values of the kind column qualify, 4 and 16; a null record does not.
bool GameBattleRuleSet::IsKindD(const MasterRecord* record) {
    const std::int32_t kind = MasterRecord::IntOrZero(record, kKindColumn);
    return record != nullptr && (kind == 4 || kind == 16);
}

bool GameBattleRuleSet::IsKind2ListedUnit(std::int32_t kind, const BattleUnit* unit) {
    // The kind is tested first, so for any kind but 2 the unit is not looked at and may be null.
    if (kind != 2 || unit == nullptr || unit->GetUnitRecord() == nullptr)
        return false;
    // The id compared is that of the unit's record, so all units made from the same record get the
    // same answer.
    const std::int32_t id = unit->GetUnitRecord()->GetId();
    return id == 12 || id == 14 || id == 15 || id == 18;
}

}  // namespace game
