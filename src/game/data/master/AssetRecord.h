#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An asset by registry group, with the values copied into an asset reference.
class AssetRecord final : public MasterRecordOf<AssetRecord> {
public:
    static constexpr RecordLayout kLayout{"AssetRecord",      TableId::Asset, 6, 1, "int 0, text 0, int 1-5",
                                          "text 0 assetGroup"};

    const std::string& GetAssetGroup() const { return GetString0(); }
};

}  // namespace game
