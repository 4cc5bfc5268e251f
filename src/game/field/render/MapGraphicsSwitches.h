#pragma once

#include <functional>

#include "engine/core/Object.h"

namespace game {

class MapGraphics;
class SwitchToggle;

// The change handlers the map graphics put on their two switches. A switch the player toggles shows the
// map graphics' notice panel with the switch's notice when it turns on and hides the panel when it turns
// off; a switch set by code leaves the panel alone. Either way the completion callback then hears the new
// state: the first switch's callback must be there (a missing one is a NullReferenceException when the
// switch changes), the second's may be missing. Main thread only.
class MapGraphicsSwitches {
public:
    MapGraphicsSwitches() = delete;

    // The message keys of the two notices.
    static constexpr const char* kFirstNoticeKey = "field.hud.switch_first_notice";
    static constexpr const char* kSecondNoticeKey = "field.hud.switch_second_notice";

    using Completion = std::function<void(bool)>;

    // Each adds its handler to the switch, keeping the map graphics and the callback. When the panel is to
    // change and the map graphics or its notice panel is gone, a NullReferenceException.
    static void AddFirstHandler(SwitchToggle& toggle, MapGraphics* graphics, Completion completion);
    static void AddSecondHandler(SwitchToggle& toggle, MapGraphics* graphics, Completion completion);
};

}  // namespace game
