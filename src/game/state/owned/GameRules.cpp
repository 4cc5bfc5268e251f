/*
 * Gathers rule lookups behind one set of static functions. Many calls pass straight on to the
 * curve, record group, condition and parameter helpers, while others scan master data tables or a
 * character's progress entries themselves. Level questions share one pattern: a group, an amount
 * and a curve go in, and a level, a remainder or a span comes out. The state kept here is the
 * battle supersede table, which lives until a static reset empties it. Lookups that find no master
 * data mostly answer with 0, null or an empty result, but IsJobMastered throws when the job has no
 * entry.
 */
#include "game/state/owned/GameRules.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/StaticReset.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ConditionRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/ItemRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/data/rules/LevelCurve.h"
#include "game/data/rules/RecordGroups.h"
#include "game/data/rules/RuleDataTables.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/CharacterParameter.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/ParamRules.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/system/messages/TextMarkup.h"

namespace game {

namespace {

// The level curve of the job progression.
constexpr std::int32_t kJobCurveId = 101;

struct RuleTables {
    GameRules::SupersedeTable battleSuperseded;
};

RuleTables& GameRulesTables() {
    static RuleTables tables;
    // The reset assigns a fresh value to the same object, so a reference from
    // GetBattleSupersedeTable stays valid afterwards, while iterators and references to its
    // entries do not.
    ENG_REGISTER_STATIC_RESET([] { tables = RuleTables{}; });
    return tables;
}

}  // namespace

// The result is a mutable reference to the table ConditionRules hands out, not a copy, so a change
// made through it is made to that table.
GameRules::SupersedeTable& GameRules::GetSupersededTable() {
    return ConditionRules::GetRemovalTargetsByGroup();
}

GameRules::ExceptionTable& GameRules::GetSupersedeExceptionTable() {
    return ConditionRules::GetLinksByGroup();
}

GameRules::SupersedeTable& GameRules::GetBattleSupersedeTable() {
    return GameRulesTables().battleSuperseded;
}

GameRules::ConditionList GameRules::GetBattleSupersededRecords(const ConditionRecord& record,
                                                               const ConditionList& /*conditions*/) {
    // A group without an entry gives an empty list, and find is used so that asking does not add
    // one. The caller gets a copy and may change it freely.
    const auto it = GetBattleSupersedeTable().find(record.GetConditionGroup());
    return it == GetBattleSupersedeTable().end() ? ConditionList{} : it->second;
}

GameRules::IdList GameRules::ConditionGroupIds(std::int32_t group) {
    return RecordGroups::GetConditionGroupIds(group);
}

bool GameRules::PassesTargetFilter(const CharacterParameter& parameters) {
    return ConditionRules::HasNoneOrAnyNonDisabling(parameters);
}

GameRules::IdTable GameRules::GetGroupListB(std::int32_t group) {
    return RecordGroups::GetMemberKinds(group);
}

GameRules::IdTable GameRules::GetGroupListC(std::int32_t group) {
    return RecordGroups::GetConditionValues(group);
}

GameRules::IdList GameRules::GetIdList(std::int32_t group) {
    return RecordGroups::GetMemberIds(group);
}

GameRules::IdTable GameRules::GetBonusTable(std::int32_t group, const CharacterParameter* holder) {
    return ParamRules::BuildParameterModifiers(group, holder);
}

GameRules::ConditionList GameRules::BuildLookup(std::int32_t group) {
    return RecordGroups::GetLinkedConditions(group);
}

// The list is taken by value and moved on, so a caller that no longer needs its own list can move
// it in and avoid a copy.
void GameRules::SetEquipmentLookups(PartyMemberStatus& status, ConditionList records) {
    status.GetRefreshBonusSet().SetGrantedRecords(std::move(records));
}

std::int32_t GameRules::LookupPairValue(std::int32_t value, std::int32_t curve) {
    return LevelCurve::GetThresholdOfLevelInAnyGroup(value, curve);
}

void GameRules::SetParameter(CharacterParameter& parameters, std::int32_t number, std::int32_t value) {
    // Numbers outside 2 to 21, 203 and 204 are ignored without an error: 21 is written, while 1,
    // 22 and 202 change nothing.
    if ((number >= 2 && number <= 21) || number == 203 || number == 204)
        parameters.SetBaseValue(static_cast<ParameterKind>(number), value);
}

std::int32_t GameRules::ResolveValue(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    return LevelCurve::GetLevel(group, amount, curve);
}

std::int32_t GameRules::ResolveValueB(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    return LevelCurve::GetRemainingToNext(group, amount, curve);
}

std::int32_t GameRules::GradeOf(const OwnedCharacter& character) {
    // The amount is the number of learned pairs, so the grade rises with the size of that list.
    // The character's current progress id picks the group on the job curve.
    return ResolveValue(character.GetProgressId(), static_cast<std::int32_t>(character.Pairs().size()),
                        kJobCurveId);
}

std::int32_t GameRules::EntryLevelOf(const ProgressEntry& entry) {
    // The same curve as GradeOf, but the amount is the entry's stored counter, so this also works
    // for an entry that is not the character's current one.
    return ResolveValue(entry.GetProgressId(), entry.GetCounterB(), kJobCurveId);
}

std::int32_t GameRules::ResolveValueC(std::int32_t group, std::int32_t amount, std::int32_t curve) {
    return LevelCurve::GetLevelSpan(group, amount, curve);
}

bool GameRules::IsJobMastered(const OwnedCharacter* character, std::int32_t jobId) {
    constexpr std::int32_t kNoJob = -1;
    // No character and the id -1 both mean there is no job to ask about and give false, without
    // reaching the exception below.
    if (character == nullptr || jobId == kNoJob)
        return false;
    for (const auto& entry : character->ProgressEntries()) {
        // Mastered means that nothing remains to the next level on the job curve for the entry's
        // counter. The first entry of the job decides.
        if (entry != nullptr && entry->GetProgressId() == jobId)
            return ResolveValueB(jobId, entry->GetCounterB(), LevelCurve::kJobCurve) == 0;
    }
    // A job the character has no entry for is an error here, not a false. Callers that are unsure
    // can ask SetCapturedValue first, which tests for the same entry.
    throw eng::InvalidOperationException(
        fmt::format("Character {} holds no progress entry of job {}", character->GetId(), jobId));
}

// Changes nothing: it reports whether the character has a progress entry for the job. No character
// gives false.
bool GameRules::SetCapturedValue(const OwnedCharacter* character, std::int32_t jobId) {
    if (character == nullptr)
        return false;
    const OwnedCharacter::ProgressList& entries = character->ProgressEntries();
    return std::any_of(entries.begin(), entries.end(), [jobId](const auto& entry) {
        return entry != nullptr && entry->GetProgressId() == jobId;
    });
}

std::int32_t GameRules::MapSpriteId(std::int32_t id) {
    if (id < 1 || !GameConstants::Contains(kCommonSpriteSetKey))
        return 0;
    const RuleDataTables::IdList sprites =
        RuleDataTables::GetIdSet(GameConstants::GetInt(kCommonSpriteSetKey));
    // Ids count from 1 and the list from 0, so id 3 reads index 2. With five sprites, id 5 gives
    // the last one and id 6 gives 0, the same answer as for an id below 1 or a missing constant.
    return static_cast<std::size_t>(id) <= sprites.size() ? sprites[static_cast<std::size_t>(id) - 1] : 0;
}

std::string GameRules::TextForId(std::int32_t /*value*/, std::int32_t id) {
    // Just the ids listed in kNamedTextIds reach the text table; another id gives an empty string
    // even if a text exists for it.
    if (std::find(kNamedTextIds.begin(), kNamedTextIds.end(), id) == kNamedTextIds.end())
        return {};
    return RuleDataTables::GetText(id);
}

std::string GameRules::GetNameText(std::int32_t recordId) {
    // The message table is checked before the record is looked up, so this can be called before
    // messages are loaded and gives an empty string.
    if (!MessageTable::HasInstance())
        return {};
    const CommandRecord* record = RecordLookup::Find<CommandRecord>(recordId);
    if (record == nullptr)
        return {};
    return MessageTable::Instance()->Get(record->GetString0(), true);
}

std::string GameRules::FormatText(const std::string& text) {
    return TextMarkup::StripTags(text);
}

std::int32_t GameRules::GetValueForKind(const OwnedCharacter* character, std::int32_t kind) {
    // No character and a character without parameters come together here as null and give 0, which
    // callers cannot tell from a parameter that is really 0.
    const auto* parameters = character != nullptr ? character->GetParameters() : nullptr;
    return parameters != nullptr ? BattleUtility::GetParameter(*parameters, kind) : 0;
}

GameRules::IdList GameRules::GetTraitList(std::int32_t group) {
    IdList traits;
    if (!MasterData::HasInstance())
        return traits;
    const RecordDictionary<TraitRecord>* records = MasterData::Instance()->GetAll<TraitRecord>();
    if (records == nullptr)
        return traits;
    // Column 1 is the group and column 2 the value returned. Values keep the order of the table,
    // and duplicates are kept as well.
    for (const TraitRecord& record : *records)
        if (record.GetInt(1) == group)
            traits.push_back(record.GetInt(2));
    return traits;
}

std::int32_t GameRules::CountMatchingRecords(std::int32_t value, std::int32_t kind) {
    if (!MasterData::HasInstance())
        return 0;
    const RecordDictionary<TraitRecord>* records = MasterData::Instance()->GetAll<TraitRecord>();
    if (records == nullptr)
        return 0;
    std::int32_t count = 0;
    // The same columns as in GetTraitList: the count equals the number of times kind appears in
    // GetTraitList(value), without building the list.
    for (const TraitRecord& record : *records)
        if (record.GetInt(1) == value && record.GetInt(2) == kind)
            ++count;
    return count;
}

std::vector<GameRules::RelatedEntry> GameRules::GetRelatedEntries(std::int32_t recordId) {
    std::vector<RelatedEntry> related;
    if (!MasterData::HasInstance())
        return related;
    const MasterData& data = *MasterData::Instance();
    const RecordDictionary<RelatedEntryRecord>* entries = data.GetAll<RelatedEntryRecord>();
    if (entries == nullptr)
        return related;
    for (const RelatedEntryRecord& entry : *entries) {
        if (entry.GetInt(1) != recordId)
            continue;
        // Column 1 of the entry names the record asked about and column 2 the content. An entry
        // whose content is missing is logged and skipped, so the content pointer in a returned
        // pair is not null.
        const ContentRecord* content = data.Get<ContentRecord>(entry.GetInt(2));
        if (content == nullptr) {
            eng::Debug::LogWarning(
                fmt::format("GameRules: related entry {} of record {} names content {}, "
                            "which has no record; it is left out",
                            entry.GetId(), recordId, entry.GetInt(2)));
            continue;
        }
        // The pair holds pointers to records and not copies, so the result must not be used after
        // the master data is released.
        related.push_back({&entry, content});
    }
    return related;
}

const MasterRecord* GameRules::GetKindOneRecord(const MasterRecord* record) {
    if (record == nullptr)
        return nullptr;
    // The lookup uses the id alone, so a record of another type gives the item with the same
    // number, or null when there is none.
    return RecordLookup::Find<ItemRecord>(record->GetId());
}

}  // namespace game

namespace game {

bool GameRules::HasFlagLink(std::int32_t key, std::int32_t id) {
    // The id list is collected again on each call, so code that tests many ids against one key
    // does better to collect it once.
    const RecordGroups::IdList ids = RecordGroups::CollectPairIdsC(key);
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace game
