/*
 * Turns pad and pointer input into steps and interactions of the controlled actor. SetServices and
 * SetActor supply what the handlers work with, and a missing gate counts as control refused.
 * Movement from both handler kinds ends in StepByInput. The confirm button goes through Check,
 * which looks on the actor's own tile, then along its facing, and hands what it finds to the event
 * runner and the map context.
 */
#include "game/field/view/FieldControlHandler.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Mathf.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/FieldObjectData.h"
#include "game/field/actors/LoopMapUtil.h"
#include "game/field/util/FieldConstants.h"
#include "game/field/util/MapKindUtil.h"
#include "game/field/view/FieldControlGate.h"
#include "game/field/view/FieldEventRunner.h"
#include "game/field/view/FieldMapContext.h"
#include "game/field/view/FieldMapController.h"
#include "game/field/view/FieldTrigger.h"

namespace game {

namespace {

constexpr float kTileSize = 16.0f;
// Compared with squared lengths, so it stands for a distance of about 0.00001, not for the tiny
// number itself.
constexpr float kSquaredTolerance = 9.9999994e-11f;
constexpr float kProbeBoxSize = 2.0f;

bool SamePoint(const eng::Vector3& a, const eng::Vector3& b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    const float dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz < kSquaredTolerance;
}

}  // namespace

void FieldControlHandler::SetServices(FieldMapController* camera, FieldEventRunner* eventRunner,
                                      FieldMapContext* mapContext, FieldControlGate* controlGate) {
    camera_ = camera;
    eventRunner_ = eventRunner;
    mapContext_ = mapContext;
    controlGate_ = controlGate;
}

void FieldControlHandler::Release() {
    actor_ = nullptr;
    camera_ = nullptr;
    eventRunner_ = nullptr;
    mapContext_ = nullptr;
    controlGate_ = nullptr;
}

eng::Rect FieldControlHandler::LoopRect() const {
    return camera_ != nullptr ? camera_->GetLoopRect() : eng::Rect{};
}

bool FieldControlHandler::ControlAllowed() const {
    return controlGate_ != nullptr && controlGate_->IsControlAllowed();
}

FieldActor* FieldControlHandler::FindTargetAt(const eng::Vector2& point, const TargetFilter& filter) const {
    // The point is wrapped before the cast, so a probe across the edge of a looping map looks at
    // the place where it comes out on the other side.
    const eng::Vector2 at = LoopMapUtil::WrappedPosition(LoopRect(), point);
    for (const eng::RaycastHit2D& hit :
         eng::Physics2D::BoxCastAll(at, {kProbeBoxSize, kProbeBoxSize}, 0.0f, {0.0f, 0.0f})) {
        if (!hit.collider)
            continue;
        eng::GameObject* object = hit.collider->gameObject();
        FieldActor* candidate = nullptr;
        // A hit in this layer is resolved through its link, without the active test the other
        // branch makes. Callers that need an active owner test it in their filter, as
        // FindObjectAtActor and Check do.
        if (object->layer() == kTriggerAreaLayer) {
            auto* link = object->GetComponent<FieldTargetLink>();
            candidate = link != nullptr ? link->owner.get() : nullptr;
        } else {
            candidate = object->GetComponentInParent<FieldActor>();
            if (candidate == nullptr || !FieldActor::IsObjectActive(candidate))
                continue;
        }
        // The box can overlap the controlled actor itself, above all when its own tile is
        // searched, so it is left out here for every caller.
        if (candidate == nullptr || candidate == actor_.get())
            continue;
        if (!filter || filter(*candidate))
            return candidate;
    }
    return nullptr;
}

FieldActor* FieldControlHandler::FindObjectAtActor() const {
    if (actor_ == nullptr)
        return nullptr;
    const eng::Vector3 p = actor_->transform()->localPosition();
    return FindTargetAt({p.x, p.y}, [&p](FieldActor& candidate) {
        return FieldActor::IsObjectActive(&candidate) && SamePoint(candidate.transform()->localPosition(), p);
    });
}

std::array<std::int32_t, 4> FieldControlHandler::GetReachCounts(const eng::Vector3& position) const {
    std::array<std::int32_t, 4> counts = kDefaultReach;
    if (!extentSource)
        return counts;
    const eng::Rect loop = LoopRect();
    for (const ReachExtent& extent : extentSource()) {
        for (std::size_t i = 0; i < kDirections.size(); ++i) {
            // The neighbouring tile decides whether an extent counts. From (32, 32) the right-hand
            // probe is (48, 32); an extent centred at (64, 32) with width 3 covers it, as 16 is
            // less than 24, and the reach to the right becomes 1 + 3 = 4. That spans the tiles at
            // 48, 64 and 80 and the one behind at 96. The comparison is strict, so a probe exactly
            // on the edge is not covered, and several extents over one neighbour add up.
            const eng::Vector3 probe = LoopMapUtil::WrapPosition(position + kDirections[i] * kTileSize, loop);
            if (probe.z != extent.position.z)
                continue;
            if (std::abs(probe.x - extent.position.x) < extent.width * kTileSize / 2 &&
                std::abs(probe.y - extent.position.y) < extent.height * kTileSize / 2)
                counts[i] += kDirections[i].x != 0.0f ? extent.width : extent.height;
        }
    }
    return counts;
}

bool FieldControlHandler::RunBlocked() const {
    return camera_ != nullptr && camera_->IsRunBlocked();
}

void FieldControlHandler::StepByInput(const eng::Vector2& input, bool runFirst) {
    if (input.x * input.x + input.y * input.y < kSquaredTolerance || actor_ == nullptr)
        return;
    const eng::Vector3 p = actor_->transform()->localPosition();
    // From (32, 48) the input (1, 0) gives (48, 48). Rounding puts the target on whole units even
    // when the actor's position or the input has a fraction.
    eng::Vector3 target{static_cast<float>(eng::Mathf::RoundToInt(p.x + kTileSize * input.x)),
                        static_cast<float>(eng::Mathf::RoundToInt(p.y + kTileSize * input.y)), p.z};
    if (!ControlAllowed())
        return;
    // The run state is set after the gate has agreed and before MoveTo, so a refused input changes
    // nothing on the actor.
    if (runFirst && !RunBlocked())
        FieldActor::SetDrawState(*actor_, 1);
    actor_->MoveTo(target, std::nullopt, std::string(), false, std::nullopt, 0.0f);
}

void PadWalkHandler::OnMove(const eng::Vector2& input) {
    StepByInput(input, false);
}

void PadWalkHandler::OnButtonDown(int button) {
    // A press of button 1 is passed to the held handler, so running starts with the press itself
    // and needs no later held call.
    if (button == 0)
        Check();
    else if (button == 1)
        OnButtonHeld(button);
}

void PadWalkHandler::OnButtonHeld(int button) {
    if (button == 1 && actor_ != nullptr && !RunBlocked())
        FieldActor::SetDrawState(*actor_, 1);
}

void PadWalkHandler::OnButtonUp(int button) {
    if (button == 1 && actor_ != nullptr && !RunBlocked())
        FieldActor::SetDrawState(*actor_, 0);
}

FieldActor* PadWalkHandler::Check() {
    // A check in the middle of a step would probe from a point between two tiles, so it waits
    // until the actor stands.
    if (actor_ == nullptr || actor_->IsStepping())
        return nullptr;
    // The press that ended an event in this frame is not a new check (the talk would start over).
    if (eventRunner_ != nullptr && eventRunner_->EventEndedThisFrame())
        return nullptr;
    const eng::Vector3 p = actor_->transform()->localPosition();
    // Something on the actor's own point wins over whatever it faces, and the search by reach is
    // then skipped.
    FieldActor* target = FindObjectAtActor();
    if (target == nullptr) {
        const std::array<std::int32_t, 4> counts = GetReachCounts(p);
        const eng::Vector3 f = actor_->GetFacing();
        // Stays 1 when the facing equals none of the four unit directions, a diagonal for
        // instance.
        std::int32_t reach = 1;
        for (std::size_t i = 0; i < kDirections.size(); ++i)
            if (kDirections[i].x == f.x && kDirections[i].y == f.y)
                reach = counts[i];
        // Probes go from near to far and stop at the first target. With a reach of 2 from (32, 32)
        // facing right they are (48, 32) and (64, 32).
        for (std::int32_t k = 1; k <= reach && target == nullptr; ++k) {
            const eng::Vector2 probe{p.x + f.x * kTileSize * static_cast<float>(k),
                                     p.y + f.y * kTileSize * static_cast<float>(k)};
            target = FindTargetAt(probe, [k](FieldActor& candidate) {
                if (!FieldActor::IsObjectActive(&candidate))
                    return false;
                // The next tile accepts any active actor. Farther tiles need entity data of a
                // special kind, so an ordinary actor behind a counter is not picked up.
                if (k == 1)
                    return true;
                const auto& data = candidate.GetEntityData();
                return data != nullptr && MapKindUtil::IsSpecialKind(data->kind);
            });
        }
        if (target == nullptr)
            return nullptr;
    }
    // The gate is asked after the search and before anything is started, so a refused check has no
    // effect on the target.
    if (!ControlAllowed())
        return nullptr;
    if (eventRunner_ != nullptr) {
        // A null trigger means no turning, but the map context is still told of the interaction
        // below. That is the case for a map object that plays its own interaction.
        FieldTrigger* trigger = eventRunner_->StartObjectInteraction(target);
        if (trigger != nullptr && trigger->Matches(FieldConstants::kTriggerTalk)) {
            // They face each other.
            const eng::Vector3 there = target->transform()->localPosition();
            actor_->SetFacing({there.x - p.x, there.y - p.y}, true);
            target->SetFacing({p.x - there.x, p.y - there.y}, true);
        }
    }
    if (mapContext_ != nullptr)
        mapContext_->NotifyInteraction(target);
    return target;
}

}  // namespace game
