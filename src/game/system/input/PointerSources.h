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

// The pointer answered for an index outside the manager's pointers: no contact, no phase, at (0, 0).
class IdlePointer final : public PointerState {
public:
    using PointerState::PointerState;

    std::int32_t ContactCount() const override { return 0; }
    std::int32_t ReadPhase() const override { return kNone; }
    eng::Vector2 ReadPosition() const override { return {}; }
};

}  // namespace game
