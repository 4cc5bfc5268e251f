/*
 * Holds the packed colours and splits them into float channels; GetColor goes through Get, so its
 * entry number is range-checked before unpacking.
 */
#include "game/core/UiColorTable.h"

#include <string>

#include "engine/core/Errors.h"

namespace game {

const std::array<std::uint32_t, UiColorTable::kCount>& UiColorTable::Entries() {
    // The position in this list is the entry number, so the order must match the constants in the
    // header.
    static constexpr std::array<std::uint32_t, kCount> entries{
        Pack(240, 240, 240, 255),  // normal text
        Pack(0, 0, 0, 255),        // black
        Pack(255, 216, 0, 255),    // highlighted
        Pack(67, 222, 255, 255),   // captions
        Pack(153, 153, 153, 255),  // dimmed
        Pack(255, 64, 64, 255),    // warning
        Pack(0, 255, 0, 255),     Pack(255, 252, 107, 255), Pack(26, 26, 26, 255),
        Pack(114, 144, 255, 255), Pack(38, 255, 255, 255),  // accent
    };
    return entries;
}

eng::Color UiColorTable::Unpack(std::uint32_t packed) {
    const auto channel = [packed](int shift) {
        // For the highlight entry, shift 8 picks out green 216, which becomes about 0.847.
        return static_cast<float>((packed >> shift) & 0xFFu) / 255.0f;
    };
    return {channel(0), channel(8), channel(16), channel(24)};
}

std::uint32_t UiColorTable::Get(std::int32_t entry) {
    // Tested while still signed, because -1 cast to size_t would become a huge index.
    if (entry < 0 || entry >= static_cast<std::int32_t>(kCount))
        throw eng::ArgumentOutOfRangeException("UiColorTable has no entry " + std::to_string(entry));
    return Entries()[static_cast<std::size_t>(entry)];
}

}  // namespace game
