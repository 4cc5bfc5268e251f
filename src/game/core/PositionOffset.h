#pragma once

#include <string>

#include "engine/core/MonoBehaviour.h"
#include "engine/math/Vector.h"

namespace game {

// Keeps its object at the world position it woke at plus a whole-number offset, so a view nudged by a
// fraction of a unit still lands on whole units.
class PositionOffset : public eng::MonoBehaviour {
public:
    void Awake() override;
    // The offset becomes (x, y, 0), each rounded to the nearest whole number (halves to the even neighbour).
    void SetOffset(float x, float y);
    // Places the object at the base position plus the offset.
    void Update() override;
    static void MakeVector(float x, float y, float z, eng::Vector3& out) { out = eng::Vector3(x, y, z); }

    eng::Vector3 basePosition;
    eng::Vector3 offset;
    eng::Vector3 current;

    std::string TypeName() const override { return "PositionOffset"; }
};

}  // namespace game
