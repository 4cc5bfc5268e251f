/*
 * Moves characters between jobs and keeps their commands and learned abilities in agreement with
 * the job and the items in their skill slots. Both sources feed the same command list: ApplyJob
 * writes a job's commands there, and ApplySkill adds those of slot items. ChangeJob takes the old
 * job from the character's progress id and does not write that id itself, so it has to run while
 * the id still names the old job; SetCurrentJob is what stores a new one. The skill-slot methods
 * change one slot at a time and take back the old item's grant before giving the new one.
 */
#include "game/state/party/CharacterJobs.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/core/log/Log.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CommandChangeHook.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/StaticTableHook.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/ProgressEntry.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/userdata/UserDataHooks.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// Item kinds (int 2 of the item record) that skill slots and the special item hold.
constexpr std::int32_t kAbilityItemKind = 4;
// The kind decides how an item's target id is read: for kind 4 it names an ability record, for
// kind 7 a command record.
constexpr std::int32_t kCommandItemKind = 7;
constexpr std::int32_t kSpecialItemKind = 9;

// The ids the fixed id list holds, in order.
constexpr std::array<std::int32_t, 6> kFixedIds{882, 899, 924, 930, 337, 345};

const ContentRecord* FindItem(std::int32_t itemId) {
    return RecordLookup::Find<ContentRecord>(itemId);
}

// The item record of a skill-slot item; DataNotFoundException naming the id when there is none.
const ContentRecord& RequireItem(std::int32_t itemId) {
    const ContentRecord* item = FindItem(itemId);
    if (item == nullptr)
        throw DataNotFoundException(fmt::format("No item record has the id {}", itemId));
    return *item;
}

// Removes the first learn entry whose ability record has the id.
void RemoveFirstLearnEntry(OwnedCharacter& character, std::int32_t abilityId) {
    auto& entries = character.Pairs();
    // Only the first match goes, because ApplySkill adds an entry for each slot item without
    // looking for duplicates. If two slots grant ability 40, emptying one of them leaves the
    // other's entry.
    const auto entry = std::find_if(entries.begin(), entries.end(), [abilityId](const auto& pair) {
        return pair != nullptr && pair->GetFirst() != nullptr && pair->GetFirst()->GetId() == abilityId;
    });
    if (entry != entries.end())
        entries.erase(entry);
}

// Removes the first command with the id.
void RemoveFirstCommand(OwnedCharacter& character, std::int32_t commandId) {
    auto& commands = character.LinkedRecords();
    // Compares ids rather than addresses, so it also works when the command record itself cannot
    // be looked up. A command held twice keeps its second entry.
    const auto command = std::find_if(
        commands.begin(), commands.end(),
        [commandId](const MasterRecord* held) { return held != nullptr && held->GetId() == commandId; });
    if (command != commands.end())
        commands.erase(command);
}

void WriteGameLog(const std::string& text) {
    Log::Instance().Write(LogLevel::General, text);
}

// The skill slot at the index; IndexOutOfRangeException outside the slots.
std::int32_t& SkillSlotAt(OwnedCharacter& character, std::int32_t index) {
    auto& slots = character.IdListD();
    // The sign is tested before the cast, since -1 would turn into a huge unsigned number. The
    // number of slots is not fixed: ApplyJob may leave fewer than three, and then index 2 is out
    // of range.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        throw eng::IndexOutOfRangeException(fmt::format("Character {} has no skill slot {} (it has {})",
                                                        character.GetId(), index, slots.size()));
    return slots[static_cast<std::size_t>(index)];
}

}  // namespace

// --- jobs -----------------------------------------------------------------------------------------------

void CharacterJobs::RemoveJobGrants(OwnedCharacter& character, std::int32_t jobId) {
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    auto& commands = character.LinkedRecords();
    // Columns 1 to 5 of the job row hold command ids, with 0 for an unused one. One entry goes per
    // column: if the job and a slot item both gave command 10, the list holds it twice, one goes
    // here and ApplyJob removes the other with the slot items.
    for (int column = 1; column <= 5; ++column) {
        const std::int32_t commandId = job.GetInt(column);
        if (commandId == 0)
            continue;
        const auto held =
            std::find_if(commands.begin(), commands.end(), [commandId](const MasterRecord* command) {
                return command != nullptr && command->GetId() == commandId;
            });
        if (held != commands.end())
            commands.erase(held);
    }
}

