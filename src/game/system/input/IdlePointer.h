#pragma once

#include <cstdint>

#include "game/system/input/PointerState.h"

namespace game {

// The pointer answered for an index outside the manager's pointers: no contact, no phase, at (0, 0).
class IdlePointer final : public PointerState {
public:
    using PointerState::PointerState;

    std::int32_t ContactCount() const override { return 0; }
    std::int32_t ReadPhase() const override { return kNone; }
    eng::Vector2 ReadPosition() const override { return {}; }
};

}  // namespace game
