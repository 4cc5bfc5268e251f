/*
 * Drives a two-way choice from button presses and mirrors it on up to two companion actors.
 * Setting the actor zeroes the companion ids, so the ids follow it; switching on then fetches the
 * companions, and setting the callbacks shows or hides them and applies the pick. Button presses
 * work on the state those steps leave.
 */
#include "game/field/view/PairedObjectHandler.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/view/FieldMapContext.h"

namespace game {

namespace {

void RunIfSet(const PairedObjectHandler::Callback& callback) {
    if (callback)
        callback();
}

}  // namespace

void PairedObjectHandler::SetActor(FieldActor* actor) {
    FieldControlHandler::SetActor(actor);
    // No run context of this game names companion records, so the choice shows no companions unless told.
    idA_ = 0;
    idB_ = 0;
}

FieldActor* PairedObjectHandler::TakeCompanion(std::int32_t id) const {
    if (id <= 0 || mapContext_ == nullptr)
        return nullptr;
    eng::Component* object = mapContext_->GetObject(id);
    auto* companion = object != nullptr ? object->gameObject()->GetComponent<FieldActor>() : nullptr;
    // Without an actor the companion is still returned, but keeps its own position.
    if (companion != nullptr && actor_ != nullptr)
        companion->transform()->set_position(actor_->transform()->position());
    return companion;
}

void PairedObjectHandler::SetActive(bool value) {
    FieldControlHandler::SetActive(value);
    if (value) {
        // A lookup that finds nothing leaves the reference already held as it is.
        if (FieldActor* a = TakeCompanion(idA_))
            objectA_ = a;
        if (FieldActor* b = TakeCompanion(idB_))
            objectB_ = b;
        firstSelected_ = true;
        return;
    }
    onFirst_ = nullptr;
    onSecond_ = nullptr;
    onDone_ = nullptr;
    // The loop takes addresses so that the assignment at its end empties the members themselves,
    // not copies.
    for (eng::Ref<FieldActor>* object : {&objectA_, &objectB_}) {
        if (*object)
            (*object)->FadeOut(0.0f);
        *object = nullptr;
    }
}

void PairedObjectHandler::Show(FieldActor* object, bool visible) {
    if (object == nullptr)
        return;
    if (visible)
        object->FadeIn(0.0f);
    else
        object->FadeOut(0.0f);
}

bool PairedObjectHandler::IsShowing(FieldActor* object) {
    return object != nullptr && FieldActor::IsObjectActive(object) && object->isActiveAndEnabled();
}

void PairedObjectHandler::SetCallbacks(Callback onFirst, Callback onSecond, Callback onDone,
                                       Callback onCancel) {
    onFirst_ = std::move(onFirst);
    onSecond_ = std::move(onSecond);
    onDone_ = std::move(onDone);
    onCancel_ = std::move(onCancel);
    // SetState plays motions only on companions that are showing, so visibility is settled first.
    Show(objectA_.get(), onFirst_ != nullptr);
    Show(objectB_.get(), onSecond_ != nullptr);
    SetState(firstSelected_);
}

void PairedObjectHandler::SetState(bool first) {
    FieldActor* picked = nullptr;
    FieldActor* other = nullptr;
    // Asking for the first while only the second action is set falls through to the second, so
    // firstSelected_ becomes false. Asking for the second while it has no action changes nothing,
    // even if the first is set.
    if (first && onFirst_) {
        firstSelected_ = true;
        picked = objectA_.get();
        other = objectB_.get();
    } else if (onSecond_) {
        firstSelected_ = false;
        picked = objectB_.get();
        other = objectA_.get();
    } else {
        return;
    }
    // The unpicked companion holds the motion at rest (speed 0) instead of playing it.
    if (IsShowing(picked))
        picked->PlayMotion(kSelectionMotion, std::nullopt, std::nullopt);
    if (IsShowing(other))
        other->PlayMotion(kSelectionMotion, std::nullopt, 0.0f);
}

void PairedObjectHandler::OnButtonDown(int button) {
    switch (button) {
        case 0: {
            // The callbacks may switch this handler off (which drops them): run copies.
            const Callback action = firstSelected_ ? onFirst_ : onSecond_;
            const Callback done = onDone_;
            // An unset action is skipped, but done still runs.
            RunIfSet(action);
            RunIfSet(done);
            break;
        }
        case 1: {
            // Both are copied before either runs, so cancel still runs if done replaces the stored
            // callbacks.
            const Callback done = onDone_;
            const Callback cancel = onCancel_;
            RunIfSet(done);
            RunIfSet(cancel);
            break;
        }
        case 4:
            SetState(true);
            break;
        case 5:
            SetState(false);
            break;
        default:
            break;
    }
}

}  // namespace game
