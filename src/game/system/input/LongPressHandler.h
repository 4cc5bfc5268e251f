#pragma once

#include "engine/ui/UiEvent.h"
#include "game/system/input/TouchGestureHandler.h"

namespace game {

// A press held still on the area for `holdDuration` seconds fires onLongPress once, and the release after
// it onReleaseAfter once; moving further than `moveTolerance` pixels from the press cancels it silently,
// unless moves are ignored.
class LongPressHandler final : public TouchGestureHandler {
public:
    float moveTolerance = 0.5f;
    float holdDuration = 0.5f;
    bool ignoreMove = false;
    eng::UiEvent<> onLongPress;
    eng::UiEvent<> onReleaseAfter;

    void Handle(TouchArea* area) override;
    // Not ignoring moves and the pointer further than the tolerance from the area's press position.
    bool IsMovedTooFar(const TouchArea* area) const;

    bool fired() const { return fired_; }
    bool active() const { return active_; }
    float remaining() const { return remaining_; }

private:
    bool fired_ = false;
    bool active_ = false;
    float remaining_ = 0.0f;
};

}  // namespace game
