#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// An effect kind: the code by which battle code creates the effect object.
class EffectKindRecord final : public MasterRecordOf<EffectKindRecord> {
public:
    static constexpr RecordLayout kLayout{"EffectKindRecord", TableId::EffectKind, 3, 0,
                                          "int 0-2",          "int 1 effectCode"};

    std::int32_t GetEffectCode() const { return GetInt01(); }
};

}  // namespace game
