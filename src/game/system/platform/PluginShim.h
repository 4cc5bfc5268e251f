#pragma once

#include "engine/core/Coroutine.h"

namespace game {

// The device permissions as the platform plug-in reports them. On this platform the camera permission is
// granted; tests may withhold it. Main thread only.
class PluginShim {
public:
    PluginShim() = delete;

    // Whether the camera permission is granted.
    static bool Report();
    // Whether the permission may be asked for.
    static bool CanRequest();
    // The permission request: it ends at once, as there is nothing to ask here.
    static eng::Routine RequestPermission();

    // Tests: withhold or grant the permission, and whether it could be asked for.
    static void SetForTests(bool granted, bool canRequest);
};

}  // namespace game