void CharacterJobs::ChangeJob(std::int32_t characterId, std::int32_t jobId) {
    OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("it does not change to job {}", jobId));
    if (character == nullptr)
        return;
    // Must come before ApplyJob, which adds a command only if it is not yet held. Taken off
    // afterwards, a command that both jobs share would be lost to the new job.
    RemoveJobGrants(*character, character->GetProgressId());
    ApplyJob(*character, jobId);
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterRulesHook>())
        hook->OnEquip(character, jobId);
}

void CharacterJobs::ApplyJob(OwnedCharacter& character, std::int32_t jobId) {
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    std::vector<std::int32_t> granted;
    for (int column = 1; column <= 5; ++column)
        if (job.GetInt(column) != 0)
            granted.push_back(job.GetInt(column));
    std::array<std::int32_t, 3> defaults{};
    // Columns 2, 3 and 4 supply the default slot items; the commands in columns 1 and 5 are
    // granted without one. A column whose command no kind-7 item targets gives 0.
    for (int i = 0; i < 3; ++i)
        defaults[static_cast<std::size_t>(i)] = FirstItemGranting(kCommandItemKind, job.GetInt(2 + i));

    // What the items in the slots granted goes with them.
    for (const std::int32_t itemId : character.IdListD()) {
        const ContentRecord* item = FindItem(itemId);
        if (item == nullptr)
            continue;
        if (item->GetContentKind() == kAbilityItemKind) {
            if (RecordLookup::Find<AbilityRecord>(item->GetTargetId()) != nullptr)
                RemoveFirstLearnEntry(character, item->GetTargetId());
        } else if (item->GetContentKind() == kCommandItemKind) {
            if (const CommandRecord* command = RecordLookup::Find<CommandRecord>(item->GetTargetId())) {
                auto& commands = character.LinkedRecords();
                // Matches by address, which relies on the list holding the same record objects
                // that RecordLookup returns.
                const auto held = std::find(commands.begin(), commands.end(), command);
                if (held != commands.end())
                    commands.erase(held);
            }
        }
    }

    // The default items take the slots without granting anything: the job grants their commands itself.
    auto& slots = character.IdListD();
    // Cleared only after the loop above has read the old items; earlier, their grants could no
    // longer be traced and would stay on the character.
    slots.clear();
    // Missing defaults are left out and the rest move up: {501, 0, 503} gives the two slots [501,
    // 503], so index 1 then means item 503.
    for (const std::int32_t itemId : defaults)
        if (itemId != 0)
            slots.push_back(itemId);

    auto& commands = character.LinkedRecords();
    for (const std::int32_t commandId : granted) {
        const CommandRecord* command = RecordLookup::Find<CommandRecord>(commandId);
        // The test for a held command keeps the list free of doubles when two columns name the
        // same one. As the default items added no entry of their own, replacing one through
        // SetSkillSlot takes off the command granted here.
        if (command != nullptr && std::find(commands.begin(), commands.end(), command) == commands.end())
            commands.push_back(command);
    }
}

void CharacterJobs::SetCurrentJob(std::int32_t characterId, std::int32_t jobId) {
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    const std::vector<const MasterRecord*> known = UserDataManager::Instance().GetKnownJobs();
    // The known list is searched for the address of the job row, so it has to hold pointers into
    // the same table. A job not in it changes nothing and leaves no message.
    if (std::find(known.begin(), known.end(), &job) == known.end())
        return;
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == characterId)
            character->SetProgressId(job.GetId());
    // Also reached when no character matched in the loop; NotifyJobSet then reports the missing
    // id. Only the progress id has changed at this point, as commands and skill slots are
    // ChangeJob's work.
    NotifyJobSet(characterId, jobId);
    if (const auto* hook = ServiceHub::Instance().Hook<StaticTableHook>())
        hook->NotifyChanged(characterId);
}

void CharacterJobs::NotifyJobSet(std::int32_t characterId, std::int32_t jobId) {
    OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("job {} is not announced", jobId));
    if (character == nullptr)
        return;
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterRulesHook>())
        hook->OnUnequip(character, jobId);
}

