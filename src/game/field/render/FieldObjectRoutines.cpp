/*
 * Plays a field interaction and a one-shot effect across frames, and tests field objects by entity
 * id. Each MoveNext picks up the interaction from its state number: it waits on the condition,
 * lets the owner begin, waits for the effect, then executes, notifies and calls back. Members hold
 * the target and flags because these phases can fall in different frames. The effect coroutine and
 * the id test are independent of it.
 */
#include "game/field/render/FieldObjectRoutines.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldActorMarker.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/IFieldObject.h"
#include "game/field/render/WalkerData.h"

namespace game {

InteractRoutine::InteractRoutine(std::function<bool()> waitCondition, IMapObjectInteractionOwner* owner,
                                 FieldActor* actor, std::function<void(bool)> onDone)
    : waitCondition_(std::move(waitCondition)), owner_(owner), actor_(actor), onDone_(std::move(onDone)) {}

bool InteractRoutine::MoveNext() {
    switch (state_) {
        case 0:
            break;
        case 2:
            break;
        case 3:
            state_ = -1;
            return false;
        default:
            return false;
    }
    if (state_ == 0) {
        // While the body runs the state is -1, so a nested MoveNext, or one after an early return,
        // just answers false.
        state_ = -1;
        // A missing condition waits exactly like one that stays true; the first false lets the
        // work start in that same call.
        if (!waitCondition_ || waitCondition_()) {
            state_ = 0;
            current_ = std::monostate{};
            return true;
        }
        if (owner_ == nullptr || actor_ == nullptr)
            return false;
        target_ = owner_->GetInteractiveTarget();
        std::uint8_t saved = target_ != nullptr ? target_->GetState() : 0;
        bool allowed = false;
        if (owner_->IsViewBlockedA() || owner_->IsViewBlockedB()) {
            if (target_ != nullptr)
                target_->SetState(0);
            // The saved state is written back after Begin, so it is zeroed too, or the reset would
            // be undone.
            saved = 0;
        } else {
            allowed = owner_->IsInteractionAllowed();
            if (allowed && owner_->AnyTriggerAreaContains(actor_->transform()->position())) {
                if (target_ != nullptr)
                    target_->SetState(0);
                saved = 0;
                tried_ = true;
                allowed = false;
            } else if (allowed) {
                const std::int32_t count = owner_->GetInteractionCount();
                if (count < owner_->GetInteractionLimit())
                    owner_->SetInteractionCount(count + 1);
            }
        }
        tried_ = true;
        // Begin gets tried_ by reference and may change the value that Execute later receives.
        const bool begun = owner_->Begin(*actor_, tried_);
        if (target_ != nullptr)
            target_->SetState(saved);
        // When Begin refuses, the state stays -1 and execution follows at once, without waiting
        // for an effect.
        if (begun) {
            actor_->ClearPath(false);
            state_ = 2;
        }
    }
    if (state_ == 2) {
        if (!owner_->IsEffectFinished()) {
            current_ = std::monostate{};
            return true;
        }
        state_ = -1;
    }
    // The actor can disappear during the wait; then nothing is executed and onDone is not called.
    if (actor_ == nullptr)
        return false;
    // Read before Execute, so the notice depends on what the target held beforehand.
    const bool hasData = target_ != nullptr && target_->HasData();
    result_ = owner_->Execute(*actor_, tried_);
    if (!result_)
        owner_->CancelEffect();
    if ((result_ || hasData) && target_ != nullptr)
        target_->Notify(owner_->GetBlockingQuery());
    owner_->ClearPending();
    if (onDone_)
        onDone_(result_);
    // The result is already delivered here; one more MoveNext is needed to end the routine.
    state_ = 3;
    current_ = std::monostate{};
    return true;
}

eng::Routine PlayOnceThenHide(std::shared_ptr<OnceEffect> effect) {
    if (effect == nullptr || effect->animator == nullptr)
        co_return;
    eng::AnimatorStateInfo state = effect->animator->GetCurrentAnimatorStateInfo(0);
    effect->stop = false;
    co_yield nullptr;
    while (effect->animator != nullptr) {
        // This tests the reading taken before the last yield: if that was 1.02, the object is
        // hidden on this resume. Completion is tested before the stop flag, so it wins when both
        // hold.
        if (state.normalizedTime >= 1.0f) {
            effect->animator->gameObject()->SetActive(false);
            co_return;
        }
        if (effect->stop)
            co_return;
        state = effect->animator->GetCurrentAnimatorStateInfo(0);
        co_yield nullptr;
    }
}

bool FieldObjectPredicates::HasEntityId(IFieldObject* object, std::int32_t id) {
    FieldActor* actor = object != nullptr ? object->GetActor() : nullptr;
    const FieldObjectData* record = actor != nullptr ? actor->GetEntityData().get() : nullptr;
    if (record == nullptr)
        return false;
    // Either flag being set skips the marker test.
    if (const auto* walker = dynamic_cast<const WalkerData*>(record);
        walker != nullptr && !walker->isSolid && !walker->isEnabled) {
        const FieldActorMarker* marker = object->GetMarker();
        if (marker == nullptr || !marker->IsActive())
            return false;
    }
    return record->idList.has_value() &&
           std::find(record->idList->begin(), record->idList->end(), id) != record->idList->end();
}

std::function<bool(IFieldObject*)> FieldObjectPredicates::EntityIdPredicate(std::int32_t id) {
    return [id](IFieldObject* object) { return HasEntityId(object, id); };
}

}  // namespace game
