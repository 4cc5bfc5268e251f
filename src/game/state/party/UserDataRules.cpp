/*
 * Guards changes to the id lists, the learned job records and the switch table, which all live in
 * UserDataManager and are edited in place through references. The list operations choose a list
 * and its required kind, then share AddValidated or RemoveValidated, which call Validate before
 * they search. Learning and forgetting first resolve the id to its master record and then compare
 * records by address. Failures leave as exceptions, except in TryAddKind6Id, which turns them into
 * false.
 */
#include "game/state/party/UserDataRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {
constexpr std::int32_t kUserDataRulesRegisteredKind = 9;
constexpr std::int32_t kKind6 = 6;
// The list names appear only in error messages; the kind passed along with them is what decides.
constexpr const char* kRegisteredList = "registered-id";
constexpr const char* kKind6List = "kind-6";

// The learnable records are the job records.
using LearnableRecord = Table23Record;

// Callers use the address of the returned record as its identity in the learned list, so this
// relies on the master data giving the same object for the same id.
const LearnableRecord& RequireLearnable(std::int32_t recordId) {
    const LearnableRecord* record = MasterData::Instance()->Get<LearnableRecord>(recordId);
    if (record == nullptr)
        throw eng::ArgumentException(fmt::format("No learnable record has the id {}", recordId));
    return *record;
}
}  // namespace

// The order matters: the record lookup needs the master data, and the kind test needs the record.
// A catalogue id of kind 1 offered to the registered list, which takes kind 9, ends at the last
// check.
void UserDataRules::Validate(std::int32_t catalogueId, std::int32_t kind, const char* list) {
    if (!MasterData::HasInstance())
        throw eng::InvalidOperationException(
            fmt::format("The master data is not there to check the id {} of the {} list", catalogueId, list));
    const ContentRecord* record = MasterData::Instance()->Get<ContentRecord>(catalogueId);
    if (record == nullptr)
        throw eng::ArgumentException(fmt::format("No catalogue record has the id {}", catalogueId));
    if (record->GetContentKind() != kind)
        throw eng::ArgumentException(
            fmt::format("The catalogue id {} is of kind {}, not of kind {} as the {} "
                        "list takes",
                        catalogueId, record->GetContentKind(), kind, list));
}

bool UserDataRules::AddValidated(std::vector<std::int32_t>& ids, std::int32_t catalogueId, std::int32_t kind,
                                 const char* list) {
    // Runs before the duplicate search, so a bad id raises even when the list already holds it.
    Validate(catalogueId, kind, list);
    if (std::find(ids.begin(), ids.end(), catalogueId) != ids.end())
        return false;
    ids.push_back(catalogueId);
    return true;
}

bool UserDataRules::RemoveValidated(std::vector<std::int32_t>& ids, std::int32_t catalogueId,
                                    std::int32_t kind, const char* list) {
    Validate(catalogueId, kind, list);
    const auto it = std::find(ids.begin(), ids.end(), catalogueId);
    if (it == ids.end())
        throw eng::KeyNotFoundException(
            fmt::format("The {} list does not hold the id {}", list, catalogueId));
    ids.erase(it);
    return true;
}

void UserDataRules::AddRegisteredId(std::int32_t catalogueId) {
    // The answer is dropped on purpose of the void signature: adding a listed id again passes
    // silently.
    AddValidated(UserDataManager::Instance().IntListA(), catalogueId, kUserDataRulesRegisteredKind,
                 kRegisteredList);
}

bool UserDataRules::RemoveRegisteredId(std::int32_t catalogueId) {
    return RemoveValidated(UserDataManager::Instance().IntListA(), catalogueId, kUserDataRulesRegisteredKind,
                           kRegisteredList);
}

bool UserDataRules::TryAddKind6Id(std::int32_t catalogueId) {
    try {
        // False has two sources here: an id already listed, and a caught eng::Exception from the
        // validation.
        return AddValidated(UserDataManager::Instance().IntListB(), catalogueId, kKind6, kKind6List);
    } catch (const eng::Exception&) {
        return false;
    }
}

bool UserDataRules::RemoveKind6Id(std::int32_t catalogueId) {
    return RemoveValidated(UserDataManager::Instance().IntListB(), catalogueId, kKind6, kKind6List);
}

void UserDataRules::LearnForParty(std::int32_t recordId) {
    const LearnableRecord& record = RequireLearnable(recordId);
    UserDataManager& store = UserDataManager::Instance();
    std::vector<const MasterRecord*>& learned = store.KnownJobs();
    if (std::find(learned.begin(), learned.end(), &record) == learned.end())
        learned.push_back(&record);
    // Runs even when the party already knew the record, so characters still lacking the entry
    // catch up on a repeated call.
    for (const auto& character : store.GetCharacters(true))
        CharacterJobs::AddJobEntry(character->GetId(), recordId);
}

void UserDataRules::GrantAllRecords() {
    // The ids are collected first, so the walk over the table has ended before LearnForParty
    // starts changing user data.
    std::vector<std::int32_t> ids;
    for (const LearnableRecord& record : *MasterData::Instance()->GetAll<LearnableRecord>())
        ids.push_back(record.GetId());
    for (const std::int32_t id : ids)
        LearnForParty(id);
}

bool UserDataRules::ForgetRecord(std::int32_t recordId) {
    const LearnableRecord& record = RequireLearnable(recordId);
    std::vector<const MasterRecord*>& learned = UserDataManager::Instance().KnownJobs();
    // Matches by address, as LearnForParty does when it adds. Only the party's list is touched.
    const auto it = std::find(learned.begin(), learned.end(), &record);
    if (it == learned.end())
        return false;
    learned.erase(it);
    return true;
}

void UserDataRules::SetTableValue(std::int32_t key, bool value) {
    std::map<std::int32_t, bool>& switches = UserDataManager::Instance().Switches();
    // Uses find because operator[] on a map would insert the missing key.
    const auto it = switches.find(key);
    if (it == switches.end())
        throw eng::KeyNotFoundException(fmt::format("The switch table has no key {}", key));
    it->second = value;
}

}  // namespace game
