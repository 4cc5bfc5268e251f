#pragma once

#include <cstdint>
#include <functional>

#include "game/core/Seam.h"

namespace game {

// The save page's question to the service hub's level-display rule, whose hook is not built yet: whether a
// saved leader's level is shown, asked with the leader's character number. Unset it answers yes, as the
// hub does without a provider. Main thread only.
struct SaveSlotSeams : Seam<SaveSlotSeams> {
    std::function<bool(std::int32_t characterId)> showsLevel;

    bool ShowsLevel(std::int32_t characterId) const { return !showsLevel || showsLevel(characterId); }
};

}  // namespace game
