#pragma once

#include <array>
#include <cstdint>

namespace game {

// The game's numbering of unit parameters, shared by the unit statuses, the parameter rules and the battle
// utilities. Kinds 2 and 3 are maximum HP and MP; kind 20 stands for the current charges of every charge
// kind. The kinds the battle's named getters read (CharacterParameter::GetLevel and the rest) carry names;
// so do kinds 4 and 14 of the bonus block (strength and magic beside kinds 5 and 6). The other kinds are
// known by their numbers. Kind k is the parameter the battle's own numbering calls P(k - 1).
enum class ParameterKind : std::int32_t {
    None = 0,
    Level = 1,  // the level the damage formulas read
    MaxHp = 2,
    MaxMp = 3,
    Strength = 4,
    Kind5 = 5,
    Kind6 = 6,
    Kind7 = 7,
    Kind8 = 8,
    Kind9 = 9,
    Attack = 10,
    Defense = 11,       // physical defence, 0 to 255 (its cap)
    MagicDefense = 12,  // 0 to 255
    MagicEvasion = 13,  // has a percent form
    Magic = 14,
    Kind15 = 15,
    HitRate = 16,  // has a percent form; the per-hand form reads the hand's weapon
    Evasion = 17,  // has a percent form
    Kind18 = 18,
    CriticalRate = 19,  // a percentage
    Charges = 20,
    StrikePower = 21,
    Kind22 = 22,
    Kind23 = 23,
    Kind24 = 24,
    Kind202 = 202,
    Kind203 = 203,
    Kind204 = 204,
};

// Every kind but None, in value order.
inline constexpr std::array<ParameterKind, 27> kParameterKinds{
    ParameterKind::Level,        ParameterKind::MaxHp,   ParameterKind::MaxMp,
    ParameterKind::Strength,     ParameterKind::Kind5,   ParameterKind::Kind6,
    ParameterKind::Kind7,        ParameterKind::Kind8,   ParameterKind::Kind9,
    ParameterKind::Attack,       ParameterKind::Defense, ParameterKind::MagicDefense,
    ParameterKind::MagicEvasion, ParameterKind::Magic,   ParameterKind::Kind15,
    ParameterKind::HitRate,      ParameterKind::Evasion, ParameterKind::Kind18,
    ParameterKind::CriticalRate, ParameterKind::Charges, ParameterKind::StrikePower,
    ParameterKind::Kind22,       ParameterKind::Kind23,  ParameterKind::Kind24,
    ParameterKind::Kind202,      ParameterKind::Kind203, ParameterKind::Kind204};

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
