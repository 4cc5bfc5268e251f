/*
 * Trades conditions between actor and target. Calculate only decides between miss and hit; Apply
 * does the whole exchange on the two condition lists. It first takes a snapshot of what each side
 * offers, then removes, then gives, and this order keeps one side's gains from being mistaken for
 * its own conditions. Eligibility goes by condition key, while equipment protection and guard
 * codes go by record id.
 */
#include "game/battle/apply/ConditionSwapEffectHandler.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "game/battle/apply/ConditionEffectHandlers.h"
#include "game/battle/apply/ConditionRemovalRules.h"
#include "game/battle/apply/EffectHandlers.h"
#include "game/battle/core/BattleManager.h"
#include "game/battle/formulas/BattleFormulaRules.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"

namespace game {

namespace {

constexpr int kLinkedConditionColumn = 8;
constexpr std::int32_t kFirstSlot = 1;
constexpr std::int32_t kLastSlot = 6;
constexpr std::int32_t kSwapGuarded = 1;

}  // namespace

// The set is shared by all handlers and handed out by reference, so whoever fills it changes later
// swaps. The registered reset empties it but keeps the object, so references stay valid. While it
// is empty, Transferable returns nothing and a swap moves no condition.
std::set<std::int32_t>& ConditionSwapEffectHandler::TransferableKeys() {
    static std::set<std::int32_t> keys;
    ENG_REGISTER_STATIC_RESET([] { keys.clear(); });
    return keys;
}

// These are record ids, not condition keys. An empty answer means that no equipment keeps the
// record, so MayLose lets a party member lose it.
std::vector<std::int32_t> ConditionSwapEffectHandler::ProtectorsOf(std::int32_t recordId) {
    switch (recordId) {
        case 6:
        case 12:
        case 404:
        case 410:
            return {17};
        case 15:
            return {89, 127};
        case 19:
            return {103, 88, 127};
        case 25:
            return {92, 127};
        case 407:
            return {17, 45};
        case 409:
            return {91};
        case 412:
            return {103, 127, 19};
        case 413:
            return {90};
        case 664:
            return {97};
        default:
            return {};
    }
}

void ConditionSwapEffectHandler::Calculate(CharacterParameter* actor, CharacterParameter* target,
                                           const MasterRecord* command, const OwnedItem* extra) {
    SetTarget(target);
    BattleFormulaRules& rules = CurrentFormulaRules();
    rules.Init(actor, target, command, extra);
    // Only the presence of the entry counts here, whatever its code, whereas Give refuses a record
    // only for code 1.
    if (target->GetStatusAffinities().contains(kBlockingCondition)) {
        BattleManager& battle = BattleManager::Instance();
        battle.AddLogLine("condition swap: target guarded");
        battle.AddLogLine("condition swap: blocking condition 13 held");
        battle.AddLogLine("condition swap: missed");
        TakeResult(rules.MakeResult(BasicActionResult::Miss));
        return;
    }
    TakeResult(rules.MakeResult(BasicActionResult::Hit));
}

std::vector<const ConditionRecord*> ConditionSwapEffectHandler::Transferable(
    const CharacterParameter& holder) {
    std::vector<const ConditionRecord*> records;
    for (const ConditionRecord* held : holder.Conditions()) {
        if (held == nullptr || !TransferableKeys().contains(held->GetConditionId()))
            continue;
        // The table's first record for the key stands in for the held one, so a holder of a later
        // record with the same key offers the first. Two held records with one key put that first
        // record in the answer twice.
        if (const ConditionRecord* first = BattleUtility::FindConditionByKey(held->GetConditionId()))
            records.push_back(first);
    }
    return records;
}

bool ConditionSwapEffectHandler::MayLose(const CharacterParameter& holder, const ConditionRecord& record) {
    const BattleUnit* unit = BattleUtility::FindUnitOfParameter(&holder);
    // Where the unit, its character or its monster record cannot be found, nothing protects the
    // condition and it may be lost.
    if (unit == nullptr)
        return true;
    if (unit->IsPartyUnit()) {
        const OwnedCharacter* character = unit->GetCharacter();
        if (character == nullptr)
            return true;
        const std::vector<std::int32_t> protectors = ProtectorsOf(record.GetId());
        // One matching item in any of the six slots is enough. For record 15, an equipped item 89
        // or 127 keeps it; empty slots are passed over.
        for (std::int32_t slot = kFirstSlot; slot <= kLastSlot; ++slot) {
            const auto found = character->Equipment().find(slot);
            if (found == character->Equipment().end() || found->second == nullptr)
                continue;
            if (std::find(protectors.begin(), protectors.end(), found->second->GetId()) != protectors.end())
                return false;
        }
        return true;
    }
    const MasterRecord* monster = unit->GetUnitRecord();
    if (monster == nullptr)
        return true;
    const auto linked = GameRules::BuildLookup(monster->GetInt(kLinkedConditionColumn));
    // The comparison is by address, so the record counts as linked only when the lookup yields the
    // very same object.
    return std::find(linked.begin(), linked.end(), &record) == linked.end();
}

void ConditionSwapEffectHandler::Give(CharacterParameter& receiver,
                                      const std::vector<const ConditionRecord*>& records) {
    // The receiver is checked anew for each record, so a record added earlier in this loop is
    // already on its list when the next one is tested.
    for (const ConditionRecord* record : records)
        if (ConditionHandlerRules::CanReceive(receiver, *record) &&
            ConditionRemovalRules::GuardCode(receiver, record->GetId()) != kSwapGuarded)
            receiver.Conditions().push_back(record);
}

void ConditionSwapEffectHandler::Apply() {
    CharacterParameter& actor = *GetActor();
    CharacterParameter& target = *GetTarget();
    // Both lists are built before anything changes. Built after a removal, they would miss what
    // that side had just lost.
    const std::vector<const ConditionRecord*> fromActor = Transferable(actor);
    const std::vector<const ConditionRecord*> fromTarget = Transferable(target);
    for (const ConditionRecord* record : fromActor)
        if (MayLose(actor, *record))
            std::erase(actor.Conditions(), record);
    for (const ConditionRecord* record : fromTarget)
        if (MayLose(target, *record))
            std::erase(target.Conditions(), record);
    // Giving waits until both removals are done. If the target received a record that it also
    // offers, its own removal would erase the new copy as well, since std::erase drops every equal
    // pointer.
    Give(target, fromActor);
    Give(actor, fromTarget);
}

}  // namespace game
