#pragma once

#include <cstdint>
#include <string>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// A set of up to three effects, each an EffectKindRecord id and three parameters.
class EffectSetRecord final : public MasterRecordOf<EffectSetRecord> {
public:
    static constexpr RecordLayout kLayout{
        "EffectSetRecord",
        TableId::EffectSet,
        13,
        0,
        "int 0-12",
        "int 1 effect0Kind, int 2 effect0ParamA, int 3 effect0ParamB, int 4 effect0ParamC, int 5 "
        "effect1Kind, int 6 effect1ParamA, int 7 effect1ParamB, int 8 effect1ParamC, int 9 effect2Kind, int "
        "10 effect2ParamA, int 11 effect2ParamB, int 12 effect2ParamC"};

    std::int32_t GetEffect0Kind() const { return GetInt01(); }
    std::int32_t GetEffect0ParamA() const { return GetInt02(); }
    std::int32_t GetEffect0ParamB() const { return GetInt03(); }
    std::int32_t GetEffect0ParamC() const { return GetInt04(); }
    std::int32_t GetEffect1Kind() const { return GetInt05(); }
    std::int32_t GetEffect1ParamA() const { return GetInt06(); }
    std::int32_t GetEffect1ParamB() const { return GetInt07(); }
    std::int32_t GetEffect1ParamC() const { return GetInt08(); }
    std::int32_t GetEffect2Kind() const { return GetInt09(); }
    std::int32_t GetEffect2ParamA() const { return GetInt10(); }
    std::int32_t GetEffect2ParamB() const { return GetInt11(); }
    std::int32_t GetEffect2ParamC() const { return GetInt12(); }
    // Effect 0 to 2: its EffectKindRecord id (column 1 + 4 * effect) and its three parameters after it.
    std::int32_t GetEffectKindId(int effect) const { return GetInt(1 + 4 * effect); }
    std::int32_t GetEffectParameter(int effect, int parameter) const {
        return GetInt(2 + 4 * effect + parameter);
    }
};

}  // namespace game
