#pragma once

#include "engine/core/Coroutine.h"
#include "game/system/platform/PermissionResult.h"

namespace game {

// The device permissions as the platform plug-in reports them. On this platform the camera permission is
// granted and may be asked for; each answer is written to the console as two lines (what was asked, then the
// answer). Tests may withhold either. Main thread only.
class PluginShim {
public:
    PluginShim() = delete;

    static constexpr const char* kReportLine = "PluginShim: camera permission asked";
    static constexpr const char* kRequestLine = "PluginShim: camera permission request asked";
    static constexpr const char* kAnswerPrefix = "PluginShim: answer ";

    // Whether the camera permission is granted.
    static bool Report();
    // Whether the permission may be asked for.
    static bool CanRequest();
    // The permission request: it ends at once, as there is nothing to ask here.
    static eng::Routine RequestPermission();
    // A new result for a request's callback, status 0.
    static PermissionResult CreateResult() { return PermissionResult{}; }

    // Whether a permission request was made; false until one is recorded.
    static bool IsRequested();
    static void SetRequested(bool value);

    // Tests: withhold or grant the permission, and whether it could be asked for.
    static void SetForTests(bool granted, bool canRequest);
};

}  // namespace game
