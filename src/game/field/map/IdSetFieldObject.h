#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/core/mapfile/MapObjectDef.h"
#include "game/field/map/MapEntityParts.h"

namespace game {

// A map object that admits a set of field areas (table50 ids): those its definition's idList names, or,
// with an empty list, every area whose kind (`objectKind`) is not excluded. It also keeps the six values
// and the two references its definition hands its field object. The map builder makes one for each
// type-23 event entry of a map's object layers.
class IdSetFieldObject : public FieldObjectBase {
public:
    static constexpr std::int32_t kEntryType = 23;
    // Area kinds an empty list leaves out: 0, no kind.
    static constexpr std::int32_t kExcludedKinds[] = {0};

    // An empty set, then the base's initialisation.
    void Initialise(const MapObjectDef& definition) override;
    // The base's set-up, the six values and two references, then the set from the definition's idList.
    void Setup(const MapObjectDef& definition) override;
    // The comma-separated ids in order (duplicates kept); an empty text gives every area not excluded. A
    // part that is not an integer is a FormatException naming it, and the list stays empty.
    void BuildAllowedIds(const std::string& listText);
    bool Allows(std::int32_t id) const;

    std::vector<std::int32_t> allowedIds;
    std::int32_t copyA = 0;
    std::int32_t copyB = 0;
    std::int32_t copyC = 0;
    std::int32_t copyD = 0;
    std::int32_t copyE = 0;
    std::int32_t copyF = 0;
    eng::Ref<eng::Object> linkedObject;
    eng::Ref<eng::Object> linkedAsset;
};

}  // namespace game
