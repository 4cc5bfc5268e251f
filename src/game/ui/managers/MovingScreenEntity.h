#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// The base of an on-screen marker that moves by a velocity: a non-zero velocity marks it moved; it moves by
// the velocity every frame (units a second) and gives the unit direction from its position toward a point
// (its vertical part zeroed when it moves horizontally only; zero below the dead length). Its position and
// the point are in the interface's plane. Main thread only.
class MovingScreenEntity : public eng::MonoBehaviour {
public:
    static constexpr float kDeadLength = 8.0f;

    void SetVelocity(const eng::Vector2& value);
    eng::Vector2 GetVelocity() const { return velocity; }
    bool HasMoved() const { return moved; }
    eng::Vector2 DirectionToward(const eng::Vector2& point) const;

    void Update() override;
    void OnDestroy() override { CleanUp(); }

    // The base's show, facing point, visibility and marker-ended operations; a derived marker adds to them.
    virtual void ShowBase() { gameObject()->SetActive(true); }
    virtual eng::Vector2 GetFacingPoint() const;
    virtual void SetVisible(bool visible) { gameObject()->SetActive(visible); }
    virtual void OnMarkerEnded() {}
    // The per-frame hook the base's Update runs after moving.
    virtual void MarkerTick() {}
    virtual void CleanUp() {}

    std::string TypeName() const override { return "MovingScreenEntity"; }

    eng::Vector2 velocity{0.0f, 0.0f};
    bool moved = false;
    bool horizontalOnly = false;
    float speed = 1.0f;

protected:
    void MoveStep();
};

}  // namespace game
