#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/core/Seam.h"
#include "game/system/tasks/ITask.h"

namespace eng {
class Texture2D;
}

namespace game {

class FieldActor;

// The field scene controller's calls to owners it may not include (the event manager, above the field) or
// that are not built yet (the service hub's field provider, the UI focus root's field operations, the
// overlay panel manager, the time-limit display, the move context, the music settling). Each member starts
// as the least its caller needs: notifications do nothing, waits are done at once, queries answer false.
// The owner fills its member when it starts; the issue that builds an owner calls it directly and removes
// its member. Main thread only.
struct FieldSceneSeams : Seam<FieldSceneSeams> {
    // The event manager's pending event is cleared (the arrival runs its own script).
    std::function<void()> clearPendingEvent;

    // The service hub's field provider: told when loading, an arrival and a return start, and to forget the
    // field's camera and owner when the field scene is released.
    std::function<void()> fieldLoadingStarted;
    std::function<void()> fieldArrivalStarted;
    std::function<void()> fieldReturnStarted;
    std::function<void()> fieldReleased;

    // The UI focus root's waits (a task each; null: nothing to wait for) and its field operations.
    std::function<TaskPtr(std::int32_t mode)> focusWait;
    std::function<TaskPtr(const std::string& key, std::int32_t value)> focusWaitWithData;
    std::function<void(bool)> setFocusOverlayFlag;
    std::function<void(bool)> notifyFieldOverlay;
    std::function<void()> updateFocus;
    std::function<bool()> isFocusBusy;
    std::function<void()> closeFocusGuide;

    // Main scene state 10: the overlay panel manager resets its panel and shows it.
    std::function<void()> resetAndShowOverlayPanel;
    // The time-limit display follows the timer manager again.
    std::function<void()> refreshTimeLimitDisplay;
    // The service hub's field rules for the walking driver: whether the overlay may open (yes by default),
    // the flag scene state 6 is opened with, whether the field event and the scene-6 shortcut may run, and
    // whether the current map's area uses the special input layout (no by default).
    std::function<bool()> overlayAllowed;
    std::function<bool()> sceneState6Flag;
    std::function<bool()> fieldEventAllowed;
    std::function<bool()> shortcutAllowed;
    std::function<bool()> usesSpecialInputLayout;
    // The field host's map action (the map data's action list is the host's to find) and the field event of
    // the shared context's event id; nothing by default.
    std::function<void(std::int32_t value)> runMapAction;
    std::function<void()> runFieldEvent;
    // The overview screen's data: the captured map, the player (position and facing).
    std::function<void(eng::Texture2D*, FieldActor*)> setOverviewData;
    // The field's music settles after an arrival or a return.
    std::function<void()> settleMusic;
};

}  // namespace game
