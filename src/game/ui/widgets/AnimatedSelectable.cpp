/*
 * Sets an animator trigger while the selectable exists and takes input; FireIfTrue and FireIfFalse
 * add a test of a bool, and a missing selectable or animator turns a call into nothing.
 */
#include "game/ui/widgets/AnimatedSelectable.h"

#include "engine/anim/Animator.h"
#include "engine/ui/Selectable.h"

namespace game {

bool AnimatedSelectable::IsInteractable() const {
    return selectable && selectable->interactable();
}

bool AnimatedSelectable::SetInteractable(bool value) {
    if (selectable)
        selectable->set_interactable(value);
    // Answered even without a selectable, so the result does not show that a flag was changed.
    return value;
}

bool AnimatedSelectable::CanFire() const {
    return selectable && selectable->interactable();
}

void AnimatedSelectable::Fire() {
    if (CanFire() && animator)
        animator->SetTrigger(kTrigger);
}

void AnimatedSelectable::FireIfTrue(bool value) {
    if (value && CanFire() && animator)
        animator->SetTrigger(kTrigger);
}

void AnimatedSelectable::FireIfFalse(bool value) {
    if (!value && CanFire() && animator)
        animator->SetTrigger(kTrigger);
}

}  // namespace game
