#pragma once

#include <vector>

#include "engine/core/MonoBehaviour.h"
#include "engine/core/Object.h"
#include "engine/math/Vector.h"

namespace eng {

class Transform;

// One source of a constraint: the transform followed and its weight.
struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// Moves its object to the weighted average of its sources' world positions plus the offset, after the
// behaviours' updates of every frame (the late phase) while it is enabled, active and has a source of
// weight above 0. Sources whose transform is gone are skipped. Main thread only.
class PositionConstraint final : public MonoBehaviour {
public:
    Vector3 translationAtRest{};
    Vector3 translationOffset{};
    bool constraintActive = true;
    float weight = 1.0f;

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    // The index of the new source.
    int AddSource(const ConstraintSource& source);
    // ArgumentOutOfRangeException for an index outside the list.
    void RemoveSource(int index);
    const ConstraintSource& GetSource(int index) const;

    // Places the object now, as the late phase does.
    void Apply();
    void LateUpdate() override { Apply(); }

    std::string TypeName() const override { return "PositionConstraint"; }

private:
    void CheckIndex(int index) const;

    std::vector<ConstraintSource> sources_;
};

}  // namespace eng
