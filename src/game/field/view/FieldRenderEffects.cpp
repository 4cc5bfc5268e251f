/*
 * Turns a stop in walking into a delayed indicator: Update compares the player's movement with the
 * last value it saw and touches the timer just on a change, while the timer's end and OnIdle share
 * ShowIndicatorAndPause.
 */
#include "game/field/view/FieldRenderEffects.h"

#include "engine/core/Errors.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/render/MapGraphics.h"
#include "game/field/view/FieldMapController.h"
#include "game/system/timers/TimerManager.h"

namespace game {

namespace {

// The countdown's end, held by the timer manager: it outlives nothing of the effects object.
bool ShowIndicatorAndPause(TimeLimit* timer) {
    const bool shown = MapGraphics::HasInstance() && MapGraphics::Instance()->ShowIdleIndicator();
    if (timer != nullptr)
        timer->Pause();
    return shown;
}

}  // namespace

FieldRenderEffects::FieldRenderEffects(FieldMapController* actorSource) : actorSource_(actorSource) {
    // The callback is built before StartTimer returns the timer it needs, so it holds a shared
    // slot filled afterwards. The slot's weak pointer keeps the callback from owning its own
    // timer.
    auto timer = std::make_shared<std::weak_ptr<TimeLimit>>();
    timer_ = TimerManager::Instance().StartTimer(
        kTimerKey, kIdleSeconds, {kFieldTimerContext},
        [timer] { ShowIndicatorAndPause(timer->lock().get()); }, true);
    *timer = timer_;
    timer_->Pause();
}

bool FieldRenderEffects::Update() {
    if (actorSource_ == nullptr || timer_ == nullptr)
        throw eng::NullReferenceException("The field's idle indicator timing was disposed");
    // A field without a player's actor has nobody walking.
    const FieldActor* player = actorSource_->GetPlayer();
    const bool moving = player != nullptr && player->IsMoving();
    // The reset comes before the resume, so a stop after a short walk counts the full three
    // seconds again.
    if (wasMoving_ && !moving) {
        timer_->Reset();
        timer_->Resume();
    } else if (!wasMoving_ && moving) {
        timer_->Pause();
        if (MapGraphics::HasInstance())
            MapGraphics::Instance()->HideIdleIndicator();
    }
    wasMoving_ = moving;
    return moving;
}

bool FieldRenderEffects::OnIdle() {
    return ShowIndicatorAndPause(timer_.get());
}

void FieldRenderEffects::Dispose() {
    actorSource_ = nullptr;
    timer_ = nullptr;
    TimerManager::Instance().StopTimer(kTimerKey, true);
}

}  // namespace game
