#pragma once

#include <cstdint>
#include <string>

namespace game {

// What a sound id names: a free sound effect, a sound effect played on a channel, or music. Kinds 0 and 1
// take their bank from the sound-effect table, kind 2 from the music table.
enum class SoundKind : std::int32_t {
    Effect = 0,
    ChannelEffect = 1,
    Music = 2,
};

// The enumerator's name ("Music"); a value outside the enumeration prints as its number.
std::string SoundKindName(SoundKind kind);

}  // namespace game
