/*
 * Runs two coroutines that wait, one frame at a time, for other parts of the host: one needs
 * ready_ before it stores the panel phase, the other needs controller_ before it resets the window
 * and its notice. Both waits are bounded by kPanelWaitFrames and end with a logged error and the
 * host's fields unchanged.
 */
#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "game/system/messages/MessageTable.h"
#include "game/ui/managers/BattleMenuController.h"
#include "game/ui/managers/MenuWindowHost.h"

namespace game {

eng::Routine MenuWindowHost::StartPanelRoutine(std::int32_t argument) {
    if (argument != 0 && argument != 1) {
        eng::Debug::LogError(
            fmt::format("MenuWindowHost: the panel routine takes 0 or 1, not {}; nothing changes", argument));
        co_return;
    }
    for (int frames = 0; !ready_; ++frames) {
        if (frames >= kPanelWaitFrames) {
            eng::Debug::LogError(fmt::format(
                "MenuWindowHost: the panel routine ({}) ended: the host was not set up within {} frames",
                argument, kPanelWaitFrames));
            co_return;
        }
        co_yield nullptr;
    }
    panelPhase_ = argument;
}

void MenuWindowHost::RestartView(bool showNotice) {
    StartCoroutine(RestartViewRoutine(showNotice));
}

eng::Routine MenuWindowHost::RestartViewRoutine(bool showNotice) {
    for (int frames = 0; !controller_; ++frames) {
        // A failed load ends the wait at once instead of using up the remaining frames; the flag
        // is not looked at once controller_ is set.
        if (controllerLoadFailed_ || frames >= kPanelWaitFrames) {
            eng::Debug::LogError(
                fmt::format("MenuWindowHost: the view was not restarted (notice {}): no window controller {}",
                            showNotice ? "shown" : "hidden",
                            controllerLoadFailed_ ? "(its load failed)"
                                                  : fmt::format("within {} frames", kPanelWaitFrames)));
            co_return;
        }
        co_yield nullptr;
    }
    controller_->ResetWindow();
    noticeText_ =
        MessageTable::HasInstance() ? MessageTable::Instance()->GetText(kNoticeAlias) : std::string();
    // Only raised here: restarting with the notice hidden leaves auxiliaryShown_ as it was.
    if (showNotice)
        auxiliaryShown_ = true;
    noticeShown_ = showNotice;
}

}  // namespace game
