#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"

namespace game {

// Walks a character-controller body: the horizontal axis turns it about its up axis (degrees per frame), the
// vertical axis moves it along its facing; the controller's simple move adds gravity and the frame time.
class WalkController : public eng::MonoBehaviour {
public:
    static constexpr const char* kTurnAxis = "Horizontal";
    static constexpr const char* kMoveAxis = "Vertical";

    void Update() override;

    float moveSpeed = 1.0f;
    float turnSpeed = 1.0f;

    std::string TypeName() const override { return "WalkController"; }
};

}  // namespace game
