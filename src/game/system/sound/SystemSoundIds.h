#pragma once

#include <array>
#include <cstdint>

#include "game/system/sound/CommonSe.h"

namespace game {

// The system sounds by entry: 0 the decide sound, 1 the refusal sound.
class SystemSoundIds {
public:
    SystemSoundIds() = delete;
    static constexpr std::array<std::int32_t, 2> kIds{CommonSe::Confirm, CommonSe::Cursor};
    static constexpr std::int32_t Decide() { return kIds[0]; }
    static constexpr std::int32_t Refuse() { return kIds[1]; }
};

}  // namespace game
