#pragma once

#include <cstdint>
#include <functional>

namespace game {

class RepeatTimer;

// The keys of a key-driven item list, read once a frame: a fresh direction or page key ticks the repeat timer
// with the cursor's move (held keys repeat through it); then the first of decide, cancel and the detail key
// (the input slot given) pressed this frame runs its action, the index ones with the cursor's index. An
// action not set is passed over.
struct ItemListKeys {
    using IndexAction = std::function<void(std::int32_t)>;

    static void Update(RepeatTimer& timer, const std::function<void()>& move, std::int32_t index,
                       const IndexAction& decide, const std::function<void()>& cancel,
                       const IndexAction& detail, int detailSlot);
};

}  // namespace game
