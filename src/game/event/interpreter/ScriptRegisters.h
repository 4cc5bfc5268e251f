#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace game {

// The work registers command handlers keep across the frames of one command: 8 integers, 4 doubles and 4
// slots that each hold nothing, a text or an object. Fixed in size and cleared in place. Every access is
// checked: an index outside its bank is an IndexOutOfRangeException, reading a slot through the other
// kind's accessor an InvalidCastException.
class ScriptRegisters {
public:
    static constexpr int kIntCount = 8;
    static constexpr int kFloatCount = 4;
    static constexpr int kSlotCount = 4;

    std::int32_t GetInt(int n) const { return ints_[Checked(n, kIntCount, "integer")]; }
    void SetInt(int n, std::int32_t value) { ints_[Checked(n, kIntCount, "integer")] = value; }
    double GetFloat(int n) const { return floats_[Checked(n, kFloatCount, "float")]; }
    void SetFloat(int n, double value) { floats_[Checked(n, kFloatCount, "float")] = value; }

    // An empty slot reads as the empty text or the empty object.
    const std::string& GetString(int n) const;
    void SetString(int n, std::string value);
    eng::Ref<eng::Object> GetObject(int n) const;
    void SetObject(int n, eng::Ref<eng::Object> value);
    // True when the slot holds a text or an object.
    bool HasValue(int n) const;

    void Clear();

private:
    using Slot = std::variant<std::monostate, std::string, eng::Ref<eng::Object>>;

    static int Checked(int n, int count, const char* bank);

    std::array<std::int32_t, kIntCount> ints_{};
    std::array<double, kFloatCount> floats_{};
    std::array<Slot, kSlotCount> slots_{};
};

}  // namespace game
