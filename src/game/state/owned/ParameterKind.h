#pragma once

#include <array>
#include <cstdint>

namespace game {

// The game's numbering of unit parameters, shared by the unit statuses, the parameter rules and the battle
// utilities. Kinds 2 and 3 are maximum HP and MP; kind 20 stands for the current charges of every charge
// kind. The other kinds are known by their numbers.
enum class ParameterKind : std::int32_t {
    None = 0,
    Kind1 = 1,
    MaxHp = 2,
    MaxMp = 3,
    Kind4 = 4,
    Kind5 = 5,
    Kind6 = 6,
    Kind7 = 7,
    Kind8 = 8,
    Kind9 = 9,
    Kind10 = 10,
    Kind11 = 11,
    Kind12 = 12,
    Kind13 = 13,
    Kind14 = 14,
    Kind15 = 15,
    Kind16 = 16,
    Kind17 = 17,
    Kind18 = 18,
    Kind19 = 19,
    Charges = 20,
    Kind21 = 21,
    Kind22 = 22,
    Kind23 = 23,
    Kind24 = 24,
    Kind202 = 202,
    Kind203 = 203,
    Kind204 = 204,
};

// Every kind but None, in value order.
inline constexpr std::array<ParameterKind, 27> kParameterKinds{
    ParameterKind::Kind1,   ParameterKind::MaxHp,   ParameterKind::MaxMp,  ParameterKind::Kind4,
    ParameterKind::Kind5,   ParameterKind::Kind6,   ParameterKind::Kind7,  ParameterKind::Kind8,
    ParameterKind::Kind9,   ParameterKind::Kind10,  ParameterKind::Kind11, ParameterKind::Kind12,
    ParameterKind::Kind13,  ParameterKind::Kind14,  ParameterKind::Kind15, ParameterKind::Kind16,
    ParameterKind::Kind17,  ParameterKind::Kind18,  ParameterKind::Kind19, ParameterKind::Charges,
    ParameterKind::Kind21,  ParameterKind::Kind22,  ParameterKind::Kind23, ParameterKind::Kind24,
    ParameterKind::Kind202, ParameterKind::Kind203, ParameterKind::Kind204};

inline constexpr int kParameterSlotCount = static_cast<int>(kParameterKinds.size());

// The kind's position in kParameterKinds (kinds 1 to 24 at 0 to 23, then 202 to 204); -1 for None and for
// values that are no kind.
constexpr int ParameterSlot(ParameterKind kind) {
    const auto value = static_cast<std::int32_t>(kind);
    if (value >= 1 && value <= 24)
        return value - 1;
    if (value >= 202 && value <= 204)
        return value - 202 + 24;
    return -1;
}

// The parameter kind's number as a plain integer.
constexpr std::int32_t ToInt(ParameterKind kind) {
    return static_cast<std::int32_t>(kind);
}

}  // namespace game
