/*
 * Copies a source rectangle's size onto the object's own rectangle, once in Awake and again in a
 * per-frame call that finds the two different. Without either rectangle it changes nothing.
 */
#include "game/ui/widgets/HeightFollower.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace game {

void HeightFollower::Awake() {
    target_ = gameObject()->GetComponent<eng::RectTransform>();
    Apply();
}

void HeightFollower::Apply() {
    if (!target_ || !source)
        return;
    // The size is written as a pair, so a kept width has to be read back and passed along with the
    // new height.
    const float width = keepOwnWidth ? target_->sizeDelta().x : source->sizeDelta().x;
    target_->set_sizeDelta(eng::Vector2{width, source->sizeDelta().y});
}

void HeightFollower::Update() {
    ApplyIfDifferent();
}

void HeightFollower::LateUpdate() {
    ApplyIfDifferent();
}

void HeightFollower::ApplyIfDifferent() {
    if (!target_ || !source)
        return;
    const eng::Vector2 own = target_->sizeDelta();
    const eng::Vector2 wanted = source->sizeDelta();
    if (own.x != wanted.x || own.y != wanted.y)
        Apply();
}

}  // namespace game
