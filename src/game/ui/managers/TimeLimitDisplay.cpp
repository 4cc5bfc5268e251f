#include "game/ui/managers/TimeLimitDisplay.h"

#include <fmt/core.h>

#include "game/core/UiExtensions.h"
#include "game/core/log/Log.h"
#include "game/system/timers/TimerManager.h"

namespace game {

std::string TimeLimitDisplay::Format(int minutes, int seconds) {
    return fmt::format("{:02}{}{:02}", minutes, kSeparator, seconds);
}

void TimeLimitDisplay::Show(int minutes, int seconds) {
    UiExtensions::SetTextSafe(text.get(), Format(minutes, seconds));
}

void TimeLimitDisplay::Tick() {
    const auto& entry = TimerManager::Instance().GetMainEntry();
    if (!entry || !entry->timer) {
        shown_ = nullptr;
        return;
    }
    const TimeLimit::Remaining remaining = entry->timer->GetRemaining();
    Show(remaining.minutes, remaining.seconds);
    // One line when a countdown first comes on screen, not one a frame.
    if (shown_ != entry->timer) {
        shown_ = entry->timer;
        Log::Instance().Write(LogLevel::General,
                              "Time limit shown: " + Format(remaining.minutes, remaining.seconds));
    }
}

}  // namespace game
