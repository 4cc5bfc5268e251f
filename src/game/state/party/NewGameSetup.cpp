/*
 * Puts the saved state into its new-game form from constants and records of the master data.
 * ResetAll clears the script variables, places the player at the start location and then runs
 * ApplyStartingData, which sets up stock, option sources, jobs, party and field objects in turn.
 * The results go into shared singletons, so a step that throws leaves the earlier steps' changes
 * in place. How strict a step is varies: a missing start map or point throws, while many other
 * missing constants are skipped.
 */
#include "game/state/party/NewGameSetup.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "engine/core/Debug.h"
#include "game/data/master/CharacterRecord.h"
#include "game/data/master/ContentRecord.h"
#include "game/data/master/EquipmentRecord.h"
#include "game/data/master/GameConstantRecord.h"
#include "game/data/master/GameConstants.h"
#include "game/data/master/LocationRecord.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/RecordLookup.h"
#include "game/data/master/TableRecords.h"
#include "game/state/field/FieldLocationState.h"
#include "game/state/field/FieldObjectState.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/CharacterRoster.h"
#include "game/state/party/PartyRules.h"
#include "game/state/script/ScriptVariables.h"
#include "game/state/userdata/PartyFacade.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {
// The field-object table: int 7 marks the objects whose state a new game seeds (1 with the flag).
using FieldObjectRecord = Table50Record;
// The second table the item entries link to (the first is the equipment table).
using SecondLinkedRecord = Table11Record;
using JobRecord = Table23Record;

const GameConstantRecord* Constant(const char* key) {
    return GameConstants::Find(key);
}

// The constant, which must be there and name a record of T.
template <class T>
const T& RequireRecord(const char* key) {
    // The two failures have separate messages: the key is absent, or its value names no record of
    // T. The returned reference is therefore to a record that was found.
    const GameConstantRecord* constant = Constant(key);
    if (constant == nullptr)
        throw NewGameSetupError(fmt::format("new game: the constant '{}' is missing", key));
    const T* record = RecordLookup::Find<T>(constant->GetValue());
    if (record == nullptr)
        throw NewGameSetupError(fmt::format("new game: the constant '{}' names {} {}, which the data lacks",
                                            key, T::kLayout.className, constant->GetValue()));
    return *record;
}
}  // namespace

void NewGameSetup::ResetAll() {
    ScriptVariables::Instance().Clear();
    SetUpStartLocation();
    ApplyStartingData();
}

void NewGameSetup::ApplyStartingData() {
    SetUpStartingStock();
    SetUpOptionSources();
    SetUpStartingJobs();
    SetUpStartingParty();
    SeedFieldObjectStates();
}

void NewGameSetup::SetUpStartLocation() {
    const LocationRecord& map = RequireRecord<LocationRecord>(kStartMapKey);
    const GameConstantRecord* point = Constant(kStartPointKey);
    if (point == nullptr)
        throw NewGameSetupError(fmt::format("new game: the constant '{}' is missing", kStartPointKey));
    // Cannot be null here, since RequireRecord has already thrown for a missing start map
    // constant. It is fetched again because its second value is needed as well as the record.
    const GameConstantRecord& mapConstant = *Constant(kStartMapKey);

    // The first field object whose int 7 is 1 supplies the id; 1 remains when there is no master
    // data, no table or no such record.
    std::int32_t transport = 1;
    if (MasterData::HasInstance())
        if (const auto* objects = MasterData::Instance()->GetAll<FieldObjectRecord>())
            for (const FieldObjectRecord& record : *objects)
                if (record.GetInt07() == 1) {
                    transport = record.GetId();
                    break;
                }

    // A fresh location (player, graphics values 0, 1, 0, 1, 0, 0, counters, pool flags) at the start map;
    // the start constant's second value is the start record, whose field event the first arrival runs.
    FieldLocationState& state = FieldLocationState::Instance();
    state.StartNewGame(map.GetId(), mapConstant.GetValue2(), point->GetValue(), transport);
    state.SetPlayerPosition({0.0f, 0.0f, kStartDepth}, kStartFacing);
}

// Replaces the inventory rather than adding to it, so clearing must stay ahead of the additions
// below.
void NewGameSetup::SetUpStartingStock() {
    // The party's own reset: both item lists and the tracked ids emptied, money and its total 0.
    PartyRules::ClearInventory();
    for (const char* key : kStartItemKeys) {
        const GameConstantRecord* constant = Constant(key);
        // An absent constant just means one start item fewer, but a constant that names an unknown
        // item is broken data and throws.
        if (constant == nullptr)
            continue;
        if (RecordLookup::Find<ContentRecord>(constant->GetValue()) == nullptr)
            throw NewGameSetupError(
                fmt::format("new game: the constant '{}' names item {}, which the data lacks", key,
                            constant->GetValue()));
        // The constant's first value is the item id and its second the count.
        PartyRules::AddItemById(constant->GetValue(), constant->GetValue2());
    }
    const GameConstantRecord* money = Constant(kStartMoneyKey);
    PartyRules::AddMoney(money != nullptr ? money->GetValue() : 0);

    if (!MasterData::HasInstance())
        return;
    const auto* entries = MasterData::Instance()->GetAll<ContentRecord>();
    if (entries == nullptr)
        return;
    // Also gives the entries whose linked record is marked with a 2 in column 2. Int 3 is an id in
    // a different table for kind 2 than for kind 3, so the kind must choose the lookup; other
    // kinds leave the link null and are passed over. These come on top of the items given by the
    // constants.
    for (const ContentRecord& entry : *entries) {
        const MasterRecord* linked = nullptr;
        if (entry.GetContentKind() == 2)
            linked = RecordLookup::Find<EquipmentRecord>(entry.GetInt03());
        else if (entry.GetContentKind() == 3)
            linked = RecordLookup::Find<SecondLinkedRecord>(entry.GetInt03());
        if (linked != nullptr && linked->GetInt(2) == 2)
            PartyRules::AddItemById(entry.GetId(), kMarkedEntryCount);
    }
}

