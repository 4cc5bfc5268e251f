/*
 * Tears down a parsed map's object data; both pointers end null, so a repeated call does nothing.
 */
#include "game/field/map/MapEntityInfo.h"

namespace game {

void MapEntityInfo::Dispose() {
    if (ObjectMap != nullptr) {
        ObjectMap->Release();
        ObjectMap = nullptr;
    }
    if (Objects != nullptr) {
        for (std::shared_ptr<DecodedMapObject>& object : *Objects) {
            if (object != nullptr)
                object->Clear();
            // The array is shared, so its other holders see the emptied slots too.
            object.reset();
        }
        Objects = nullptr;
    }
}

}  // namespace game
