/*
 * Steps a press through idle, counting down and fired, one step per Handle call. The call that
 * accepts a press only starts the countdown, and later calls subtract the frame time: a
 * holdDuration of 0.5 with frames of 0.25 fires on the second call after the press. After firing,
 * nothing restarts until the release has been reported.
 */
#include "game/system/input/LongPressHandler.h"

#include "engine/core/Time.h"
#include "game/system/input/TouchArea.h"

namespace game {

namespace {
float DistanceFromPress(const TouchArea& area) {
    const eng::Vector3 press = area.pressPosition();
    return eng::Vector2::Distance({press.x, press.y}, area.RequiredPointer().position());
}
}  // namespace

bool LongPressHandler::IsMovedTooFar(const TouchArea* area) const {
    return !ignoreMove && DistanceFromPress(RequiredArea(area)) > moveTolerance;
}

void LongPressHandler::Handle(TouchArea* given) {
    const TouchArea& area = RequiredArea(given);
    if (fired_) {
        if (!area.pressing()) {
            onReleaseAfter.Invoke();
            fired_ = false;
        }
        return;
    }
    if (active_) {
        remaining_ -= eng::Time::deltaTime();
        // Checked before the timer, so a release or too large a move on the frame the time runs
        // out cancels instead of firing.
        const bool valid = area.pressing() && (ignoreMove || DistanceFromPress(area) <= moveTolerance);
        if (!valid)
            active_ = false;
        if (remaining_ <= 0.0f && valid) {
            onLongPress.Invoke();
            fired_ = true;
            active_ = false;
        }
        return;
    }
    if (area.IsPressed() && Accepted()) {
        remaining_ = holdDuration;
        active_ = true;
    }
}

}  // namespace game
