#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A location: one field map that a map load request loads (a destination), with the map it belongs to (a
// MapRecord id: the map group, whose name the banner shows). Text 0 is the map's name in its group's map
// catalogue (also the message key of its name), text 1 the asset group holding the catalogue.
class LocationRecord final : public MasterRecordOf<LocationRecord> {
public:
    static constexpr RecordLayout kLayout{
        "LocationRecord", TableId::Location, 17, 3, "int 0, text 0-2, int 1-16", "int 11 mapId"};

    std::int32_t GetMapId() const { return GetInt11(); }
    const std::string& GetMapName() const { return GetString0(); }
    const std::string& GetAssetGroup() const { return GetString1(); }
};

}  // namespace game
