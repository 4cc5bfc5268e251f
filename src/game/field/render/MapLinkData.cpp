/*
 * Copies a link's target and action out of its map object record and resolves the target map's
 * texts by id.
 */
#include "game/field/render/MapLinkData.h"

#include "game/field/render/FieldObjectSeams.h"

namespace game {

void MapLinkData::Setup(const MapObjectDef& settings) {
    NamedObjectData::Setup(settings);
    targetMapId = settings.targetMapId;
    const auto texts = FieldObjectSeams::Current().mapTexts(targetMapId);
    // In the text pair entry 1 is the name and entry 0 the key.
    targetMapName = texts ? std::optional<std::string>((*texts)[1]) : std::nullopt;
    targetMapKey = texts ? std::optional<std::string>((*texts)[0]) : std::nullopt;
    entryPoint = settings.entryPoint;
    action = settings.linkAction;
    linkedObjectId = settings.linkId;
    targetTile = {settings.valueA, settings.valueB};
}

}  // namespace game
