/*
 * Holds a list of weighted sources and, on each Apply, places the object at their average position
 * plus an offset.
 */
#include "engine/anim/PositionConstraint.h"

#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Transform.h"

namespace eng {

int PositionConstraint::AddSource(const ConstraintSource& source) {
    sources_.push_back(source);
    return static_cast<int>(sources_.size()) - 1;
}

void PositionConstraint::CheckIndex(int index) const {
    if (index < 0 || index >= sourceCount())
        throw ArgumentOutOfRangeException("PositionConstraint: source " + std::to_string(index) +
                                          " is outside its " + std::to_string(sourceCount()) + " sources");
}

void PositionConstraint::RemoveSource(int index) {
    CheckIndex(index);
    // Sources behind the removed one move down by one, so indices handed out by AddSource for them
    // no longer fit.
    sources_.erase(sources_.begin() + index);
}

const ConstraintSource& PositionConstraint::GetSource(int index) const {
    CheckIndex(index);
    // The reference points into the list and holds until sources are added or removed.
    return sources_[static_cast<std::size_t>(index)];
}

void PositionConstraint::Apply() {
    if (!constraintActive || !isActiveAndEnabled())
        return;
    Vector3 sum{};
    float total = 0.0f;
    for (const ConstraintSource& source : sources_) {
        if (!source.sourceTransform || source.weight <= 0.0f)
            continue;
        const Vector3 p = source.sourceTransform->position();
        sum = Vector3{sum.x + p.x * source.weight, sum.y + p.y * source.weight, sum.z + p.z * source.weight};
        total += source.weight;
    }
    // With no usable source the object stays where it is, and the division by 0 is avoided.
    if (total <= 0.0f)
        return;
    // Dividing by the total means weights need not add up to 1: sources at x 0 and 4 with weights
    // 1 and 3 give 12 / 4 = 3.
    transform()->set_position(Vector3{sum.x / total + translationOffset.x,
                                      sum.y / total + translationOffset.y,
                                      sum.z / total + translationOffset.z});
}

}  // namespace eng
