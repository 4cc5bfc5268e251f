/*
 * Changes the characters held in the store: puts edited ones back, swaps their records, edits
 * their command lists and trades learn data. Operations that take a character id resolve it
 * through CharacterLookup and work on the stored object, stopping before any change when it is not
 * found. Command edits finish by telling the command hook, and storing a character finishes with a
 * check of the party state.
 */
#include "game/state/party/CharacterRoster.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/hooks/CommandChangeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/RecordLookup.h"
#include "game/state/owned/BattleActivity.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/PartyRules.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Called after the command list has been edited, so the hook sees the new list; with no hook
// registered the edit still stands.
void TellCommandsChanged(OwnedCharacter& character) {
    if (const auto* hook = ServiceHub::Instance().Hook<CommandChangeHook>())
        hook->OnCommandsChanged(character);
}

}  // namespace

// Replaces the first stored character with the same instance id by a copy; an unknown id adds
// nothing, yet the party check still runs. After a replacement the list holds a new object, so a
// pointer looked up earlier no longer leads to the stored character.
void CharacterRoster::StoreCharacter(OwnedCharacter& character) {
    for (auto& stored : UserDataManager::Instance().Characters()) {
        if (stored == nullptr || stored->GetId() != character.GetId())
            continue;
        // Done on the argument before it is copied, so the stored copy carries the updated
        // condition too.
        if (PartyMemberStatus* parameters = character.GetParameters())
            BattleUtility::UpdateLowHpCondition(*parameters);
        // The stored character itself (a battle's party unit holds it) is already in place: replacing it
        // would destroy the object the caller holds.
        if (stored.get() != &character)
            stored = std::make_shared<OwnedCharacter>(character);
        break;
    }
    PartyRules::CheckPartyState();
}

void CharacterRoster::ClearCharacters() {
    UserDataManager::Instance().ClearCharacters();
}

void CharacterRoster::RefreshAllCharacters() {
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr)
            character->Refresh();
}

void CharacterRoster::SetAvailable(std::int32_t characterId, bool available) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(
        characterId, available ? "no one is made available" : "no one is set aside");
    if (character != nullptr)
        character->SetActive(available);
}

// Moves each character of records 1 to 12 to the record six places away, leaving other records
// alone. Characters are handled one at a time, so one whose paired record is missing stays as it
// is while the rest still change.
void CharacterRoster::SwapCast() {
    constexpr std::int32_t kHalf = 6;
    // A new record builds a new parameter object, and a battle's party units hold the old ones.
    if (BattleActivity::Instance().IsActive()) {
        eng::Debug::LogWarning("Cast swap: refused while a battle runs; every character keeps its record");
        return;
    }
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        const std::int32_t id = character->GetCharacterId();
        if (id < 1 || id > 2 * kHalf)
            continue;
        // Record 3 becomes 9 and record 9 becomes 3, so a second swap leads back to the first
        // record.
        const std::int32_t paired = id <= kHalf ? id + kHalf : id - kHalf;
        const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(paired);
        if (record == nullptr) {
            eng::Debug::LogWarning(
                fmt::format("Cast swap: no character record has the id {}; character {} keeps record {}",
                            paired, character->GetId(), id));
            continue;
        }
        // A new record builds new parameters: the character's HP and MP carry over, clamped to the new
        // maxima, and what its equipment gives is applied again.
        const PartyMemberStatus* before = character->GetParameters();
        // Read out as plain numbers now, because setting the record replaces the parameter object
        // this pointer leads to.
        const std::int32_t hp = before != nullptr ? before->GetCurrentHp() : 0;
        const std::int32_t mp = before != nullptr ? before->GetCurrentMp() : 0;
        character->SetCharacterRecord(record, false);
        character->Refresh();
        // Written back last, once the new parameters are built and refreshed, so the limits
        // applied are the new ones: 80 HP under a new maximum of 60 ends as 60.
        character->GetParameters()->SetCurrentHp(hp);
        character->GetParameters()->SetCurrentMp(mp);
    }
}

// Three checks come before the one change: the character exists, it does not hold the command, and
// the command has a record. A failed check logs an error and leaves the list and the hook alone.
void CharacterRoster::AddCommand(std::int32_t characterId, std::int32_t commandId) {
    OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("command {} is not added", commandId));
    if (character == nullptr)
        return;
    auto& commands = character->LinkedRecords();
    if (std::any_of(commands.begin(), commands.end(), [commandId](const MasterRecord* held) {
            return held != nullptr && held->GetId() == commandId;
        })) {
        eng::Debug::LogError(fmt::format("Character {} holds command {} already", characterId, commandId));
        return;
    }
    const CommandRecord* command = RecordLookup::Find<CommandRecord>(commandId);
    if (command == nullptr) {
        eng::Debug::LogError(fmt::format("No command record has the id {}; character {} keeps its commands",
                                         commandId, characterId));
        return;
    }
    // The list keeps a pointer to the master record, not a copy, and new commands go to the end.
    commands.push_back(command);
    TellCommandsChanged(*character);
}

void CharacterRoster::RemoveCommand(std::int32_t characterId, std::int32_t commandId) {
    OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("command {} is not taken away", commandId));
    if (character == nullptr)
        return;
    auto& commands = character->LinkedRecords();
    // Matches on the id of the held record, so taking a command away needs no lookup in master
    // data. Empty places are skipped and stay in the list.
    const auto held = std::find_if(commands.begin(), commands.end(), [commandId](const MasterRecord* record) {
        return record != nullptr && record->GetId() == commandId;
    });
    if (held == commands.end()) {
        eng::Debug::LogError(
            fmt::format("Character {} does not hold command {}; its commands stay", characterId, commandId));
        return;
    }
    commands.erase(held);
    TellCommandsChanged(*character);
}

// Trades the learn entries and the slot tables as a pair, since the slot groups' indices hold
// learn entries and would otherwise point at the other character's. Nothing else about the two
// characters is changed here.
void CharacterRoster::SwapLearnData(std::int32_t characterIdA, std::int32_t characterIdB) {
    const auto consequence =
        fmt::format("characters {} and {} keep their learn data", characterIdA, characterIdB);
    // Both ids are looked up before either result is tested, so two unknown ids give two error
    // lines, and no swap is left half done.
    OwnedCharacter* a = CharacterLookup::FindOrReport(characterIdA, consequence);
    OwnedCharacter* b = CharacterLookup::FindOrReport(characterIdB, consequence);
    if (a == nullptr || b == nullptr)
        return;
    std::swap(a->Pairs(), b->Pairs());
    std::swap(a->SlotTables(), b->SlotTables());
}

// Empties the store's list in place; the entries themselves live on wherever another shared
// pointer holds them.
void CharacterRoster::ClearSharedLearnEntries() {
    UserDataManager::Instance().SharedLearnEntries().clear();
}

// Replaces the whole list without merging or filtering, so an empty argument clears it.
void CharacterRoster::SetSharedLearnEntries(std::vector<std::shared_ptr<IdPairRecord>> entries) {
    // Taken by value, so that the store's own list handed in comes back whole.
    UserDataManager::Instance().SharedLearnEntries() = std::move(entries);
}

}  // namespace game
