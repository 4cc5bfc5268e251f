#include <fmt/format.h>

#include "engine/core/Debug.h"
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

}  // namespace game
