#pragma once

#include <cstdint>

namespace game {

// What a condition behaviour that speeds up or slows down its unit's time gauge declares beside its behaviour
// base: a percentage added to 100 to form the unit's gauge rate (negative values slow the unit). The time
// system sums it over the unit's behaviours.
class GaugeRateModifier {
public:
    virtual ~GaugeRateModifier() = default;
    virtual std::int32_t GetRatePercent() const = 0;
};

}  // namespace game
