// CharacterDataUtil: the adjustable parameters and the bonus block, jobs, skill slots, the special item and
// the name variables.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/state/owned/BattleUtility.h"
#include "game/state/owned/ParameterKind.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/owned/StatusBonusSet.h"
#include "game/data/master/AbilityRecord.h"
#include "game/data/master/CommandRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/DataNotFoundException.h"
#include "game/data/master/IdPairRecord.h"
#include "game/data/master/MasterData.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/master/TableRecords.h"
#include "game/state/party/CharacterDataUtil.h"
#include "game/data/hooks/CharacterRulesHook.h"
#include "game/data/hooks/CommandChangeHook.h"
#include "game/data/hooks/StaticTableHook.h"
#include "game/core/log/Log.h"
#include "game/system/messages/MessageTable.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The master table of the message variables that show the characters' names: text 0 the variable, text 1
// the message key of the default name, int 1 the character record id.
using NameVariableRecord = Table81Record;

// Item kinds (int 2 of the item record) that skill slots and the special item hold.
constexpr std::int32_t kAbilityItemKind = 4;
constexpr std::int32_t kCommandItemKind = 7;
constexpr std::int32_t kSpecialItemKind = 9;

// The ids the fixed id list holds, in order.
constexpr std::array<std::int32_t, 6> kFixedIds{882, 899, 924, 930, 337, 345};

// The natural bonus set's terms the bonus block operations work on, in their order, each with the record
// column that raises it. These are the four terms the natural values add.
struct BonusTerm {
    ParameterKind kind;
    // The columns don't follow the order of the kinds: Kind14 is raised from int 6 and Kind6 from
    // int 5, so each term has to carry its own column.
    int column;
};
constexpr std::array<BonusTerm, 4> kBonusTerms{{{ParameterKind::Kind4, 3},
                                                {ParameterKind::Kind5, 4},
                                                {ParameterKind::Kind14, 6},
                                                {ParameterKind::Kind6, 5}}};

// The hub hook of class H, when the hub still holds one.
template <class H>
const H* HubHook() {
    return ServiceHub::Instance().Hook<H>();
}

// Turns missing parameters into an exception, so the bonus block operations can work on a plain
// reference. AddToParameter tests the pointer itself instead, because it skips such a character
// rather than stopping.
PartyMemberStatus& ParametersOf(const OwnedCharacter& character) {
    PartyMemberStatus* status = character.GetParameters();
    if (status == nullptr)
        throw eng::NullReferenceException(fmt::format("Character {} has no parameters", character.GetId()));
    return *status;
}

// The kind's permanent bonus is one of the adjustable run: kinds 1 to 19 and 202.
bool IsAdjustableKind(std::int32_t kind) {
    return (kind >= 1 && kind <= 19) || kind == ToInt(ParameterKind::Kind202);
}

// Keeps a sum inside the 32-bit range instead of letting it wrap: 2147483647 plus 1 is 2147483648
// in 64 bits and is clamped back to 2147483647.
std::int32_t SaturatedSum(std::int32_t a, std::int32_t b) {
    // One operand is widened before the addition. Adding two 32-bit values first would already
    // overflow, which is undefined for signed integers, and the clamp would come too late.
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(),
                                                              std::numeric_limits<std::int32_t>::max()));
}

// Null is an ordinary answer here: ApplyJob skips such a slot and SetSpecialItem reports it.
// Callers that can't go on without the record use RequireItem.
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

// The first item record (in table order) of the kind whose target id (int 3) is the id; 0 when none is.
std::int32_t FirstItemGranting(std::int32_t kind, std::int32_t targetId) {
    // The table is checked before its rows are asked for, so with master data absent or the table
    // not loaded the answer is 0, the same as for no match. ApplyJob reads 0 as "no default item".
    if (!MasterData::HasInstance() || MasterData::Instance()->GetTable<ContentRecord>() == nullptr)
        return 0;
    const auto* items = MasterData::Instance()->GetAll<ContentRecord>();
    if (items == nullptr)
        return 0;
    const ContentRecord* item = items->FindFirst([kind, targetId](const ContentRecord& row) {
        return row.GetContentKind() == kind && row.GetTargetId() == targetId;
    });
    return item == nullptr ? 0 : item->GetId();
}

// Removes the first learn entry whose ability record has the id.
void RemoveFirstLearnEntry(OwnedCharacter& character, std::int32_t abilityId) {
    auto& entries = character.Pairs();
    // At most one entry goes per call. An ability granted twice has two entries, and the second
    // stays until its own grant is taken back.
    const auto entry = std::find_if(entries.begin(), entries.end(), [abilityId](const auto& pair) {
        return pair != nullptr && pair->GetFirst() != nullptr && pair->GetFirst()->GetId() == abilityId;
    });
    if (entry != entries.end())
        entries.erase(entry);
}

