/*
 * Shifts a target from a stored base rather than from where it stands, so repeated Apply calls do
 * not add up. Init zeroes the base, so CaptureBase must follow it.
 */
#include "game/field/setup/PositionOffsetTarget.h"

#include "engine/core/Transform.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/movement/FieldMapServices.h"

namespace game {

void PositionOffsetTarget::Init(eng::Component* value) {
    target_ = value;
    base_ = eng::Vector3{};
}

void PositionOffsetTarget::CaptureBase() {
    if (target_)
        base_ = target_->transform()->position();
}

void PositionOffsetTarget::Apply(const eng::Vector3& offset) {
    if (!target_)
        return;
    // An offset of (1, 0, 2) gives the base plus (5, 0, 10).
    eng::Vector3 position = base_ + offset * kOffsetScale;
    if (loopSource_ != nullptr)
        position = LoopMapUtil::WrapPosition(position, loopSource_->GetLoopRect());
    target_->transform()->set_position(position);
}

}  // namespace game
