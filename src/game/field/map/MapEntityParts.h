#pragma once

#include <array>
#include <cstdint>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"

namespace game {

// What a built map holds that the map builder makes and the field entity releases: tile groups, the tile
// grid record, the encounter area, the map-object controllers, the root component's held references.
class MapEntityPart {
public:
    virtual ~MapEntityPart() = default;
    virtual void Release() = 0;
};

// The component of a map object of a built map: the type of its data object and its release (once).
class MapObjectComponent : public eng::MonoBehaviour {
public:
    std::int32_t dataType = 0;
    bool IsReleased() const { return released_; }
    virtual void Release() { released_ = true; }
    std::string TypeName() const override { return "MapObjectComponent"; }

private:
    bool released_ = false;
};

// The map-object component of a data object of type 19 (a collider).
class ColliderMapObject final : public MapObjectComponent {
public:
    static constexpr std::int32_t kDataType = 19;
    std::string TypeName() const override { return "ColliderMapObject"; }
};

// The player of an animated tile object: up to four engine objects, destroyed by Release when alive.
class MapAnimationPlayer {
public:
    std::array<eng::Ref<eng::Object>, 4> objects;
    void Release() {
        for (eng::Ref<eng::Object>& object : objects) {
            if (object)
                eng::Object::Destroy(object.get());
            object = nullptr;
        }
    }
};

}  // namespace game

namespace game {

// The data object a map object of a built map carries (its event entry): its id and type.
class FieldObjectBase {
public:
    FieldObjectBase() = default;
    FieldObjectBase(std::int32_t objectId, std::int32_t objectType) : id(objectId), type(objectType) {}
    virtual ~FieldObjectBase() = default;
    std::int32_t id = 0;
    std::int32_t type = 0;
};

}  // namespace game
