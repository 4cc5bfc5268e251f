#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An entry of the asset path table, read as a whole by the asset path table and the preloader.
class AssetPathRecord final : public MasterRecordOf<AssetPathRecord> {
public:
    static constexpr RecordLayout kLayout{
        "AssetPathRecord", TableId::AssetPath, 6, 1, "int 0-3, text 0, int 4-5", ""};
};

}  // namespace game
