/*
 * Carries out a jump as a routine step: Prepare works out the landing position, Start tries to
 * begin the jump, and Update lifts the visual until the landing. Prepare has to come before Start,
 * which compares the actor's position with the target. A jump to another position runs on the
 * actor's own step, while a jump in place keeps its own clock. Start returns false and restores
 * the floor when the jump cannot begin.
 */
#include "game/field/movement/JumpStep.h"

#include <algorithm>

#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/field/actors/FieldActor.h"
#include "game/field/actors/SortingLayerUtil.h"
#include "game/field/movement/FadeInStep.h"
#include "game/field/movement/FieldMapServices.h"

namespace game {

JumpStep::JumpStep(std::int32_t x, std::int32_t y, std::int32_t floor, float seconds, std::string motion,
                   float arc)
    : ActorRoutineStep(7), tileX(x), tileY(y), layer(floor), height(arc) {
    duration = seconds;
    name = std::move(motion);
}

JumpStep::JumpStep(const ActorRoutineStepRecord& record)
    : JumpStep(record.tileX, record.tileY, record.layer, record.duration, record.name, record.height) {}

void JumpStep::Prepare(const FieldMapServices& map) {
    // The normalised tile replaces the given one, so ToRecord writes the normalised numbers.
    mapServices = &map;
    map.NormalizeTile(tileX, tileY);
    target = map.TileToWorld(
        eng::Vector3{static_cast<float>(tileX), static_cast<float>(tileY), static_cast<float>(layer)});
}

void JumpStep::SetLayer(std::int32_t floor, FieldActor& actor) {
    actor.gameObject()->set_layer(floor + 9);
    eng::Vector3 local = actor.transform()->localPosition();
    local.z = static_cast<float>(SortingLayerUtil::LayerToBaseOrder(floor + 9));
    actor.transform()->set_localPosition(local);
}

// Takes the floor from before Start changed it. From floor 2 down to floor 0 the sort offset is
// −200; a jump up sets none. The listener is called from here, so a refused jump does not report a
// floor change.
void JumpStep::EnterLayer(FieldActor& actor, std::int32_t current) {
    if (layer < current)
        sortOffset = static_cast<float>(layer - current) * 100.0f;
    if (layer != current) {
        SetLayer(layer, actor);
        if (layerListener)
            layerListener(layer, actor);
    }
}

bool JumpStep::Finish(FieldActor& actor) {
    // The hook runs before the frame slot is emptied, so a frame callback set in OnBegin would be
    // lost on the next line.
    OnBegin(actor);
    actor.SetFrameCallback(nullptr);
    actor.SetHeld(false);
    return true;
}

bool JumpStep::Start(FieldActor* actor) {
    FieldActor& jumper = Require(actor);
    // Update divides by the duration for a jump in place.
    if (duration <= 0.0f)
        throw eng::InvalidOperationException("a jump step needs a duration above 0 seconds");
    const std::int32_t current = jumper.gameObject()->layer() - 9;
    // The actor goes to the landing floor before the attempt, so the jump is tried from there; the
    // end of Start undoes this on a refusal.
    if (layer != current)
        SetLayer(layer, jumper);
    const eng::Vector3 at = jumper.transform()->position();
    // The actor's frame slot is held by the jump while it starts.
    jumper.SetFrameCallback([](FieldActor&) {});

    if (height == 0.0f || at.x != target.x || at.y != target.y) {
        inPlace = false;
        jumper.JumpTo(target, duration, name);
        // JumpTo returns nothing that is used here; a step under way is the sign that the jump was
        // accepted.
        if (jumper.IsStepping()) {
            jumper.SetJumpViewFlag(true);
            EnterLayer(jumper, current);
            return Finish(jumper);
        }
    } else {
        inPlace = true;
        if (!FadeInStep::IsSpotTaken(jumper)) {
            EnterLayer(jumper, current);
            if (name.empty()) {
                const eng::Vector3 facing = jumper.GetFacing();
                // The motion chosen from the facing is kept in the step, so a later Start reuses
                // it and ToRecord includes it.
                name = jumper.GetMotionNameForFacing(eng::Vector2{facing.x, facing.y});
            }
            jumper.PlayMotion(name, true, std::nullopt);
            elapsed = 0.0f;
            return Finish(jumper);
        }
    }
    if (layer != current)
        SetLayer(current, jumper);
    return false;
}

bool JumpStep::Update(FieldActor* actor) {
    FieldActor& jumper = Require(actor);
    // Progress defaults to 1, so a jump whose step is already over counts as landed.
    float t = 1.0f;
    if (inPlace) {
        elapsed += eng::Time::deltaTime();
        t = std::min(elapsed / duration, 1.0f);
    } else if (jumper.IsStepping()) {
        t = jumper.GetStepProgress();
    }
    if (t == 1.0f) {
        // Cleared before the offset is applied, so the last update leaves the visual with no lift
        // and no sort offset.
        sortOffset = 0.0f;
        jumper.RefreshHeld();
    }
    // With height 32 the lift is 24 at t 0.25, 32 at t 0.5 and 0 again at t 1.
    jumper.SetVisualOffset(eng::Vector3{0.0f, 4.0f * height * (t - t * t), sortOffset});
    return t == 1.0f;
}

ActorRoutineStepRecord JumpStep::ToRecord() const {
    ActorRoutineStepRecord record = ActorRoutineStep::ToRecord();
    record.name = name;
    record.tileX = tileX;
    record.tileY = tileY;
    record.layer = layer;
    record.duration = duration;
    record.height = height;
    return record;
}

}  // namespace game