// Removes the first command with the id.
void RemoveFirstCommand(OwnedCharacter& character, std::int32_t commandId) {
    // The list is the character's own, taken by reference, so the erase below changes the
    // character directly. As with learn entries, duplicates lose one element per call.
    auto& commands = character.LinkedRecords();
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
    // The valid range depends on the character, since ApplyJob may leave fewer than three slots.
    // With two slots, indexes 0 and 1 pass and 2 throws.
    if (index < 0 || static_cast<std::size_t>(index) >= slots.size())
        throw eng::IndexOutOfRangeException(fmt::format("Character {} has no skill slot {} (it has {})",
                                                        character.GetId(), index, slots.size()));
    return slots[static_cast<std::size_t>(index)];
}

// Whether master data and the message tables are there to set name variables with, and the name-variable
// table has loaded.
const RecordDictionary<NameVariableRecord>* NameVariables() {
    // Both singletons are tested before Instance() is used on them. Callers treat null as "nothing
    // to do yet" and return without an error, and after a non-null answer they may use
    // MessageTable::Instance() directly.
    if (!MasterData::HasInstance() || !MessageTable::HasInstance() ||
        MasterData::Instance()->GetTable<NameVariableRecord>() == nullptr)
        return nullptr;
    return MasterData::Instance()->GetAll<NameVariableRecord>();
}

}  // namespace

// --- adjustable parameters and the bonus block ----------------------------------------------------------

OwnedCharacter* CharacterDataUtil::AddToParameter(std::int32_t characterId, std::int32_t kind,
                                                  std::int32_t amount) const {
    // Stays null when no held character has the id. Otherwise it ends as the last match in list
    // order, including a match that has no parameters and was left unchanged.
    OwnedCharacter* last = nullptr;
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr || character->GetId() != characterId)
            continue;
        last = character.get();
        PartyMemberStatus* status = character->GetParameters();
        if (status == nullptr)
            continue;
        if (IsAdjustableKind(kind)) {
            const auto parameter = static_cast<ParameterKind>(kind);
            // A negative amount lowers the bonus: 10 with an amount of -3 becomes 7. The sum
            // saturates at the 32-bit limits, but no other bound is applied here.
            status->SetPermanentBonus(parameter, SaturatedSum(status->GetPermanentBonus(parameter), amount));
        }
        // Also for a kind without a parameter: the maximum HP may have changed before this call.
        BattleUtility::UpdateLowHpCondition(*status);
    }
    return last;
}

// Zeroes the four terms of kBonusTerms and leaves the rest of the natural bonus set alone. Throws
// when the character has no parameters.
void CharacterDataUtil::ResetBonusBlock(OwnedCharacter& character) const {
    StatusBonusSet& bonus = ParametersOf(character).GetNaturalBonusSet();
    for (const BonusTerm& term : kBonusTerms)
        bonus.SetTerm(term.kind, 0);
}

// Looks the character up by owned id and then does the same as ResetBonusBlock, including its
// exception for missing parameters. Without a character nothing changes.
void CharacterDataUtil::ResetBonusBlockById(std::int32_t characterId) const {
    OwnedCharacter* character = FindOrReport(characterId, "its bonus block stays");
    if (character == nullptr)
        return;
    ResetBonusBlock(*character);
}

// Each term becomes the larger of its present value and the record's column, so terms never fall
// here. A term of 40 stays 40 against a column of 35 and becomes 52 against 52. Raising with the
// same record twice therefore changes nothing more, and the order of several records doesn't
// matter. Start from ResetBonusBlock when old values must not survive.
void CharacterDataUtil::RaiseBonusBlock(OwnedCharacter& character, const MasterRecord* record) const {
    // Tested before the parameters are fetched, so a null record is logged and leaves the
    // character unchanged, even one without parameters.
    if (record == nullptr) {
        eng::Debug::LogError(
            fmt::format("Character {}: no record to raise the bonus block to", character.GetId()));
        return;
    }
    StatusBonusSet& bonus = ParametersOf(character).GetNaturalBonusSet();
    for (const BonusTerm& term : kBonusTerms)
        bonus.SetTerm(term.kind, std::max(bonus.GetTerm(term.kind), record->GetInt(term.column)));
}

