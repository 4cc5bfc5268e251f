#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// The asset group that the map loader requests for the map objects that refer to the record.
class ObjectAssetGroupRecord final : public MasterRecordOf<ObjectAssetGroupRecord> {
public:
    static constexpr RecordLayout kLayout{"ObjectAssetGroupRecord",
                                          TableId::ObjectAssetGroup,
                                          2,
                                          2,
                                          "int 0, text 0, int 1, text 1",
                                          "text 0 assetGroup, int 1 builderSwitch"};

    const std::string& GetAssetGroup() const { return GetString0(); }
    std::int32_t GetBuilderSwitch() const { return GetInt01(); }
};

}  // namespace game
