/*
 * Fetches the collider from the game object anew on each call, caching nothing.
 */
#include "game/field/view/FieldObjectView.h"

#include "engine/core/GameObject.h"

namespace game {

eng::Collider2D* FieldObjectView::GetCollider() const {
    return gameObject()->GetComponent<eng::Collider2D>();
}

}  // namespace game
