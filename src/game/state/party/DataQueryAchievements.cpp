// The achievement checks of the data queries.
#include "game/state/party/DataQuery.h"
#include "game/system/platform/AchievementTracker.h"
#include "game/system/platform/PlatformService.h"

namespace game {

namespace {

// Passes achieved records to the platform service and, in a separate call, has it store the stats;
// both steps do nothing unless the service exists and is initialized.
PlatformService* RunningPlatform() {
    if (!PlatformService::HasInstance())
        return nullptr;
    PlatformService* platform = PlatformService::Instance().get();
    return platform != nullptr && platform->IsInitialized() ? platform : nullptr;
}

}  // namespace

std::int32_t DataQuery::CheckAchievements() {
    PlatformService* platform = RunningPlatform();
    if (platform == nullptr || !AchievementTracker::HasInstance())
        return 0;
    std::int32_t sent = 0;
    for (const AchievementRecord& record : AchievementTracker::Instance()->Records())
        if (record.IsAchieved()) {
            // The call's outcome is not looked at, so the count is of records passed on: two
            // achieved out of three gives 2, and a later call sends them again.
            platform->SetAchievement(record.name);
            ++sent;
        }
    return sent;
}

bool DataQuery::StoreAchievements() {
    PlatformService* platform = RunningPlatform();
    // Without a running platform this is false, the same answer as a failed store.
    return platform != nullptr && platform->StoreStats();
}

}  // namespace game
