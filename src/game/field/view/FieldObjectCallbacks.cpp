/*
 * Builds small predicates for object and cell queries, each a lambda holding its own copy of its
 * arguments, so it can outlive the call that made it. The object tests reject inactive visuals
 * first, and the target test may consult the shared tilemap id list.
 */
#include "game/field/view/FieldObjectCallbacks.h"

#include <algorithm>

#include "engine/core/StaticReset.h"
#include "engine/core/Transform.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/movement/FieldMapServices.h"
#include "game/state/field/FieldLocationState.h"

namespace game {

std::vector<std::int32_t>& TilemapObjectIds::List() {
    static std::vector<std::int32_t> ids;
    // The list lives in a function static, so it is emptied through the registered reset rather
    // than by an owner.
    ENG_REGISTER_STATIC_RESET([] { ids.clear(); });
    return ids;
}

bool TilemapObjectIds::Contains(std::int32_t id) {
    const std::vector<std::int32_t>& ids = List();
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

std::function<bool(const FieldActor&)> FieldObjectCallbacks::IsAtCapturedPosition(eng::Vector3 position) {
    return [position](const FieldActor& object) {
        if (!FieldActor::IsObjectActive(object.GetVisual()))
            return false;
        return object.transform()->localPosition() == position;
    };
}

std::function<bool(const FieldActor&)> FieldObjectCallbacks::IsEligibleTarget(std::int32_t count) {
    return [count](const FieldActor& object) {
        if (!FieldActor::IsObjectActive(object.GetVisual()))
            return false;
        if (count <= 1)
            return true;
        // With a count of 3, an object without map data is refused, as is one whose id is not
        // listed.
        const std::shared_ptr<FieldObjectData>& data = object.GetEntityData();
        return data != nullptr && TilemapObjectIds::Contains(data->id);
    };
}

std::function<bool()> FieldObjectCallbacks::TryCellAndResolveSlot(std::function<FieldMapServices*()> services,
                                                                  eng::Vector2 point) {
    return [services = std::move(services), point] {
        // The services are fetched on each call, not when the callback is made.
        FieldMapServices* map = services ? services() : nullptr;
        if (map == nullptr || !map->TestPoint(point))
            return false;
        FieldLocationState::Instance().ResolveSlot();
        return map->ConfirmPoint(true);
    };
}

}  // namespace game
