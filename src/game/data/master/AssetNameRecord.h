#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An asset name looked up by id (kept with a location, handed on by field events, preloaded by battles).
class AssetNameRecord final : public MasterRecordOf<AssetNameRecord> {
public:
    static constexpr RecordLayout kLayout{"AssetNameRecord", TableId::AssetName, 1, 1,
                                          "int 0, text 0",   "text 0 assetName"};

    const std::string& GetAssetName() const { return GetString0(); }
};

}  // namespace game
