/*
 * Turns the character numbers scripts use into the instance ids that party state is keyed by, and
 * changes membership through them. A search over the stored characters, or over a snapshot of that
 * list, yields the id; joining and leaving then update the joined flag, the party's jobs and the
 * active formation, in that order. The snapshot is one shared static list that stays as taken
 * until it is replaced, cleared or reset.
 */
#include "game/event/interpreter/CharacterScriptHelper.h"

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/UserDataRules.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Hands out the holder itself by reference, so that TakeSnapshot can replace the list and
// ClearSnapshot can empty it.
std::unique_ptr<CharacterScriptHelper::CharacterList>& Snapshot() {
    static std::unique_ptr<CharacterScriptHelper::CharacterList> snapshot;
    ENG_REGISTER_STATIC_RESET([] { snapshot.reset(); });
    return snapshot;
}

// Scans in list order, so with two characters of one number the earlier wins. Null entries are
// skipped. Number 0 gets no special treatment here; the callers that reserve it test it first.
std::optional<std::int32_t> FindIn(const CharacterScriptHelper::CharacterList& characters,
                                   std::int32_t number) {
    for (const auto& character : characters) {
        if (character != nullptr && character->GetCharacterId() == number)
            return character->GetId();
    }
    return std::nullopt;
}

// Goes from number to instance id to object. The result is null when no stored character has the
// number, so callers test the pointer before using it.
OwnedCharacter* FindByNumber(std::int32_t number) {
    const std::optional<std::int32_t> id = CharacterScriptHelper::FindInstanceId(number);
    return id ? CharacterLookup::Find(*id) : nullptr;
}

}  // namespace

std::optional<std::int32_t> CharacterScriptHelper::FindInstanceId(std::int32_t number) {
    return FindIn(UserDataManager::Instance().Characters(), number);
}

std::optional<std::int32_t> CharacterScriptHelper::FindCachedInstanceId(std::int32_t number) {
    const auto& snapshot = Snapshot();
    return snapshot == nullptr ? std::nullopt : FindIn(*snapshot, number);
}

void CharacterScriptHelper::TakeSnapshot() {
    // Copies the shared pointers, not the characters: a later change to a character shows through
    // the snapshot, while a character added later is missing from it.
    Snapshot() = std::make_unique<CharacterList>(UserDataManager::Instance().Characters());
}

void CharacterScriptHelper::ClearSnapshot() {
    Snapshot().reset();
}

const CharacterScriptHelper::CharacterList* CharacterScriptHelper::GetSnapshot() {
    return Snapshot().get();
}

void CharacterScriptHelper::EnsureCharacter(std::int32_t number) {
    if (FindInstanceId(number))
        return;
    // The record's default name; a number without record is CreateFromMaster's error line.
    CharacterCreation::CreateFromMaster(RecordLookup::Find<CharacterRecord>(number), "");
}

bool CharacterScriptHelper::ExistsOrWarn(std::int32_t number, const std::function<void()>& onMissing) {
    if (number == 0)
        return false;
    if (FindInstanceId(number))
        return true;
    if (onMissing)
        onMissing();
    return false;
}

void CharacterScriptHelper::SetPartyFlag(std::int32_t instanceId, bool joined) {
    CharacterRoster::SetAvailable(instanceId, joined);
}

void CharacterScriptHelper::JoinParty(std::int32_t number, std::int32_t slot, std::int32_t row) {
    if (number == 0)
        return;
    OwnedCharacter* character = FindByNumber(number);
    if (character == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General, fmt::format("No owned character has the number {}; it cannot join", number));
        return;
    }
    const std::int32_t id = character->GetId();
    // The instance id keys the flag and the formation, while the progress id is the job the party
    // learns.
    const std::int32_t job = character->GetProgressId();
    SetPartyFlag(id, true);
    UserDataRules::LearnForParty(job);
    // The place test keeps a member from standing in two places: a character already at index 2
    // who is asked to join slot 0 stays at 2, and the row is ignored.
    if (slot == -1 || FindPlace(id))
        return;
    PartyFacade::Instance().SetActiveEntry(slot, id, row);
}

void CharacterScriptHelper::LeaveParty(std::int32_t number) {
    if (number == 0)
        return;
    OwnedCharacter* character = FindByNumber(number);
    if (character == nullptr) {
        Log::Instance().WriteWarning(
            LogLevel::General, fmt::format("No owned character has the number {}; it cannot leave", number));
        return;
    }
    const std::int32_t id = character->GetId();
    const std::int32_t job = character->GetProgressId();
    SetPartyFlag(id, false);
    UserDataRules::ForgetRecord(job);
    // Index 0 is a valid place, so the test is on the optional and not on its value.
    if (const std::optional<std::int32_t> place = FindPlace(id)) {
        PartyFacade::Instance().ClearActiveEntry(*place);
        return;
    }
    Log::Instance().WriteWarning(
        LogLevel::General,
        fmt::format("Character {} left the party from no place of the active formation", number));
}

// The list is not cleared first; results go behind what it already holds. With a formation of ids
// 12, empty, 7, instance id 0 appends 12 and 7, while instance id 7 appends 2, because the index
// counts empty places too.
void CharacterScriptHelper::CollectPartyIds(std::vector<std::int32_t>& list, std::int32_t instanceId) {
    const auto& formation = UserDataManager::Instance().Formation();
    for (std::size_t index = 0; index < formation.size(); ++index) {
        const auto& entry = formation[index];
        if (entry == nullptr || entry->GetCharacterId() == 0)
            continue;
        if (instanceId == 0) {
            list.push_back(entry->GetCharacterId());
        } else if (entry->GetCharacterId() == instanceId) {
            list.push_back(static_cast<std::int32_t>(index));
            return;
        }
    }
}

std::optional<std::int32_t> CharacterScriptHelper::FindPlace(std::int32_t instanceId) {
    // Without this test, id 0 would select the collecting mode of CollectPartyIds and a member's
    // instance id would come back as a place index.
    if (instanceId == 0)
        return std::nullopt;
    std::vector<std::int32_t> place;
    CollectPartyIds(place, instanceId);
    return place.empty() ? std::nullopt : std::optional<std::int32_t>(place.front());
}

}  // namespace game
