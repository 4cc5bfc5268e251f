#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Object.h"

namespace game {

class SlotGridScreen;

// The key handler of a slot grid screen's one-row strip, run when the screen's repeat timer fires: left or
// right moves the strip cursor one slot (wrapping only on a fresh press) with sound 2, then on to the nearest
// filled slot in that direction (searching round from the other end when none lies ahead; a strip with no
// filled slot keeps the index the cursor reached), and the screen's selection follows. Main thread only.
class SlotStripCursorHandler {
public:
    static constexpr std::int32_t kMoveSound = 2;

    // `filled[i]`: slot i holds something.
    SlotStripCursorHandler(SlotGridScreen* screen, std::vector<bool> filled);

    void Run();

    // The filled slot the search finds from `index` (downward after a step left, upward after a step right),
    // or `index` when no slot is filled.
    std::int32_t FindFilled(std::int32_t index, bool left) const;

private:
    eng::Ref<SlotGridScreen> screen_;
    std::vector<bool> filled_;
};

}  // namespace game
