// The field countdown's end event: started at once, after the player's step, or once the field mode lets it.
#include "engine/core/Object.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldEventHost.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapQueries.h"
#include "game/field/view/FieldSceneOwner.h"
#include "game/system/tasks/CoroutineTask.h"

namespace game {

// Outside the walking state the event fires at once, without the position action that
// FirePendingEvent runs first. While walking, it may wait for the end of the player's step.
void FieldEventHost::StartEventWhenFree(const std::string& eventName, std::shared_ptr<TimedEntry> entry) {
    if (sceneHost_ == nullptr)
        return;
    countdownEventName_ = eventName;
    countdownEntry_ = std::move(entry);
    if (GetState() != kStateWalking) {
        FireEvent(countdownEventName_);
        return;
    }
    FieldActor* player = mapContext_ != nullptr ? mapContext_->GetPlayer() : nullptr;
    if (player != nullptr && eng::Alive(player) && player->IsStepping() &&
        (interactionGuard_ == nullptr || interactionGuard_->CanDefer()) && mapQueries_ != nullptr) {
        // An accepted request calls back with true when the step ends. A refused one goes straight
        // to the polling path with false.
        if (!mapQueries_->DeferUntilStepEnd([this] { OnStepEnded(true); }))
            OnStepEnded(false);
        return;
    }
    FirePendingEvent();
}

void FieldEventHost::OnStepEnded(bool accepted) {
    if (accepted) {
        FirePendingEvent();
        return;
    }
    // Set before the task is made, because PendingEventRoutine ends as soon as it finds this flag
    // false.
    pendingEvent_ = true;
    if (sceneHost_ == nullptr)
        return;
    if (!pendingFire_)
        pendingFire_ = [this] { FirePendingEvent(); };
    RunTask(CoroutineTask::Create(PendingEventRoutine(this, countdownEntry_, pendingFire_)));
}

// The event name is read at firing time, so a later StartEventWhenFree replaces the name of an
// event still waiting.
void FieldEventHost::FirePendingEvent() {
    if (mapQueries_ != nullptr)
        mapQueries_->OnPositionAction();
    FireEvent(countdownEventName_);
}

eng::Routine FieldEventHost::PendingEventRoutine(FieldEventHost* host, std::shared_ptr<TimedEntry> entry,
                                                 std::function<void()> fire) {
    bool fired = false;
    while (true) {
        // The pending flag first: a cancelled event never fires, even one that saw an accepting mode.
        if (host == nullptr || !host->pendingEvent_)
            co_return;
        if (fired) {
            // Cleared before the call, so a new pending request made inside fire is not wiped out.
            host->pendingEvent_ = false;
            if (fire)
                fire();
            co_return;
        }
        const int mode = host->GetState();
        // An accepting mode just marks the event as ready. If the third pass accepts, the event
        // fires on the fourth, after the pending flag has been checked again.
        if (entry != nullptr && entry->HasTag(mode))
            fired = host->sceneHost_ != nullptr && host->sceneHost_->AcceptsEventIn(mode);
        co_yield nullptr;
    }
}

}  // namespace game