// A null record is passed on as it is; RaiseBonusBlock does the reporting.
void CharacterDataUtil::RaiseBonusBlockById(std::int32_t characterId, const MasterRecord* record) const {
    OwnedCharacter* character = FindOrReport(characterId, "its bonus block stays");
    if (character == nullptr)
        return;
    RaiseBonusBlock(*character, record);
}

// --- jobs -----------------------------------------------------------------------------------------------

void CharacterDataUtil::ChangeJob(std::int32_t characterId, std::int32_t jobId) const {
    // The progress id is read below as the job whose grants are taken away, and this method
    // doesn't update it. SetCurrentJob writes it, so calling that first would make the removal
    // work on the new job instead of the old one.
    OwnedCharacter* character = FindOrReport(characterId, fmt::format("it does not change to job {}", jobId));
    if (character == nullptr)
        return;
    // The old job's grants go before the new ones come. In the other order, a command both jobs
    // grant would be found already held by ApplyJob, not added, and then be open to removal.
    RemoveJobGrants(*character, character->GetProgressId());
    ApplyJob(*character, jobId);
    if (const auto* hook = HubHook<CharacterRulesHook>())
        hook->OnEquip(character, jobId);
}

void CharacterDataUtil::ApplyJob(OwnedCharacter& character, std::int32_t jobId) const {
    // The job record and everything derived from it are read before the character is touched, so
    // the steps that change the character work from finished lists.
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    std::vector<std::int32_t> granted;
    // Columns 1 to 5 hold the command ids the job grants, with 0 for an unused column.
    for (int column = 1; column <= 5; ++column)
        if (job.GetInt(column) != 0)
            granted.push_back(job.GetInt(column));
    // Only columns 2 to 4 get a default slot item: i = 0 reads column 2 and i = 2 reads column 4.
    // Commands from columns 1 and 5 are granted without a slot.
    std::array<std::int32_t, 3> defaults{};
    for (int i = 0; i < 3; ++i)
        defaults[static_cast<std::size_t>(i)] = FirstItemGranting(kCommandItemKind, job.GetInt(2 + i));

    // What the items in the slots granted goes with them.
    for (const std::int32_t itemId : character.IdListD()) {
        const ContentRecord* item = FindItem(itemId);
        if (item == nullptr)
            continue;
        if (item->GetContentKind() == kAbilityItemKind) {
            // Mirrors ApplySkill, which adds a learn entry only when the ability record exists.
            if (RecordLookup::Find<AbilityRecord>(item->GetTargetId()) != nullptr)
                RemoveFirstLearnEntry(character, item->GetTargetId());
        } else if (item->GetContentKind() == kCommandItemKind) {
            if (const CommandRecord* command = RecordLookup::Find<CommandRecord>(item->GetTargetId())) {
                // One command is removed per slot item, matched by record address. If the new job
                // grants that same command, the last step of this method puts it back.
                auto& commands = character.LinkedRecords();
                const auto held = std::find(commands.begin(), commands.end(), command);
                if (held != commands.end())
                    commands.erase(held);
            }
        }
    }

    // The default items take the slots without granting anything: the job grants their commands itself.
    auto& slots = character.IdListD();
    // The list is rebuilt without gaps, so a slot's position doesn't tell which job column it came
    // from. Defaults of 12, 0 and 15 give two slots, with 12 at index 0 and 15 at index 1.
    slots.clear();
    for (const std::int32_t itemId : defaults)
        if (itemId != 0)
            slots.push_back(itemId);

    auto& commands = character.LinkedRecords();
    for (const std::int32_t commandId : granted) {
        const CommandRecord* command = RecordLookup::Find<CommandRecord>(commandId);
        // Ids without a command record are skipped, and a command already held isn't added again.
        // ApplySkill makes no such check, so a slot item can add a second copy.
        if (command != nullptr && std::find(commands.begin(), commands.end(), command) == commands.end())
            commands.push_back(command);
    }
}

void CharacterDataUtil::SetCurrentJob(std::int32_t characterId, std::int32_t jobId) const {
    const Table23Record& job = MasterData::GetRequired<Table23Record>(jobId);
    // The known jobs are compared with the job by address, not by id, so the list has to point at
    // the master table's own records. A job that isn't in it leaves the character unchanged and
    // triggers no hook.
    const std::vector<const MasterRecord*> known = UserDataManager::Instance().GetKnownJobs();
    if (std::find(known.begin(), known.end(), &job) == known.end())
        return;
    // Updates every held character with this id rather than stopping at the first.
    for (const auto& character : UserDataManager::Instance().Characters())
        if (character != nullptr && character->GetId() == characterId)
            character->SetProgressId(job.GetId());
    // Follows the write above, so a hook that reads the character's progress id already sees the
    // new job.
    NotifyJobSet(characterId, jobId);
    if (const auto* hook = HubHook<StaticTableHook>())
        hook->NotifyChanged(characterId);
}

