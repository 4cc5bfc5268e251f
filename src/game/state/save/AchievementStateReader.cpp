/*
 * Gathers game state from its various owners into plain values for the achievement checks. Most
 * methods pass a question on to the user data, the flag counter, the progress rules or the
 * constants; the others copy fields out of records and skip null entries. Lists are returned by
 * value and nothing is kept between calls, so an answer is a snapshot that does not follow later
 * changes. The only state is the set of table functions given at construction, which are called
 * afresh through Rows.
 */
#include "game/state/save/AchievementStateReader.h"

#include <algorithm>
#include <string>

#include "game/data/master/GameConstants.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/ProgressEntry.h"
#include "game/state/field/FlagCounter.h"
#include "game/state/owned/GameRules.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/OwnedItem.h"
#include "game/state/save/CollectionProgress.h"
#include "game/state/save/ProgressRules.h"
#include "game/state/save/SystemDataStore.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

// Calling an empty std::function throws, so a role without a table is answered here with an empty
// list. The default constructor leaves all three roles that way.
std::vector<const MasterRecord*> AchievementStateReader::Rows(const TableRows& table) {
    return table ? table() : std::vector<const MasterRecord*>{};
}

// Copies the snapshot element by element, in order, so a flag keeps its index in the returned
// block.
std::vector<bool> AchievementStateReader::FlagBlock() const {
    const auto snapshot = ProgressRules::BuildFlagSnapshot();
    return std::vector<bool>(snapshot.begin(), snapshot.end());
}

// Flattens each owned character into a record of plain numbers, so a check needs no access to the
// live objects. includeInactive is handed to the user data, which picks the characters; here only
// null ones are dropped.
std::vector<AchievementStateSource::Character> AchievementStateReader::Characters(
    bool includeInactive) const {
    std::vector<Character> characters;
    for (const auto& owned : UserDataManager::Instance().GetCharacters(includeInactive)) {
        if (owned == nullptr)
            continue;
        Character character;
        character.characterId = owned->GetCharacterId();
        character.linkedValue = owned->GetCappedValue();
        // Pairs are added in the character's own order, and repeats are kept. Null pairs are
        // skipped, so positions may differ from those in the source list.
        for (const auto& pair : owned->Pairs())
            if (pair != nullptr)
                character.learnEntries.emplace_back(pair->GetIntA(), pair->GetValue());
        for (const auto& entry : owned->ProgressEntries())
            if (entry != nullptr)
                character.jobEntries.emplace_back(entry->GetProgressId(), entry->GetCounterB());
        // The counters start empty for each character, so this copies the whole table of values.
        character.counters.insert(owned->Values().begin(), owned->Values().end());
        characters.push_back(std::move(character));
    }
    return characters;
}

std::vector<std::int32_t> AchievementStateReader::IntListA() const {
    return UserDataManager::Instance().IntListA();
}

std::vector<std::int32_t> AchievementStateReader::IntListB() const {
    return UserDataManager::Instance().IntListB();
}

std::vector<std::int32_t> AchievementStateReader::KnownAbilityIds() const {
    return UserDataManager::Instance().KnownAbilityIds();
}

// One id per owned item, not per kind: two items with the same id give that id twice.
std::vector<std::int32_t> AchievementStateReader::OwnedItemIds() const {
    std::vector<std::int32_t> ids;
    for (const auto& item : UserDataManager::Instance().GetItemsA())
        if (item != nullptr)
            ids.push_back(item->GetItemId());
    return ids;
}

std::int32_t AchievementStateReader::MoneyEarnedTotal() const {
    return UserDataManager::Instance().GetMoneyEarnedTotal();
}

// The kind is appended in decimal to form the constant's name, so 10 reads AchievementThreshold10.
std::int32_t AchievementStateReader::Threshold(std::int32_t kind) const {
    return GameConstants::GetInt(kThresholdKeyPrefix + std::to_string(kind));
}

std::int32_t AchievementStateReader::ResolveValue(std::int32_t group, std::int32_t amount,
                                                  std::int32_t curve) const {
    return GameRules::ResolveValue(group, amount, curve);
}

std::int32_t AchievementStateReader::CountFlagsA() const {
    return FlagCounter::CountKind1(false);
}

std::int32_t AchievementStateReader::CountFlagsB() const {
    return FlagCounter::CountKind2(false);
}

bool AchievementStateReader::AllFlagged(const std::vector<std::int32_t>& ids) const {
    return FlagCounter::AllFlagsOn(ids);
}

// Builds the collection entries anew on each call and counts those marked obtained, so the result
// lies between 0 and the number of groups.
std::int32_t AchievementStateReader::CountFlaggedGroups() const {
    const std::vector<CollectionEntry> groups = CollectionProgress::BuildEntries();
    return static_cast<std::int32_t>(std::count_if(
        groups.begin(), groups.end(), [](const CollectionEntry& group) { return group.obtained; }));
}

// Keeps the table's order and copies two integers from each row, so the caller does not hold on to
// the records.
std::vector<AchievementStateSource::MarkRow> AchievementStateReader::MarkRows() const {
    std::vector<MarkRow> rows;
    for (const MasterRecord* row : Rows(tables_.markTable))
        if (row != nullptr)
            rows.push_back({row->GetInt06(), row->GetInt07()});
    return rows;
}

// Reads the system record rather than the user data the character and item lists come from.
bool AchievementStateReader::IsSystemMarked(std::int32_t index) const {
    return ProgressRules::IsListFlagSet(&SystemDataStore::Instance().GetRecord(), index);
}

std::vector<std::int32_t> AchievementStateReader::Kind19RowIds() const {
    std::vector<std::int32_t> ids;
    for (const MasterRecord* row : Rows(tables_.kind19Table))
        if (row != nullptr)
            ids.push_back(row->GetId());
    return ids;
}

// Pairs each row's own id with its int 03, in that order; Kind19RowIds needs the id alone.
std::vector<AchievementStateSource::KindRow> AchievementStateReader::Kind20Rows() const {
    std::vector<KindRow> rows;
    for (const MasterRecord* row : Rows(tables_.kind20Table))
        if (row != nullptr)
            rows.push_back({row->GetId(), row->GetInt03()});
    return rows;
}

}  // namespace game
