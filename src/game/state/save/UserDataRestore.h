#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/Coroutine.h"

namespace game {

class MasterRecord;
class UserDataManager;

// Turns the user-data text of a save back into the store, at once or spread over frames, both through the
// store's one field list (UserDataFields). Every list the text holds is restored (item list C included on
// both paths) and the learned ability ids of the previous game are dropped first, so a continued game holds
// exactly what was saved. The whole text is read, every saved character built, before the store is touched:
// a text that gives no record, or any part of which does not read, leaves the store as it was.
class UserDataRestore {
public:
    UserDataRestore() = delete;

    // Reads the whole text now and answers the routine that puts it into the store, one element of the long
    // lists per step; nothing changes before the routine is stepped. A text that gives no record, or a part
    // of it that does not read, is an ArgumentException naming the field.
    static eng::Routine Prepare(UserDataManager& store, const std::string& text, bool saveFlag);
    // The same, run to the end at once; false, with an error line and nothing changed, when the text does
    // not read.
    static bool FromJson(UserDataManager& store, const std::string& text, bool saveFlag);
    // The same over frames; calls the callback (when set) at the end. It ends without calling it, after an
    // error line, when the text does not read.
    static eng::Routine RestoreRoutine(UserDataManager& store, std::string text,
                                       std::function<void()> callback, bool saveFlag);
    // Installs the reading restore into the save manager's hooks; start-up calls this once.
    static void Install();
    // Adds the current job of every active character to the known jobs when they lack it (a job id
    // without a job record adds nothing); a restore ends with it.
    static void CompleteKnownJobs(UserDataManager& store);
    // The job record (a row of the job table) with the id; null when there is none.
    static const MasterRecord* FindJobRecord(std::int32_t id);
};

}  // namespace game
