/*
 * Holds musical positions exactly as given, with no range check and no carry from unit to beat or
 * beat to bar. The header's comparison operators all rest on CompareTo, so a change there alters
 * equality as well as order.
 */
#include "game/system/sound/MusicTiming.h"

#include <fmt/format.h>

namespace game {

namespace {
// The widths are minimums: 4, 2, 30 gives "004:02:030", while bar 1234 keeps its four digits.
std::string Format(std::int32_t bar, std::int32_t beat, std::int32_t unit) {
    return fmt::format("{:03}:{:02}:{:03}", bar, beat, unit);
}
}  // namespace

MusicTiming::MusicTiming(std::int32_t barValue, std::int32_t beatValue, std::int32_t unitValue)
    : bar(barValue), beat(beatValue), unit(unitValue) {}

MusicTiming::MusicTiming(const TimingRecord& record)
    : bar(record.bar), beat(record.beat), unit(record.unit) {}

void MusicTiming::Set(std::int32_t barValue, std::int32_t beatValue, std::int32_t unitValue) {
    bar = barValue;
    beat = beatValue;
    unit = unitValue;
}

void MusicTiming::CopyFrom(const MusicTiming& other) {
    Set(other.bar, other.beat, other.unit);
}

// The first field that differs decides: 2:1:0 against 1:4:900 answers 1 on the bar alone.
int MusicTiming::CompareTo(const MusicTiming& other) const {
    if (bar != other.bar)
        return bar > other.bar ? 1 : -1;
    if (beat != other.beat)
        return beat > other.beat ? 1 : -1;
    if (unit != other.unit)
        return unit > other.unit ? 1 : -1;
    return 0;
}

std::string MusicTiming::ToString() const {
    return Format(bar, beat, unit);
}

std::string MusicTiming::ToString(const TimingRecord& record) {
    return Format(record.bar, record.beat, record.unit);
}

}  // namespace game
