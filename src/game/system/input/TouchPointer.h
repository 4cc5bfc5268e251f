#pragma once

#include <cstdint>

#include "game/system/input/PointerState.h"

namespace game {

// A pointer that follows one touch contact. It finds its touch each time it reads: the first touch of this
// frame whose finger id is the contact it follows, else the touch at its own index, so a pointer keeps its
// finger when another finger lifts and the list closes up.
class TouchPointer final : public PointerState {
public:
    using PointerState::PointerState;

    std::int32_t ContactCount() const override;
    // 0 to 4 by its touch's phase; -1 when its touch index is past the touches.
    std::int32_t ReadPhase() const override;
    eng::Vector2 ReadPosition() const override;

private:
    std::int32_t TouchIndex() const;
};

}  // namespace game
