/*
 * Answers questions about commands, equipment and conditions by following ids from one master
 * record to another. Most functions only read, and they differ in how they treat a gap: a broken
 * link that the data must have throws, while an empty slot or an optional record gives null, false
 * or an empty list. FilterUnitConditions is the exception to reading only, since for a party unit
 * it first removes conditions through ShedClearedConditions. Returned record pointers are borrowed
 * and not to be deleted by the caller.
 */
#include "game/battle/time/CommandRecordUtil.h"

#include <algorithm>
#include <string>

#include "engine/core/Errors.h"
#include "game/battle/time/PartyConditionTables.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/EffectSetRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/rules/RecordGroups.h"
#include "game/state/owned/BattleAction.h"
#include "game/state/owned/BattleUnit.h"
#include "game/state/owned/BattleUnitStatus.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/script/ScriptException.h"
#include "game/system/config/VariantImplSelector.h"

namespace game {

namespace {

constexpr int kCommandRecordUtilKindColumn = 4;
constexpr int kEffectTableColumn = 29;
constexpr int kClassColumn = 3;
constexpr int kEquipmentReactionColumn = 36;
constexpr int kExtraReactionColumn = 29;

// Throws when master data is missing, so callers use the reference without a check of their own.
const MasterData& Data() {
    const eng::Ref<MasterData>& data = MasterData::Instance();
    if (!data)
        throw eng::NullReferenceException("CommandRecordUtil: master data is not there");
    return *data;
}

// An absent slot and a slot holding a null item both give null, so callers need one test for
// "nothing usable here".
const MasterRecord* SlotRecord(const OwnedCharacter& character, std::int32_t slot) {
    const auto& equipment = character.Equipment();
    const auto found = equipment.find(slot);
    if (found == equipment.end() || found->second == nullptr)
        return nullptr;
    return found->second->GetKindTwoDetail();
}

bool IsTwoHandClass(const MasterRecord* record) {
    if (record == nullptr)
        return false;
    const std::int32_t equipmentClass = record->GetInt(kClassColumn);
    return equipmentClass == CommandRecordUtil::kTwoHandClassA ||
           equipmentClass == CommandRecordUtil::kTwoHandClassB;
}

}  // namespace

std::shared_ptr<BattleAction> CommandRecordUtil::CreateDefaultAction(BattleUnit* actor, BattleUnit* target,
                                                                     std::int32_t actionKind) {
    return BattleUtility::CreateAttackAction(actor, target, actionKind);
}

// The two triples come from columns 1 to 3 and 5 to 7; column 4 is skipped. An unknown effect set
// throws with both ids in the message, because a returned table could not be told from a real one.
std::array<CommandRecordUtil::Triple, 2> CommandRecordUtil::GetEffectTable(const MasterRecord& command) {
    const std::int32_t effectId = command.GetInt(kEffectTableColumn);
    const EffectSetRecord* effect = Data().Get<EffectSetRecord>(effectId);
    if (effect == nullptr)
        throw ScriptException("Command " + std::to_string(command.GetId()) + " names effect set " +
                              std::to_string(effectId) + ", which does not exist");
    return {Triple{effect->GetInt(1), effect->GetInt(2), effect->GetInt(3)},
            Triple{effect->GetInt(5), effect->GetInt(6), effect->GetInt(7)}};
}

// Takes the first command of the held kind in dictionary order and follows the same column as
// GetEffectTable. Unlike there, a missing command or effect set gives null, so the caller must
// check.
const MasterRecord* CommandRecordUtil::GetHeldCommandEffect() {
    const MasterData& data = Data();
    const RecordDictionary<AbilityRecord>* commands = data.GetAll<AbilityRecord>();
    if (commands == nullptr)
        return nullptr;
    const AbilityRecord* held = commands->FindFirst([](const AbilityRecord& command) {
        return command.GetInt(kCommandRecordUtilKindColumn) == kHeldCommandKind;
    });
    return held == nullptr ? nullptr : data.Get<EffectSetRecord>(held->GetInt(kEffectTableColumn));
}

const MasterRecord* CommandRecordUtil::GetSlotRecord1(const OwnedCharacter& character) {
    return SlotRecord(character, 1);
}

const MasterRecord* CommandRecordUtil::GetSlotRecord2(const OwnedCharacter& character) {
    return SlotRecord(character, 2);
}

// Both slots must hold a record of either class; the two classes need not be equal, and one empty
// slot makes it false.
bool CommandRecordUtil::HasTwoWeaponClasses(const OwnedCharacter& character) {
    return IsTwoHandClass(GetSlotRecord1(character)) && IsTwoHandClass(GetSlotRecord2(character));
}

std::vector<std::int32_t> CommandRecordUtil::GetEquipmentReactionIds(const BattleUnit& unit) {
    std::vector<std::int32_t> ids;
    const OwnedCharacter* character = unit.GetCharacter();
    if (character == nullptr)
        return ids;
    // Kept apart so that the ids of the equipment records all precede those of the extra records.
    // Items with ids 5 and 7 and extras 9 and 0 give 5, 7, 9: zero means no reaction and is
    // dropped, while duplicates stay.
    std::vector<std::int32_t> extraIds;
    for (const auto& [slot, item] : character->Equipment()) {
        if (item == nullptr)
            continue;
        if (const EquipmentRecord* record = item->GetKindTwoDetail())
            if (const std::int32_t id = record->GetInt(kEquipmentReactionColumn); id != 0)
                ids.push_back(id);
        if (const MasterRecord* extra = item->GetExtraRecord())
            if (const std::int32_t id = extra->GetInt(kExtraReactionColumn); id != 0)
                extraIds.push_back(id);
    }
    ids.insert(ids.end(), extraIds.begin(), extraIds.end());
    return ids;
}

// Gathers the condition record ids the unit's groups name and returns the candidates among them,
// in candidate order. With ids 3 and 8, the candidates 8, null, 5, 3 give 8, 3. A non-party unit
// without a unit record has no ids and gets an empty list.
std::vector<const MasterRecord*> CommandRecordUtil::FilterUnitConditions(
    const BattleUnit& unit, const std::vector<const MasterRecord*>& candidates) {
    constexpr int kCharacterGroupColumn = 46;
    constexpr int kMonsterGroupColumn = 8;
    RecordGroups::IdList ids;
    if (unit.IsPartyUnit()) {
        const OwnedCharacter* character = unit.GetCharacter();
        if (character == nullptr)
            throw eng::NullReferenceException("CommandRecordUtil: a party unit without character");
        const CharacterRecord* record = Data().Get<CharacterRecord>(character->GetCharacterId());
        if (record == nullptr)
            throw eng::NullReferenceException("CommandRecordUtil: no character record has the id " +
                                              std::to_string(character->GetCharacterId()));
        ids = RecordGroups::GetMemberIds(record->GetInt(kCharacterGroupColumn));
        const PartyConditionTables& tables = PartyConditionTables::Current();
        // A side effect on the unit: its parameters lose the cleared conditions even though it is
        // passed as const, so a call made just to query still changes a party unit.
        ShedClearedConditions(unit, tables);
        const RecordGroups::IdList progressIds =
            RecordGroups::GetMemberIds(tables.GetProgressSet(character->GetProgressId()));
        ids.insert(ids.end(), progressIds.begin(), progressIds.end());
        const std::vector<std::int32_t> variantIds =
            VariantImplSelector::GetSelectedC().GetGuardedConditionIds(*character);
        // The three sources may repeat an id without harm, as the list is only searched below.
        ids.insert(ids.end(), variantIds.begin(), variantIds.end());
    } else if (const MasterRecord* monster = unit.GetUnitRecord()) {
        ids = RecordGroups::GetMemberIds(monster->GetInt(kMonsterGroupColumn));
    }
    std::vector<const MasterRecord*> guarded;
    for (const MasterRecord* candidate : candidates)
        if (candidate != nullptr && std::find(ids.begin(), ids.end(), candidate->GetId()) != ids.end())
            guarded.push_back(candidate);
    return guarded;
}

// Removes from the unit's live condition list each condition whose record id is in one of the
// cleared sets. Units without parameters and tables without cleared sets are left alone.
void CommandRecordUtil::ShedClearedConditions(const BattleUnit& unit, const PartyConditionTables& tables) {
    CharacterParameter* parameters = unit.GetParameters();
    if (parameters == nullptr || tables.clearedSets.empty())
        return;
    // The groups are resolved once up front, so the loop over the conditions only searches ready
    // lists.
    std::vector<RecordGroups::IdList> sets;
    for (const std::int32_t set : tables.clearedSets)
        sets.push_back(RecordGroups::GetMemberIds(set));
    // The loop walks a copy because erasing from the live list would invalidate its iterators.
    const CharacterParameter::ConditionList copy = parameters->Conditions();
    for (const ConditionRecord* condition : copy) {
        if (condition == nullptr)
            continue;
        // This is the record's own id, which is what the groups list, not the condition id that
        // BattleUtility::HasCondition compares.
        const std::int32_t id = condition->GetId();
        const bool listed = std::any_of(sets.begin(), sets.end(), [id](const RecordGroups::IdList& members) {
            return std::find(members.begin(), members.end(), id) != members.end();
        });
        if (!listed)
            continue;
        auto& list = parameters->Conditions();
        // Searched afresh each time, since earlier erasures shift positions. A condition held
        // twice is met twice in the copy and loses one entry each time, so A, B, A with A listed
        // ends as B.
        const auto found = std::find(list.begin(), list.end(), condition);
        if (found != list.end())
            list.erase(found);
    }
}

}  // namespace game
