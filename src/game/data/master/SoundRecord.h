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

    // What joins the two parts of a dotted cue reference in its cue name.
    static constexpr const char* kCueSeparator = "_";

    // The cue name the sound code loads the music by: a reference of exactly two parts ("bank.cue", either
    // part possibly empty) becomes "bank_cue", the name the sound registry lists the music under; any other
    // reference (no full stop, or several) is the name as it stands.
    std::string GetCueName() const;
};

}  // namespace game
