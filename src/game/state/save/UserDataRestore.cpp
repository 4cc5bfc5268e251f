#include "game/state/save/UserDataRestore.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/core/JsonDictionary.h"
#include "game/core/JsonList.h"
#include "game/state/field/FieldObjectState.h"
#include "game/data/master/FormationEntry.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/OwnedItemData.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

using TextList = JsonList<std::string>;
using IdList = std::vector<std::int32_t>;

std::optional<UserRecord> ReadRecord(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    try {
        return eng::Json::FromJson<UserRecord>(text);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("The saved user data does not read: {}", error.what()));
        return std::nullopt;
    }
}

UserDataManager::EntryList ReadEntries(const std::string& text) {
    UserDataManager::EntryList entries;
    for (const std::string& entryText : TextList::FromText(text)) {
        auto data = eng::Json::FromJson<FormationEntryData>(entryText);
        entries.push_back(std::make_shared<FormationEntry>(
            std::make_shared<FormationEntryData>(data ? *data : FormationEntryData{})));
    }
    return entries;
}

// Gives an item back to the list it was saved in; a repeated id adds to the count (without wrapping).
void AddItem(std::vector<OwnedItemData>& list, const std::string& text) {
    const auto stored = eng::Json::FromJson<OwnedItemData>(text);
    if (!stored)
        return;
    auto entry = std::find_if(list.begin(), list.end(),
                              [&](const OwnedItemData& held) { return held.ItemId == stored->ItemId; });
    if (entry == list.end()) {
        list.push_back(*stored);
        return;
    }
    const std::int64_t sum = std::int64_t{entry->Count} + stored->Count;
    entry->Count =
        static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max()));
}

void AppendAbsent(IdList& list, const IdList& ids) {
    for (std::int32_t id : ids)
        if (std::find(list.begin(), list.end(), id) == list.end())
            list.push_back(id);
}

// Steps 1 to 7 of both paths: the record, the cleared lists, the formations and the known jobs. Answers
// false when the text gives no record.
bool Begin(UserDataManager& store, const std::string& text) {
    std::optional<UserRecord> record = ReadRecord(text);
    if (!record)
        return false;
    // The settings travel in their own text; keep the live accessor.
    record->settings = store.Record().settings;
    store.Record() = std::move(*record);
    const UserRecord& saved = store.Record();
    eng::Debug::Log(fmt::format("Restoring user data: money {}, play time {}", saved.money, saved.playTime));

    store.KnownJobs().clear();
    store.Formation().clear();
    store.StoredItemsA().clear();
    store.StoredItemsB().clear();
    store.Characters().clear();
    store.FieldObjects().clear();
    store.Switches().clear();
    store.IntListB().clear();
    store.IntListA().clear();
    store.UniqueIdsA().clear();
    store.HeldAbilityItemIds().clear();
    // The previous game's learned ids must not leak into the continued one.
    store.KnownAbilityIds().clear();

    store.Formation() = ReadEntries(saved.formationText);
    if (!saved.formationsText.empty()) {
        const auto formations = JsonDictionary<std::int32_t, std::string>::FromText(saved.formationsText);
        store.FormationsById().clear();
        for (const auto& [id, entriesText] : formations)
            store.FormationsById()[id] = ReadEntries(entriesText);
    }
    for (std::int32_t id : JsonList<std::int32_t>::FromText(saved.knownJobIdsText))
        if (const MasterRecord* job = UserDataRestore::FindJobRecord(id))
            store.KnownJobs().push_back(job);
    return true;
}

void RestoreFieldObject(UserDataManager& store, const std::string& text) {
    auto state = std::make_shared<FieldObjectState>();
    if (!text.empty())
        state->FromJson(text);
    store.FieldObjects().push_back(std::move(state));
}

void RestoreSwitches(UserDataManager& store) {
    const std::vector<bool> values = JsonList<bool>::FromText(store.Record().switchesText);
    if (values.empty()) {
        store.ResetSwitches();
        return;
    }
    for (std::size_t i = 0; i < values.size(); ++i)
        store.Switches()[static_cast<std::int32_t>(i)] = values[i];
}

void RestoreIdLists(UserDataManager& store) {
    const UserRecord& saved = store.Record();
    for (std::int32_t id : JsonList<std::int32_t>::FromText(saved.intListBText))
        store.IntListB().push_back(id);
    AppendAbsent(store.HeldAbilityItemIds(), JsonList<std::int32_t>::FromText(saved.heldAbilityItemIdsText));
    for (std::int32_t id : JsonList<std::int32_t>::FromText(saved.intListAText))
        store.IntListA().push_back(id);
    AppendAbsent(store.KnownAbilityIds(), JsonList<std::int32_t>::FromText(saved.knownAbilityIdsText));
}

