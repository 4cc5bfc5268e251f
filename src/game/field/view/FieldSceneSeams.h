#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Seam.h"
#include "game/system/tasks/ITask.h"

namespace game {

// The field scene controller's calls to owners it may not include (the event manager, above the field) or
// whose start-up installs them (the UI focus root's waits and guide, through the menu overlay controller).
// Each member starts as the
// least its caller needs: notifications do nothing, waits are done at once. The owner fills its member when
// it starts. Main thread only.
struct FieldSceneSeams : Seam<FieldSceneSeams> {
    // The event manager's pending event is cleared (the arrival runs its own script).
    std::function<void()> clearPendingEvent;

    // The UI focus root's waits (a task each; null: nothing to wait for) and its guide.
    std::function<TaskPtr(std::int32_t mode)> focusWait;
    std::function<TaskPtr(const std::string& key, std::int32_t value)> focusWaitWithData;
    std::function<void(bool)> notifyFieldOverlay;
    std::function<void()> closeFocusGuide;
};

}  // namespace game
