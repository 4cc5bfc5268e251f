/*
 * Does all its work in the constructor: it rejects a null object, then moves the object's
 * transform to world position zero.
 */
#include "game/core/OriginPlacedObject.h"

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace game {

OriginPlacedObject::OriginPlacedObject(eng::GameObject* object) {
    if (object == nullptr)
        throw eng::ArgumentNullException("OriginPlacedObject: no game object to place");
    object->transform()->set_position(eng::Vector3{0.0f, 0.0f, 0.0f});
}

}  // namespace game