// Changes nothing on the character itself; it passes the character and the job id to the rules
// hook, if there is one.
void CharacterDataUtil::NotifyJobSet(std::int32_t characterId, std::int32_t jobId) const {
    OwnedCharacter* character = FindOrReport(characterId, fmt::format("job {} is not announced", jobId));
    if (character == nullptr)
        return;
    if (const auto* hook = HubHook<CharacterRulesHook>())
        hook->OnUnequip(character, jobId);
}

// --- names and the fixed list ---------------------------------------------------------------------------

void CharacterDataUtil::SetByQuery(std::int32_t characterId, const std::string& name) const {
    OwnedCharacter* character = FindOrReport(characterId, "its name is not set");
    if (character == nullptr)
        return;
    character->SetName(name);
    // Must follow SetName, because publishing reads the name back from the held character. The
    // argument is the character record id, the key of the name variable table, not the owned id
    // this method was called with.
    PublishNameVariable(character->GetCharacterId());
}

void CharacterDataUtil::PublishNameVariable(std::int32_t characterRecordId) const {
    const auto* variables = NameVariables();
    if (variables == nullptr)
        return;
    // A character record without a row in the table has no name variable, and then neither the
    // message table nor the hook is touched.
    const NameVariableRecord* variable = variables->FindFirst(
        [characterRecordId](const NameVariableRecord& row) { return row.GetInt01() == characterRecordId; });
    if (variable == nullptr)
        return;
    const auto& characters = UserDataManager::Instance().Characters();
    // The lookup goes by record id, so if several held characters share one, the first in list
    // order supplies the name.
    const auto character =
        std::find_if(characters.begin(), characters.end(), [characterRecordId](const auto& held) {
            return held != nullptr && held->GetCharacterId() == characterRecordId;
        });
    if (character == characters.end())
        return;
    MessageTable::Instance()->SetVariable(variable->GetString0(), (*character)->GetName());
    // The hook gets the owned id, while the lookups above used the record id.
    if (const auto* hook = HubHook<StaticTableHook>())
        hook->NotifyChanged((*character)->GetId());
}

void CharacterDataUtil::RefreshNameVariables() const {
    const auto* variables = NameVariables();
    if (variables == nullptr)
        return;
    // Works in two passes: each variable first gets its default text, then held characters
    // overwrite theirs. The order matters, since the defaults would otherwise replace the players'
    // names. A variable whose character isn't held ends up showing its default.
    MessageTable& messages = *MessageTable::Instance();
    for (const NameVariableRecord& variable : *variables)
        messages.SetVariable(variable.GetString0(), messages.Get(variable.GetString1()));
    for (const auto& character : UserDataManager::Instance().Characters()) {
        if (character == nullptr)
            continue;
        const std::int32_t recordId = character->GetCharacterId();
        const NameVariableRecord* variable = variables->FindFirst(
            [recordId](const NameVariableRecord& row) { return row.GetInt01() == recordId; });
        if (variable != nullptr)
            messages.SetVariable(variable->GetString0(), character->GetName());
    }
    // One rebuild after both passes takes the place of the per-character NotifyChanged that
    // PublishNameVariable sends.
    if (const auto* hook = HubHook<StaticTableHook>())
        hook->Rebuild();
}

void CharacterDataUtil::SetFixedIdList(std::int32_t characterId) const {
    OwnedCharacter* character = FindOrReport(characterId, "its fixed list stays");
    if (character == nullptr)
        return;
    // Replaces the whole list, so earlier contents are lost and a repeated call gives the same six
    // ids.
    character->IdListC().assign(kFixedIds.begin(), kFixedIds.end());
}

// --- skill slots and the special item -------------------------------------------------------------------

