#pragma once

#include <array>
#include <cstdint>

namespace game {

// The kinds of charges a party member holds (uses that refill, counted per kind). Every charge table holds
// one entry per kind. A character record gives the base maximum of each kind (int columns 10 to 17).
enum class ChargeKind : std::int32_t {
    Charge1 = 1,
    Charge2 = 2,
    Charge3 = 3,
    Charge4 = 4,
    Charge5 = 5,
    Charge6 = 6,
    Charge7 = 7,
    Charge8 = 8,
};

// Every charge kind, ascending.
inline constexpr std::array<ChargeKind, 8> kChargeKinds{
    ChargeKind::Charge1, ChargeKind::Charge2, ChargeKind::Charge3, ChargeKind::Charge4,
    ChargeKind::Charge5, ChargeKind::Charge6, ChargeKind::Charge7, ChargeKind::Charge8};

}  // namespace game
