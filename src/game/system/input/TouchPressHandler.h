#pragma once

#include "engine/ui/UiEvent.h"
#include "game/system/input/TouchGestureHandler.h"

namespace game {

// Press, hold and release while the pointer touches the area: a held pointer that slides onto the area
// starts a press too.
class TouchPressHandler final : public TouchGestureHandler {
public:
    eng::UiEvent<> onPress;
    eng::UiEvent<> onHold;
    eng::UiEvent<> onRelease;

    void Handle(TouchArea* area) override;
    bool active() const { return active_; }

private:
    bool active_ = false;
};

}  // namespace game
