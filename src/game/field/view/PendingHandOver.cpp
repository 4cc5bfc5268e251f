/*
 * Delivers the stored entry to its target in a fixed order around two state changes; the entry
 * stays, so another call delivers it again.
 */
#include "game/field/view/PendingHandOver.h"

#include "engine/core/Engine.h"

namespace game {

PendingHandOver& PendingHandOver::Instance() {
    return eng::Engine::Current().Service<PendingHandOver>();
}

void PendingHandOver::Apply() {
    if (!entry_.has_value() || target_ == nullptr)
        return;
    target_->TakeObject(entry_->object);
    target_->ChangeState(0);
    target_->TakeValues(entry_->number, entry_->value);
    target_->ChangeState(1);
}

}  // namespace game
