#pragma once

#include "engine/ui/UiEvent.h"
#include "game/system/input/TouchGestureHandler.h"

namespace game {

// Press, hold and release following the area's own press, which has to begin on the area.
class AreaPressHandler final : public TouchGestureHandler {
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
