#include "game/core/PositionOffset.h"

#include <cmath>

#include "engine/core/Transform.h"

namespace game {

void PositionOffset::Awake() {
    basePosition = transform()->position();
    offset = eng::Vector3();
    current = eng::Vector3();
}

void PositionOffset::SetOffset(float x, float y) {
    // nearbyint rounds halves to even under the default rounding mode.
    MakeVector(std::nearbyint(x), std::nearbyint(y), 0.0f, offset);
}

void PositionOffset::Update() {
    current = basePosition + offset;
    transform()->set_position(current);
}

}  // namespace game