void CharacterJobs::ToggleAllJobTiers() {
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        const std::int32_t paired = GetPairedJobId(character->GetProgressId());
        // The row must exist before the id is stored. Jobs outside 1 to 12 pair with 0, which
        // changes nothing unless the table has a row 0. Commands, slots and hooks are not touched
        // here.
        if (RecordLookup::Find<Table23Record>(paired) != nullptr)
            character->SetProgressId(paired);
    }
}

void CharacterJobs::SetCharacterRecord(std::int32_t characterId, std::int32_t characterRecordId) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(characterRecordId);
    if (character == nullptr || record == nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {} cannot take character record {}", characterId, characterRecordId));
        return;
    }
    character->SetCharacterRecord(record, true);
}

void CharacterJobs::AddJobEntry(std::int32_t characterId, std::int32_t jobId) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr || RecordLookup::Find<Table23Record>(jobId) == nullptr)
        return;
    // A character has one entry per job. Adding a job again keeps the existing entry and its
    // counter instead of setting it back to 1.
    for (const auto& entry : character->ProgressEntries())
        if (entry != nullptr && entry->GetProgressId() == jobId)
            return;
    auto entry = std::make_shared<ProgressEntry>(std::make_shared<ProgressEntryData>());
    entry->SetProgressId(jobId);
    entry->SetCounterA(1);
    character->ProgressEntries().push_back(std::move(entry));
}

std::int32_t CharacterJobs::GetPairedJobId(std::int32_t jobId) {
    // Two blocks of six are matched by position: 3 gives 9 and 9 gives 3, so applying it twice
    // returns the starting id. 0 means no pair.
    if (jobId >= 1 && jobId <= 6)
        return jobId + 6;
    if (jobId >= 7 && jobId <= 12)
        return jobId - 6;
    return 0;
}

void CharacterJobs::SetFixedIdList(std::int32_t characterId) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "its fixed list stays");
    if (character == nullptr)
        return;
    // Replaces the whole list, so calling it again does not append the ids a second time.
    character->IdListC().assign(kFixedIds.begin(), kFixedIds.end());
}

// --- skill slots and the special item -------------------------------------------------------------------

std::int32_t CharacterJobs::FirstItemGranting(std::int32_t kind, std::int32_t targetId) {
    // HasInstance comes first so that Instance is not used before the master data exists. In that
    // case, as with a missing table, the answer is the same 0 as for no match.
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<ContentRecord>() == nullptr)
        return 0;
    const auto* items = MasterData::Instance()->GetAll<ContentRecord>();
    if (items == nullptr)
        return 0;
    // Several items may target the same record; the first row that FindFirst meets is the one
    // used.
    const ContentRecord* item = items->FindFirst([kind, targetId](const ContentRecord& row) {
        return row.GetContentKind() == kind && row.GetTargetId() == targetId;
    });
    return item == nullptr ? 0 : item->GetId();
}

void CharacterJobs::ApplySkill(OwnedCharacter& character, std::int32_t itemId) {
    try {
        // Failures inside the try block end as a log line, so SetSkillSlot goes on to its hooks
        // even if the item grants nothing. An item whose ability or command record is missing also
        // grants nothing, but without a message.
        const ContentRecord& item = RequireItem(itemId);
        if (item.GetContentKind() == kAbilityItemKind) {
            if (const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(item.GetTargetId()))
                character.Pairs().push_back(std::make_shared<IdPairRecord>(ability, &item, 0));
        } else if (item.GetContentKind() == kCommandItemKind) {
            if (const CommandRecord* command = RecordLookup::Find<CommandRecord>(item.GetTargetId()))
                character.LinkedRecords().push_back(command);
            // Runs once the command is in the list, so the equipment-rule hook sees the character
            // with it when the accessories are announced.
            CharacterEquipment::RunAccessoryHooks(character);
        } else {
            throw eng::ArgumentException(
                fmt::format("Item {} of kind {} is no skill item", itemId, item.GetContentKind()));
        }
    } catch (const eng::Exception& error) {
        WriteGameLog(
            fmt::format("Character {} is not granted item {}: {}", character.GetId(), itemId, error.what()));
    }
}

