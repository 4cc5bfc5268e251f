#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/field/actors/FieldObjectData.h"

namespace game {

// An object with a name: its entity id and the name key of that id's object-name record (none without one).
class NamedObjectData : public FieldObjectData {
public:
    void Setup(const MapObjectDef& settings) override;

    // The name of appearance record appearanceId; a missing record is a KeyNotFoundException naming the id
    // and the object.
    static std::string RequireAppearanceName(std::int32_t appearanceId, std::int32_t objectId);
    // The text with A-Z lowered, whatever the locale.
    static std::string LowerAscii(std::string text);

    std::int32_t nameId = 0;
    std::optional<std::string> nameKey;
    std::int32_t valueA = 0;
    std::int32_t valueB = 0;
    std::int32_t valueC = 0;
    bool namedFlag = false;
    std::int32_t slotIndex = 0;
};

}  // namespace game
