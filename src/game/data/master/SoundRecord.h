#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A music entry: its asset group and the cue reference ("bank.cue") its cue name is built from.
class SoundRecord final : public MasterRecordOf<SoundRecord> {
public:
    static constexpr RecordLayout kLayout{
        "SoundRecord", TableId::Sound, 1, 2, "int 0, text 0-1", "text 0 assetGroup, text 1 cueReference"};

    const std::string& GetAssetGroup() const { return GetString0(); }
    const std::string& GetCueReference() const { return GetString1(); }
};

}  // namespace game
