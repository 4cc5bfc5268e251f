#pragma once

#include <array>
#include <cstdint>

#include "engine/math/Color.h"

namespace game {

// The UI's shared colours by entry number, packed as 32-bit values with red in the lowest byte, then green,
// blue and alpha. Entry 0 is the normal text colour, 10 the accent colour of messages.
class UiColorTable {
public:
    static constexpr std::size_t kCount = 11;
    static constexpr std::int32_t kNormalText = 0;
    static constexpr std::int32_t kBlack = 1;
    static constexpr std::int32_t kHighlight = 2;
    static constexpr std::int32_t kCaption = 3;
    static constexpr std::int32_t kDimmed = 4;
    static constexpr std::int32_t kWarning = 5;
    static constexpr std::int32_t kIncrease = 6;
    static constexpr std::int32_t kOutsideFormation = 9;
    static constexpr std::int32_t kAccent = 10;

    static constexpr std::uint32_t Pack(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
        return static_cast<std::uint32_t>(r) | (static_cast<std::uint32_t>(g) << 8) |
               (static_cast<std::uint32_t>(b) << 16) | (static_cast<std::uint32_t>(a) << 24);
    }
    // Each channel divided by 255.
    static eng::Color Unpack(std::uint32_t packed);

    // The packed colour of an entry; ArgumentOutOfRangeException for an entry outside 0-10.
    static std::uint32_t Get(std::int32_t entry);
    static eng::Color GetColor(std::int32_t entry) { return Unpack(Get(entry)); }

private:
    static const std::array<std::uint32_t, kCount>& Entries();
};

// The title menu's two text colours: entry 0 grey (178, 178, 178), entry 1 black, both opaque.
class TitleTextColors {
public:
    static constexpr std::array<std::uint32_t, 2> kEntries{UiColorTable::Pack(178, 178, 178, 255),
                                                           UiColorTable::Pack(0, 0, 0, 255)};
};

}  // namespace game
