#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A location: a destination of the map load request, with the map it lies on (a MapRecord id).
class LocationRecord final : public MasterRecordOf<LocationRecord> {
public:
    static constexpr RecordLayout kLayout{
        "LocationRecord", TableId::Location, 17, 3, "int 0, text 0-2, int 1-16", "int 11 mapId"};

    std::int32_t GetMapId() const { return GetInt11(); }
};

}  // namespace game
