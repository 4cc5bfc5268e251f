#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "game/data/master/ConditionRecord.h"
#include "game/event/commands/EventCommands.h"
#include "game/event/interpreter/CharacterScriptHelper.h"
#include "game/event/interpreter/EventCommandSeams.h"
#include "game/event/interpreter/PartyScriptHelper.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/field/events/FieldLoaderHost.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/owned/PartyMemberStatus.h"
#include "game/state/party/CharacterEquipment.h"
#include "game/state/party/CharacterJobs.h"
#include "game/state/party/CharacterLearning.h"
#include "game/state/party/CharacterLookup.h"
#include "game/state/party/CharacterNames.h"
#include "game/state/party/CharacterStatus.h"
#include "game/state/party/EquipmentOptimiser.h"
#include "game/state/party/UserDataRules.h"
#include "game/state/script/ScriptException.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/facades/RenameFacade.h"

namespace game {

namespace {

// The condition kind (a condition record's int 1) a revival lifts, and the HP it leaves.
constexpr std::int32_t kReviveKind = 5;
constexpr std::int32_t kReviveHp = 1;
// The first character's own class, the class it leaves behind, and the character the refills skip.
constexpr std::int32_t kFirstClass = 1;
constexpr std::int32_t kLeftClass = 19;
constexpr std::int32_t kRefillSkipped = 14;
// Number 12's command keeps in int register 0 whether it made the character.
constexpr std::int32_t kCreatedRegister = 0;

std::vector<std::int32_t> CareActiveMembers() {
    std::vector<std::int32_t> members;
    CharacterScriptHelper::CollectPartyIds(members, 0);
    return members;
}

bool HoldsReviveCondition(std::int32_t instanceId) {
    return !PartyScriptHelper::IsFreeOfConditions(instanceId, false, true);
}

// Every held condition of the revival's kind goes (by its own record id, whichever record carries the
// kind), then the character stands at 1 HP.
void Revive(std::int32_t instanceId) {
    std::vector<std::int32_t> records;
    if (const OwnedCharacter* character = CharacterLookup::Find(instanceId);
        character != nullptr && character->GetParameters() != nullptr) {
        for (const ConditionRecord* held : character->GetParameters()->Conditions()) {
            if (held != nullptr && held->GetInt01() == kReviveKind)
                records.push_back(held->GetId());
        }
    }
    for (const std::int32_t record : records)
        CharacterStatus::RemoveCondition(instanceId, record, true);
    EventCommands::SetMemberHp(instanceId, kReviveHp);
}

}  // namespace

// --- the shared routines ----------------------------------------------------------------------------------

std::int32_t EventCommands::OpenNameEntry(std::int32_t number, bool firstFrame) {
    RenameFacade& rename = RenameFacade::Instance();
    if (!firstFrame)
        return rename.Busy() ? 1 : 0;
    if (!CharacterScriptHelper::FindInstanceId(number)) {
        // Made owned but not joined; what it wears does not enter the item list.
        EnsureCharacterOwned(number);
        ResolveIdOrThrow(number);
    }
    // The screen keeps the start name as the one to fall back to.
    rename.StartRename(number, true);
    return 1;
}

void EventCommands::RefillEquipmentOfMembers(bool all, bool inActiveFormation) {
    const std::vector<std::int32_t> members = CareActiveMembers();
    for (const auto& character : UserDataManager::Instance().GetCharacters(false)) {
        if (character->GetCharacterId() == kRefillSkipped)
            continue;
        const bool placed = std::find(members.begin(), members.end(), character->GetId()) != members.end();
        if (!all && placed != inActiveFormation)
            continue;
        // Every place takes the item the item query puts first for it again.
        CharacterEquipment::UnequipAll(character->GetId());
    }
}

void EventCommands::OptimizeEquipmentOf(std::int32_t number) {
    EquipmentOptimiser::OptimizeEquipmentById(ResolveIdOrThrow(number));
}

// --- the commands -----------------------------------------------------------------------------------------

template <std::int32_t N>
std::int32_t EventCommands::NameMemberCommand(ScriptContext& context) {
    return OpenNameEntry(N, context.IsFirstFrame());
}

std::int32_t EventCommands::NameMember01(ScriptContext& context) {
    constexpr std::int32_t kNumber = 1;
    if (context.IsFirstFrame()) {
        const auto joined = UserDataManager::Instance().GetCharacters(false);
        const auto first = std::find_if(joined.begin(), joined.end(), [](const auto& character) {
            return character->GetCharacterId() == kNumber;
        });
        if (first == joined.end())
            throw ScriptException(
                fmt::format("Character {} is not in the party; it cannot be named", kNumber));
        const std::int32_t id = (*first)->GetId();
        if ((*first)->GetProgressId() != kFirstClass) {
            UserDataRules::LearnForParty(kFirstClass);
            CharacterJobs::SetCurrentJob(id, kFirstClass);
            UserDataRules::ForgetRecord(kLeftClass);
            const std::string& key = Data().DefaultNameKey;
            if (MessageTable::HasInstance() && !key.empty())
                CharacterNames::SetByQuery(id, MessageTable::Instance()->Get(key));
        }
    }
    return OpenNameEntry(kNumber, context.IsFirstFrame());
}

std::int32_t EventCommands::NameMember12(ScriptContext& context) {
    constexpr std::int32_t kNumber = 12;
    if (context.IsFirstFrame())
        context.SetInt(kCreatedRegister, CharacterScriptHelper::FindInstanceId(kNumber) ? 0 : 1);
    const std::int32_t result = OpenNameEntry(kNumber, context.IsFirstFrame());
    if (result == 0 && context.GetInt(kCreatedRegister) == 1)
        RaiseToPartyAverageLevel(kNumber, true);
    return result;
}

std::int32_t EventCommands::AddRecord8ToMember01(ScriptContext& /*context*/) {
    // A character who knows it already gets a log line from the learning rules, and nothing else.
    CharacterLearning::AddLearnEntry(ResolveIdOrThrow(1), 8);
    return 0;
}

std::int32_t EventCommands::MasterEntry139ForMember06(ScriptContext& /*context*/) {
    CharacterLearning::MasterAbility(ResolveIdOrThrow(6), 139);
    return 0;
}

std::int32_t EventCommands::MasterIdTableAForMember03(ScriptContext& /*context*/) {
    const std::int32_t id = ResolveIdOrThrow(3);
    for (const std::int32_t record : Data().IdTableA)
        CharacterLearning::MasterAbility(id, record);
    return 0;
}

std::int32_t EventCommands::RefillEquipmentAll(ScriptContext& /*context*/) {
    RefillEquipmentOfMembers(true, true);
    return 0;
}

std::int32_t EventCommands::RefillEquipmentActive(ScriptContext& /*context*/) {
    RefillEquipmentOfMembers(false, true);
    return 0;
}

std::int32_t EventCommands::RefillEquipmentReserve(ScriptContext& /*context*/) {
    RefillEquipmentOfMembers(false, false);
    return 0;
}

std::int32_t EventCommands::OptimizeEquipmentMember01(ScriptContext& /*context*/) {
    OptimizeEquipmentOf(1);
    return 0;
}

std::int32_t EventCommands::OptimizeEquipmentMember05(ScriptContext& /*context*/) {
    OptimizeEquipmentOf(5);
    return 0;
}

std::int32_t EventCommands::ReviveCondition5PartyIfAll(ScriptContext& /*context*/) {
    // All or nothing: the walk finds out first, then every member is revived.
    std::vector<std::int32_t> queued;
    bool all = true;
    for (const std::int32_t id : CareActiveMembers()) {
        if (HoldsReviveCondition(id))
            queued.push_back(id);
        else
            all = false;
    }
    if (all) {
        for (const std::int32_t id : queued)
            Revive(id);
    }
    return 0;
}

std::int32_t EventCommands::ReviveCondition5Members(ScriptContext& /*context*/) {
    for (const std::int32_t id : CareActiveMembers()) {
        if (HoldsReviveCondition(id))
            Revive(id);
    }
    return 0;
}

std::int32_t EventCommands::NameFieldCharacter(ScriptContext& context) {
    RenameFacade& rename = RenameFacade::Instance();
    if (!context.IsFirstFrame())
        return rename.Busy() ? 1 : 0;
    // The character the map's load names, by instance id; nothing is made here. With none (or an id no owned
    // character has) nothing starts and the command ends on its next frame.
    FieldLoaderHost* loader = EventCommandSeams::Current().LoaderHost();
    const OwnedCharacter* character =
        loader == nullptr ? nullptr : CharacterLookup::Find(loader->GetCharacterId());
    if (character != nullptr)
        rename.StartRename(character->GetCharacterId(), true);
    return 1;
}

// --- registration -----------------------------------------------------------------------------------------

namespace {

template <std::int32_t N>
struct NameMember {
    static std::int32_t Run(ScriptContext& c) { return EventCommands::NameMemberCommand<N>(c); }
};

template <std::int32_t... N>
void AddNameCommands(EventCommands::CommandTable& table, std::integer_sequence<std::int32_t, N...>) {
    (EventCommands::Register(table, fmt::format("NameMember{:02}", N), &NameMember<N>::Run), ...);
}

}  // namespace

void EventCommands::RegisterCharacterCareCommands(CommandTable& table) {
    Register(table, "NameMember01", &NameMember01);
    AddNameCommands(table, std::integer_sequence<std::int32_t, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14>{});
    Register(table, "NameMember12", &NameMember12);
    Register(table, "NameFieldCharacter", &NameFieldCharacter);
    Register(table, "AddRecord8ToMember01", &AddRecord8ToMember01);
    Register(table, "MasterEntry139ForMember06", &MasterEntry139ForMember06);
    Register(table, "MasterIdTableAForMember03", &MasterIdTableAForMember03);
    Register(table, "RefillEquipmentAll", &RefillEquipmentAll);
    Register(table, "RefillEquipmentActive", &RefillEquipmentActive);
    Register(table, "RefillEquipmentReserve", &RefillEquipmentReserve);
    Register(table, "OptimizeEquipmentMember01", &OptimizeEquipmentMember01);
    Register(table, "OptimizeEquipmentMember05", &OptimizeEquipmentMember05);
    Register(table, "ReviveCondition5PartyIfAll", &ReviveCondition5PartyIfAll);
    Register(table, "ReviveCondition5Members", &ReviveCondition5Members);
}

}  // namespace game
