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
// exactly what was saved. The whole text is read before the store is touched: a text that gives no record,
// or any part of which does not read (logged as an error naming the field), leaves the store as it was.
class UserDataRestore {
public:
    UserDataRestore() = delete;

    static void FromJson(UserDataManager& store, const std::string& text, bool saveFlag);
    // The same work, one element of the long lists per step; calls the callback (when set) at the end. It
    // ends without calling it when the text gives no record or does not read.
    static eng::Routine RestoreRoutine(UserDataManager& store, std::string text,
                                       std::function<void()> callback, bool saveFlag);
    // Installs both restores into the save manager's hooks; start-up calls this once.
    static void Install();
    // The job record with the id; null while no job table is registered.
    static const MasterRecord* FindJobRecord(std::int32_t id);
};

}  // namespace game
