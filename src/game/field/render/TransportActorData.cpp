/*
 * Fills a transport actor's data from its record. The base setup runs before groupValue is used
 * for the lookup, and a missing record throws before the three values are touched.
 */
#include "game/field/render/TransportActorData.h"

#include <fmt/format.h>

#include "engine/core/Errors.h"
#include "game/field/render/FieldObjectSeams.h"

namespace game {

void TransportActorData::Setup(const MapObjectDef& settings) {
    ActorObjectData::Setup(settings);
    spriteFolder = kSpriteFolder;
    const auto values = FieldObjectSeams::Current().transportValues(groupValue);
    if (!values)
        throw eng::KeyNotFoundException(
            fmt::format("The transport record {} of map object {} does not exist", groupValue, id));
    recordValue1 = (*values)[0];
    recordValue2 = (*values)[1];
    recordValue3 = (*values)[2];
}

}  // namespace game
