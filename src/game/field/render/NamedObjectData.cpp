/*
 * Copies an object's name values from its map settings and resolves ids to text through the
 * current FieldObjectSeams. A missing object name stays an empty optional, while a missing
 * appearance name throws.
 */
#include "game/field/render/NamedObjectData.h"

#include "engine/core/Errors.h"
#include "game/field/render/FieldObjectSeams.h"

namespace game {

void NamedObjectData::Setup(const MapObjectDef& settings) {
    FieldObjectData::Setup(settings);
    nameId = settings.nameValue;
    // Looks up by nameId, so it must follow the assignment above.
    nameKey = FieldObjectSeams::Current().objectName(nameId);
    valueA = settings.cellValue;
    valueB = settings.initialNumber;
    valueC = settings.optionalValue.value_or(0);
    namedFlag = settings.highlight;
    slotIndex = settings.objectIndex;
}

std::string NamedObjectData::RequireAppearanceName(std::int32_t appearanceId, std::int32_t objectId) {
    std::optional<std::string> name = FieldObjectSeams::Current().appearanceName(appearanceId);
    if (!name)
        throw eng::KeyNotFoundException("The appearance record " + std::to_string(appearanceId) +
                                        " of map object " + std::to_string(objectId) + " does not exist");
    return std::move(*name);
}

std::string NamedObjectData::LowerAscii(std::string text) {
    // Other bytes pass unchanged: "Npc_01" becomes "npc_01".
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace game
