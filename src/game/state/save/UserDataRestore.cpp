/*
 * Restores saved user data in two stages: Prepare parses the whole text, then hands the result to
 * a routine that fills the store step by step. FromJson runs that routine to its end at once,
 * RestoreRoutine passes its steps on to the caller, and Install gives the save manager the bare
 * routine. Once the saved fields are in, the known jobs are completed and the option sources
 * filled again.
 */
#include "game/state/save/UserDataRestore.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "game/data/master/MasterData.h"
#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableRecords.h"
#include "game/state/owned/OwnedCharacter.h"
#include "game/state/party/CharacterCreation.h"
#include "game/state/party/NewGameSetup.h"
#include "game/state/save/SaveManager.h"
#include "game/state/userdata/UserDataFields.h"
#include "game/state/userdata/UserDataManager.h"

namespace game {

namespace {

UserDataFields::RestoreContext Context(bool saveFlag) {
    return {
        [saveFlag](std::shared_ptr<OwnedCharacter> character) {
            CharacterCreation::RestoreSaved(std::move(character), saveFlag);
        },
        &UserDataRestore::FindJobRecord,
    };
}

void Announce(const UserRecord& saved) {
    eng::Debug::Log(fmt::format("Restoring user data: money {}, play time {}", saved.money, saved.playTime));
}

// Puts a read text into the store, one element of the long lists per step.
eng::Routine ApplyRead(UserDataManager& store, UserDataFields::Read read, bool saveFlag) {
    Announce(read.record);
    // Passes each step on to the caller, which sets the pace. The job check has to wait for the
    // loop's end, because it needs the restored characters and known jobs.
    for (eng::Routine steps = UserDataFields::Apply(store, std::move(read), Context(saveFlag));
         steps.MoveNext();)
        co_yield nullptr;
    UserDataRestore::CompleteKnownJobs(store);
    // The party's option source list is not saved: the content data gives it again.
    NewGameSetup::FillOptionSources(store.OptionSourceIds());
}

}  // namespace

void UserDataRestore::CompleteKnownJobs(UserDataManager& store) {
    for (const auto& character : store.Characters()) {
        if (character == nullptr || !character->IsActive())
            continue;
        const std::int32_t jobId = character->GetProgressId();
        // Compared by id, with null entries skipped. If jobs 3 and 5 are known and two active
        // characters have job 7, the first adds its record and the second finds it.
        const bool known =
            std::any_of(store.KnownJobs().begin(), store.KnownJobs().end(),
                        [jobId](const MasterRecord* job) { return job != nullptr && job->GetId() == jobId; });
        if (!known)
            if (const MasterRecord* job = FindJobRecord(jobId))
                store.KnownJobs().push_back(job);
    }
}

// Also null while no master data instance exists, in which case CompleteKnownJobs adds nothing.
const MasterRecord* UserDataRestore::FindJobRecord(std::int32_t id) {
    return MasterData::HasInstance() ? MasterData::Instance()->Get<Table23Record>(id) : nullptr;
}

// Not a coroutine itself, so a bad text throws from this call and not from the first step. The
// routine owns the parsed data but only refers to the store, which must outlive it.
eng::Routine UserDataRestore::Prepare(UserDataManager& store, const std::string& text, bool saveFlag) {
    std::optional<UserDataFields::Read> read = UserDataFields::Parse(text, &CharacterCreation::ReadSaved);
    if (!read)
        throw eng::ArgumentException("the saved user data is empty");
    return ApplyRead(store, std::move(*read), saveFlag);
}

bool UserDataRestore::FromJson(UserDataManager& store, const std::string& text, bool saveFlag) {
    eng::Routine steps;
    // The try covers only the reading; the stepping below runs outside it, when the store is
    // already changing.
    try {
        steps = Prepare(store, text, saveFlag);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("The saved user data does not read: {}", error.what()));
        return false;
    }
    while (steps.MoveNext()) {
    }
    return true;
}

// The text is taken by value because the body may run after the caller's string is gone.
eng::Routine UserDataRestore::RestoreRoutine(UserDataManager& store, std::string text,
                                             std::function<void()> callback, bool saveFlag) {
    eng::Routine steps;
    try {
        steps = Prepare(store, text, saveFlag);
    } catch (const std::exception& error) {
        eng::Debug::LogError(fmt::format("The saved user data does not read: {}", error.what()));
        co_return;
    }
    while (steps.MoveNext())
        co_yield nullptr;
    if (callback)
        callback();
}

void UserDataRestore::Install() {
    // The store is looked up when the hook runs, not at installation, and a text that does not
    // read throws out of the hook.
    SaveManager::Instance().Hooks().readUserData = [](const std::string& text, bool saveFlag) {
        return Prepare(UserDataManager::Instance(), text, saveFlag);
    };
}

}  // namespace game
