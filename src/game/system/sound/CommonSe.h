#pragma once

#include <cstdint>

namespace game {

// The sound-effect ids that the menus and screens of the whole game share.
class CommonSe {
public:
    CommonSe() = delete;

    static constexpr std::int32_t Confirm = 2;
    static constexpr std::int32_t Cursor = 4;
    static constexpr std::int32_t Cancel = 902;
    static constexpr std::int32_t Open = 14;
    static constexpr std::int32_t Apply = 7;
    static constexpr std::int32_t Notice = 103;
    static constexpr std::int32_t Error = 905;
};

}  // namespace game