void CompleteKnownJobs(UserDataManager& store) {
    for (const auto& character : store.Characters()) {
        if (character == nullptr || !character->IsActive())
            continue;
        const std::int32_t jobId = character->GetProgressId();
        const bool known =
            std::any_of(store.KnownJobs().begin(), store.KnownJobs().end(),
                        [jobId](const MasterRecord* job) { return job != nullptr && job->GetId() == jobId; });
        if (!known)
            if (const MasterRecord* job = UserDataRestore::FindJobRecord(jobId))
                store.KnownJobs().push_back(job);
    }
}

}  // namespace

const MasterRecord* UserDataRestore::FindJobRecord(std::int32_t /*id*/) {
    // The job table is not part of the master data yet: saved job ids come back through the characters.
    return nullptr;
}

void UserDataRestore::FromJson(UserDataManager& store, const std::string& text, bool saveFlag) {
    if (!Begin(store, text))
        return;
    const UserRecord& saved = store.Record();
    for (const std::string& item : TextList::FromText(saved.itemsAText))
        AddItem(store.StoredItemsA(), item);
    for (const std::string& item : TextList::FromText(saved.itemsBText))
        AddItem(store.StoredItemsB(), item);
    // Continuing must give back everything the save holds, item list C included.
    if (!saved.itemsCText.empty()) {
        store.StoredItemsC().clear();
        for (const std::string& item : TextList::FromText(saved.itemsCText))
            AddItem(store.StoredItemsC(), item);
    }
    AppendAbsent(store.UniqueIdsA(), JsonList<std::int32_t>::FromText(saved.uniqueIdsAText));
    for (const std::string& character : TextList::FromText(saved.charactersText))
        CharacterCreation::RestoreFromJson(character, saveFlag);
    for (const std::string& state : TextList::FromText(saved.fieldObjectsText))
        RestoreFieldObject(store, state);
    RestoreSwitches(store);
    RestoreIdLists(store);
    CompleteKnownJobs(store);
}

eng::Routine UserDataRestore::RestoreRoutine(UserDataManager& store, std::string text,
                                             std::function<void()> callback, bool saveFlag) {
    if (!Begin(store, text))
        co_return;
    // Copies: the record's texts stay readable while the lists fill.
    const UserRecord saved = store.Record();
    for (const std::string& item : TextList::FromText(saved.itemsAText)) {
        AddItem(store.StoredItemsA(), item);
        co_yield nullptr;
    }
    co_yield nullptr;
    for (const std::string& item : TextList::FromText(saved.itemsBText)) {
        AddItem(store.StoredItemsB(), item);
        co_yield nullptr;
    }
    co_yield nullptr;
    if (!saved.itemsCText.empty()) {
        store.StoredItemsC().clear();
        for (const std::string& item : TextList::FromText(saved.itemsCText)) {
            AddItem(store.StoredItemsC(), item);
            co_yield nullptr;
        }
        co_yield nullptr;
    }
    AppendAbsent(store.UniqueIdsA(), JsonList<std::int32_t>::FromText(saved.uniqueIdsAText));
    co_yield nullptr;
    for (const std::string& character : TextList::FromText(saved.charactersText)) {
        CharacterCreation::RestoreFromJson(character, saveFlag);
        co_yield nullptr;
    }
    co_yield nullptr;
    for (const std::string& state : TextList::FromText(saved.fieldObjectsText)) {
        RestoreFieldObject(store, state);
        co_yield nullptr;
    }
    RestoreSwitches(store);
    co_yield nullptr;
    RestoreIdLists(store);
    co_yield nullptr;
    CompleteKnownJobs(store);
    if (callback)
        callback();
}

void UserDataRestore::Install() {
    SaveGameHooks& hooks = SaveManager::Instance().Hooks();
    hooks.restoreUserData = [](const std::string& text, bool saveFlag) {
        FromJson(UserDataManager::Instance(), text, saveFlag);
    };
    hooks.restoreUserDataRoutine = [](const std::string& text, std::function<void()> callback,
                                      bool saveFlag) {
        return RestoreRoutine(UserDataManager::Instance(), text, std::move(callback), saveFlag);
    };
}

}  // namespace game