void CharacterDataUtil::ApplySkill(OwnedCharacter& character, std::int32_t itemId) const {
    try {
        const ContentRecord& item = RequireItem(itemId);
        if (item.GetContentKind() == kAbilityItemKind) {
            // When the item's target has no ability record, nothing is added and nothing is
            // logged. The command branch treats a missing command the same way.
            if (const AbilityRecord* ability = RecordLookup::Find<AbilityRecord>(item.GetTargetId()))
                character.Pairs().push_back(std::make_shared<IdPairRecord>(ability, &item, 0));
        } else if (item.GetContentKind() == kCommandItemKind) {
            if (const CommandRecord* command = RecordLookup::Find<CommandRecord>(item.GetTargetId()))
                character.LinkedRecords().push_back(command);
            // Runs for each command item, even when no command record was found. Ability items
            // don't reach it.
            RunAccessoryHooks(character);
        } else {
            throw eng::ArgumentException(
                fmt::format("Item {} of kind {} is no skill item", itemId, item.GetContentKind()));
        }
    } catch (const eng::Exception& error) {
        // An eng::Exception from the block above ends here as a log line, so SetSkillSlot goes on
        // to its hooks even when the grant failed.
        WriteGameLog(
            fmt::format("Character {} is not granted item {}: {}", character.GetId(), itemId, error.what()));
    }
}

// Matches by target id, not by where the grant came from. If the job and a slot item both gave the
// same command, whichever copy stands first in the list is removed.
void CharacterDataUtil::RemoveSkillGrants(OwnedCharacter& character, std::int32_t itemId) const {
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

bool CharacterDataUtil::SetSkillSlot(std::int32_t characterId, std::int32_t index,
                                     std::int32_t itemId) const {
    // An unknown character and a bad index both throw before anything changes. ClearSkillSlot logs
    // the same cases instead, so callers of this method must be ready for the exceptions.
    OwnedCharacter* character = Find(characterId);
    if (character == nullptr)
        throw eng::KeyNotFoundException(
            fmt::format("No character has the id {}; its skill slot {} is not set", characterId, index));
    std::int32_t& slot = SkillSlotAt(*character, index);
    // A copy, because slot is a reference that the next line overwrites. With 12 in the slot and
    // 15 as the new item, old stays 12, the grants of 12 are removed and those of 15 are added.
    const std::int32_t old = slot;
    slot = itemId;
    // 0 marks an empty slot, which has granted nothing to take back.
    if (old != 0)
        RemoveSkillGrants(*character, old);
    ApplySkill(*character, itemId);
    // Called after both grant changes, so the hook sees the character with the new item's grants
    // in place.
    if (const auto* hook = HubHook<CharacterRulesHook>())
        hook->OnRestored(character);
    const auto* question = HubHook<CommandChangeHook>();
    // The result is the hook's answer to the changed commands, and false when there is no such
    // hook. It doesn't tell whether the item was granted.
    return question != nullptr && question->OnCommandsChanged(*character);
}

void CharacterDataUtil::ClearSkillSlot(std::int32_t characterId, std::int32_t index) const {
    try {
        OwnedCharacter* character = Find(characterId);
        if (character == nullptr)
            throw eng::KeyNotFoundException(
                fmt::format("No character has the id {}; its skill slot {} stays", characterId, index));
        std::int32_t& slot = SkillSlotAt(*character, index);
        const std::int32_t old = slot;
        // The slot is emptied in place rather than erased, so the other slots keep their indexes
        // and this one can be filled again through SetSkillSlot.
        slot = 0;
        if (old != 0)
            RemoveSkillGrants(*character, old);
        if (const auto* hook = HubHook<CharacterRulesHook>())
            hook->OnRestored(character);
    } catch (const eng::Exception& error) {
        // Lookup failures, such as an unknown character or an index outside the slots, end as a
        // log line, and the caller gets no sign of them.
        WriteGameLog(error.what());
    }
}

void CharacterDataUtil::SetSpecialItem(std::int32_t characterId, std::int32_t itemId) const {
    OwnedCharacter* character =
        FindOrReport(characterId, fmt::format("special item {} is not stored", itemId));
    if (character == nullptr)
        return;
    // Both the record and its kind are checked before the store, so a refused item leaves the
    // previous special item in place. Storing the id is all that happens: unlike a skill slot
    // item, it grants nothing here.
    const ContentRecord* item = FindItem(itemId);
    if (item == nullptr) {
        eng::Debug::LogError(fmt::format("No item record has the id {}; character {} keeps its special item",
                                         itemId, characterId));
        return;
    }
    if (item->GetContentKind() != kSpecialItemKind) {
        eng::Debug::LogError(fmt::format("Item {} of kind {} is no special item; character {} keeps its own",
                                         itemId, item->GetContentKind(), characterId));
        return;
    }
    character->SetSavedIntB(itemId);
}

void CharacterDataUtil::ResetById(std::int32_t characterId) const {
    OwnedCharacter* character = FindOrReport(characterId, "its special item stays");
    if (character == nullptr)
        return;
    // 0 stands for no special item. It is written directly, without the item lookup that
    // SetSpecialItem makes.
    character->SetSavedIntB(0);
}

}  // namespace game