void NewGameSetup::SetUpOptionSources() {
    FillOptionSources(UserDataManager::Instance().OptionSourceIds());
}

void NewGameSetup::FillOptionSources(std::vector<std::int32_t>& sources) {
    // Emptied first, so filling the same list again does not double its entries.
    sources.clear();
    for (const char* key : kOptionSourceKeys) {
        const GameConstantRecord* constant = Constant(key);
        if (constant == nullptr)
            continue;
        // Unlike a start item, an unknown option item is logged and left out, and the new game
        // goes on.
        if (RecordLookup::Find<ContentRecord>(constant->GetValue()) == nullptr) {
            eng::Debug::LogError(
                fmt::format("new game: the constant '{}' names option item {}, which the data lacks", key,
                            constant->GetValue()));
            continue;
        }
        sources.push_back(constant->GetValue());
    }
}

void NewGameSetup::SetUpStartingJobs() {
    std::vector<const MasterRecord*> jobs;
    for (const char* key : kStartJobKeys) {
        const GameConstantRecord* constant = Constant(key);
        if (constant == nullptr)
            continue;
        // A job the data lacks is dropped without a message, so the list can be shorter than the
        // keys.
        if (const JobRecord* job = RecordLookup::Find<JobRecord>(constant->GetValue()))
            jobs.push_back(job);
    }
    // The whole list is replaced, and it holds plain pointers to master records it does not own,
    // so those records must outlive it.
    UserDataManager::Instance().KnownJobs() = std::move(jobs);
}

void NewGameSetup::SetUpStartingParty() {
    std::array<std::int32_t, 5> ids{};
    for (std::size_t i = 0; i < kStartCharacterKeys.size(); ++i) {
        const GameConstantRecord* constant = Constant(kStartCharacterKeys[i]);
        // A missing constant leaves 0 at its index, so later characters keep their own slots: with
        // the second key absent, the third character still goes to index 2.
        if (constant == nullptr)
            continue;
        if (RecordLookup::Find<CharacterRecord>(constant->GetValue()) == nullptr)
            throw NewGameSetupError(
                fmt::format("new game: the constant '{}' names character {}, which the data lacks",
                            kStartCharacterKeys[i], constant->GetValue()));
        ids[i] = constant->GetValue();
    }
    SetUpPartyWith(ids);
}

// Works in two passes: it creates the characters first, then finds each one again by master id to
// learn the instance id that its party slot needs.
void NewGameSetup::SetUpPartyWith(const std::array<std::int32_t, 5>& masterIds) {
    CharacterRoster::ClearCharacters();
    PartyFacade& facade = PartyFacade::Instance();
    facade.Reset();
    // Both 0 and an id without a record create nothing.
    for (const std::int32_t id : masterIds)
        if (id != 0)
            if (const CharacterRecord* record = RecordLookup::Find<CharacterRecord>(id))
                CharacterCreation::CreateFromMaster(record, "");

    UserDataManager& store = UserDataManager::Instance();
    const std::size_t slots = store.GetPartyEntries().size();
    for (std::size_t i = 0; i < slots; ++i) {
        // Slot indexes start at 0 but the constants' names at 1, so slot 0 reads the prefix
        // followed by 1; without the constant the value is 1.
        const GameConstantRecord* slotValue = Constant(fmt::format("{}{}", kSlotValuePrefix, i + 1).c_str());
        const std::int32_t value = slotValue != nullptr ? slotValue->GetValue() : 1;
        // The store may have more slots than the five ids; those beyond get master id 0 and so
        // stay without a character.
        const std::int32_t masterId = i < masterIds.size() ? masterIds[i] : 0;
        std::int32_t instanceId = 0;
        if (masterId != 0)
            for (const auto& character : store.GetCharacters(false)) {
                const CharacterRecord* record = character->GetCharacterRecord();
                // The first character made from this master record is taken.
                if (record != nullptr && record->GetId() == masterId) {
                    instanceId = character->GetId();
                    break;
                }
            }
        // Runs for empty slots too, with instance id 0, so each slot receives its value.
        facade.SetActiveEntry(static_cast<std::int32_t>(i), instanceId, value);
    }
}

void NewGameSetup::SeedFieldObjectStates() {
    if (!MasterData::HasInstance())
        return;
    const auto* objects = MasterData::Instance()->GetAll<FieldObjectRecord>();
    if (objects == nullptr)
        return;
    std::vector<std::shared_ptr<FieldObjectState>> states;
    for (const FieldObjectRecord& record : *objects) {
        // An int 7 of 0 means no state at all, 1 a state with the flag set, and any other value a
        // state with the flag as constructed.
        if (record.GetInt07() == 0)
            continue;
        auto state = std::make_shared<FieldObjectState>(record.GetId());
        if (record.GetInt07() == 1)
            state->SetStateFlag(true);
        states.push_back(std::move(state));
    }
    // The states are collected first and handed over in one call; an empty list is passed on as
    // well.
    UserDataManager::Instance().AddFieldObjectStates(states);
}

}  // namespace game
