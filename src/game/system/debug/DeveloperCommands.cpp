/*
 * Forwards developer commands to the platform service, the stored preferences and the main timer,
 * keeping no state of its own.
 */
#include "game/system/debug/DeveloperCommands.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/DateTime.h"
#include "game/system/platform/PlatformService.h"
#include "game/system/timers/TimeLimit.h"
#include "game/system/timers/TimedEntry.h"
#include "game/system/timers/TimerManager.h"
#include "game/system/web/PrefsStore.h"

namespace game {

bool DeveloperCommands::ResetStatistics() {
    // The instance check comes first, so the service is not called when there is none.
    return PlatformService::HasInstance() && PlatformService::Instance()->ResetAllStats();
}

void DeveloperCommands::ResetWebPreferences() {
    PrefsStore::SetString(PrefsStore::keyFollowUpDate, eng::DateTime(0).ToString(), true);
    PrefsStore::SetString(PrefsStore::keyFollowUpValue, "", true);
}

void DeveloperCommands::StartOrResumeTimeLimit() {
    TimerManager& timers = TimerManager::Instance();
    const std::shared_ptr<TimedEntry>& entry = timers.GetMainEntry();
    // An entry without a timer counts as no countdown, so a new one is started.
    if (entry != nullptr && entry->timer != nullptr) {
        entry->timer->Resume();
        return;
    }
    // No texts, value 0, and the battle menu's panels pause it while they show.
    timers.SetMainTimer(kTimeLimitSeconds, {kTimeLimitContext}, std::vector<std::string>{}, 0, true);
    // Comes after SetMainTimer so that the zero applies to the new countdown; the resume path
    // leaves the elapsed time alone.
    timers.SetMainElapsed(0.0f);
}

void DeveloperCommands::PauseTimeLimit() {
    TimerManager::Instance().PauseMainTimer();
}

}  // namespace game
