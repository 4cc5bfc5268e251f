/*
 * Counts updates and, once the interval has passed, shows their average rate since the last
 * refresh: 30 frames in 0.6 s give 50.
 */
#include "game/ui/debug/FrameRateLabel.h"

#include <fmt/core.h>

#include "engine/core/Time.h"
#include "game/core/UiExtensions.h"

namespace game {

void FrameRateLabel::Update() {
    ++frames;
    const float now = eng::Time::realtimeSinceStartup();
    if (now - previousTime <= kInterval)
        return;
    UiExtensions::SetTextSafe(
        label.get(), fmt::format("{}{}", kPrefix, static_cast<float>(frames) / (now - previousTime)));
    previousTime = now;
    frames = 0;
}

}  // namespace game
