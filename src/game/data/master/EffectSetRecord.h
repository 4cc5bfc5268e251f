#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/data/master/MasterRecord.h"
#include "game/data/master/TableId.h"

namespace game {

// One effect of an expanded effect set: its kind, the code battle code creates the effect object by (the
// kind's int 1) and its three parameters in column order.
struct EffectSetEntry {
    std::int32_t kindId = 0;
    std::int32_t effectCode = 0;
    std::array<std::int32_t, 3> parameters{};

    bool operator==(const EffectSetEntry&) const = default;
};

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

    static constexpr int kMaxEffects = 3;

    // Effect 0 is always present; effects 1 and 2 only when their kind id is above 0.
    bool HasEffect(int effect) const { return effect == 0 || GetEffectKindId(effect) > 0; }

    // One entry per present effect, in effect order. A present effect whose kind the effect kind table
    // lacks is a data error: DataNotFoundException naming the set and the kind.
    std::vector<EffectSetEntry> GetEffects() const;
    // The effects of the set with the id; DataNotFoundException when there is no such set.
    static std::vector<EffectSetEntry> Expand(std::int32_t setId);
};

}  // namespace game
