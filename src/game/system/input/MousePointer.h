#pragma once

#include <cstdint>

#include "game/system/input/PointerState.h"

namespace game {

// The mouse's left button.
class MousePointer final : public PointerState {
public:
    using PointerState::PointerState;

    // 1 while button 0 went down this frame or is held.
    std::int32_t ContactCount() const override;
    // Began when the button went down this frame (this comes first, so a press and release within one frame
    // reads as began), moved while held, ended on the frame it is let go, else none.
    std::int32_t ReadPhase() const override;
    eng::Vector2 ReadPosition() const override;
};

}  // namespace game
