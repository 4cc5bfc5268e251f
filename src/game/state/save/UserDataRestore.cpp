#include "game/state/save/UserDataRestore.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataFields.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

// The whole text read, every list and element included, before anything of the store changes; none, with an
// error naming what does not read, for a damaged text, and none for a text that gives no record.
std::optional<UserDataFields::Read> ReadText(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    try {
        return UserDataFields::Parse(text);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("The saved user data does not read: {}", error.what()));
        return std::nullopt;
    }
}

UserDataFields::RestoreContext Context(bool saveFlag) {
    return {
        [saveFlag](const std::string& character) { CharacterCreation::RestoreFromJson(character, saveFlag); },
        &UserDataRestore::FindJobRecord,
    };
}

void Announce(const UserRecord& saved) {
    eng::Debug::Log(fmt::format("Restoring user data: money {}, play time {}", saved.money, saved.playTime));
}

// An active character's job counts as known even when the saved list lacks it.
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
    std::optional<UserDataFields::Read> read = ReadText(text);
    if (!read)
        return;
    Announce(read->record);
    // The same steps as the routine below, all in one go.
    eng::Routine steps = UserDataFields::Apply(store, std::move(*read), Context(saveFlag));
    while (steps.MoveNext()) {
    }
    CompleteKnownJobs(store);
}

eng::Routine UserDataRestore::RestoreRoutine(UserDataManager& store, std::string text,
                                             std::function<void()> callback, bool saveFlag) {
    std::optional<UserDataFields::Read> read = ReadText(text);
    if (!read)
        co_return;
    Announce(read->record);
    for (eng::Routine steps = UserDataFields::Apply(store, std::move(*read), Context(saveFlag));
         steps.MoveNext();)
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
