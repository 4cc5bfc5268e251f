/*
 * Copies this object's local position to its view, when one is set.
 */
#include "game/field/setup/MarkerObject.h"

#include "engine/core/Transform.h"

namespace game {

void MarkerObject::SyncLocalPosition() {
    if (view)
        view->set_localPosition(transform()->localPosition());
}

}  // namespace game