void CharacterJobs::RemoveSkillGrants(OwnedCharacter& character, std::int32_t itemId) {
    // Undoes one grant of ApplySkill, choosing the list by item kind in the same way; the two must
    // stay matched if a kind is added. A grant that is already gone is passed over without a
    // message.
    try {
        const ContentRecord& item = RequireItem(itemId);
        if (item.GetContentKind() == kAbilityItemKind)
            RemoveFirstLearnEntry(character, item.GetTargetId());
        else if (item.GetContentKind() == kCommandItemKind)
            RemoveFirstCommand(character, item.GetTargetId());
        else
            throw eng::ArgumentException(
                fmt::format("Item {} of kind {} is no skill item", itemId, item.GetContentKind()));
    } catch (const eng::Exception& error) {
        WriteGameLog(fmt::format("Character {} keeps what item {} granted: {}", character.GetId(), itemId,
                                 error.what()));
    }
}

bool CharacterJobs::SetSkillSlot(std::int32_t characterId, std::int32_t index, std::int32_t itemId) {
    OwnedCharacter* character = CharacterLookup::Find(characterId);
    if (character == nullptr)
        throw eng::KeyNotFoundException(
            fmt::format("No character has the id {}; its skill slot {} is not set", characterId, index));
    std::int32_t& slot = SkillSlotAt(*character, index);
    // The old id is saved before the slot is overwritten, as it is the only record of which grant
    // has to be taken back.
    const std::int32_t old = slot;
    slot = itemId;
    if (old != 0)
        RemoveSkillGrants(*character, old);
    // An itemId of 0 also comes here and ends as a log line unless an item record has that id.
    // ClearSkillSlot empties a slot without this step.
    ApplySkill(*character, itemId);
    if (const auto* hook = ServiceHub::Instance().Hook<CharacterRulesHook>())
        hook->OnRestored(character);
    // The answer comes from the hook alone; without a CommandChangeHook it is false even though
    // the slot was changed.
    const auto* question = ServiceHub::Instance().Hook<CommandChangeHook>();
    return question != nullptr && question->OnCommandsChanged(*character);
}

void CharacterJobs::ClearSkillSlot(std::int32_t characterId, std::int32_t index) {
    // Uses the same checks as SetSkillSlot, but an unknown character or a bad index ends in the
    // game log here instead of reaching the caller.
    try {
        OwnedCharacter* character = CharacterLookup::Find(characterId);
        if (character == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("No character has the id {}; its skill slot {} stays", characterId, index));
        std::int32_t& slot = SkillSlotAt(*character, index);
        const std::int32_t old = slot;
        // The slot stays in the list with 0, so the indexes of the slots behind it do not shift.
        // ApplyJob skips such a slot when no item has the id 0.
        slot = 0;
        if (old != 0)
            RemoveSkillGrants(*character, old);
        if (const auto* hook = ServiceHub::Instance().Hook<CharacterRulesHook>())
            hook->OnRestored(character);
    } catch (const eng::Exception& error) {
        WriteGameLog(error.what());
    }
}

void CharacterJobs::SetSpecialItem(std::int32_t characterId, std::int32_t itemId) {
    OwnedCharacter* character =
        CharacterLookup::FindOrReport(characterId, fmt::format("special item {} is not stored", itemId));
    if (character == nullptr)
        return;
    const ContentRecord* item = FindItem(itemId);
    if (item == nullptr) {
        eng::Debug::LogError(fmt::format("No item record has the id {}; character {} keeps its special item",
                                         itemId, characterId));
        return;
    }
    // Nothing is written until the item is known to exist and to be of kind 9, so a refused id
    // leaves the stored one in force.
    if (item->GetContentKind() != kSpecialItemKind) {
        eng::Debug::LogError(fmt::format("Item {} of kind {} is no special item; character {} keeps its own",
                                         itemId, item->GetContentKind(), characterId));
        return;
    }
    character->SetSavedIntB(itemId);
}

void CharacterJobs::ResetById(std::int32_t characterId) {
    OwnedCharacter* character = CharacterLookup::FindOrReport(characterId, "its special item stays");
    if (character == nullptr)
        return;
    // Writes 0 directly, since SetSpecialItem would look 0 up as an item and could refuse it.
    character->SetSavedIntB(0);
}

void CharacterJobs::InstallReset() {
    // Stores a plain function pointer, so a repeated call changes nothing. Code that goes through
    // resetCharacter reaches ResetById only after this has run.
    UserDataHooks::Current().resetCharacter = &ResetById;
}

}  // namespace game
