#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A battle graphic: the registry group and name of its asset and its sprite values.
class BattleGraphicRecord final : public MasterRecordOf<BattleGraphicRecord> {
public:
    static constexpr RecordLayout kLayout{"BattleGraphicRecord",
                                          TableId::BattleGraphic,
                                          5,
                                          2,
                                          "int 0, text 0-1, int 1-4",
                                          "text 0 assetGroup, text 1 assetName"};

    const std::string& GetAssetGroup() const { return GetString0(); }
    const std::string& GetAssetName() const { return GetString1(); }
};

}  // namespace game
