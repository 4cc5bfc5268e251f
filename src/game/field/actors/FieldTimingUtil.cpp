/*
 * Turns a speed kind, a speed factor and a direction into the seconds one step lasts. The time
 * functions build on each other: the actor's step ends give the direction, the direction decides
 * the diagonal factor, and the innermost lookup supplies the base time. The rate lookup stands
 * apart from them.
 */
#include "game/field/actors/FieldTimingUtil.h"

#include "game/field/actors/FieldActor.h"

namespace game {

float FieldTimingUtil::GetSecondsPerTile(std::optional<std::int32_t> speedKind, float speedFactor) {
    float seconds = 0.24f;
    switch (speedKind.value_or(0)) {
        case 1:
            seconds = 0.48f;
            break;
        case 2:
            seconds = 0.12f;
            break;
        case 3:
            seconds = 0.96f;
            break;
        case 4:
            seconds = 0.06f;
            break;
        case 5:
            seconds = 1.92f;
            break;
        case 6:
            seconds = 0.16f;
            break;
        case 7:
            seconds = 0.096f;
            break;
        case 8:
            seconds = 0.08f;
            break;
        default:
            break;
    }
    // The factor must be above 0; kind 1 at factor 2 gives 0.48 / 2 = 0.24 s.
    return seconds / speedFactor;
}

float FieldTimingUtil::GetStepSeconds(const eng::Vector2& direction, float speedFactor,
                                      std::optional<std::int32_t> speedKind) {
    const float seconds = GetSecondsPerTile(speedKind, speedFactor);
    // Only whether both components are non-zero counts, not their size: kind 0 at factor 1 takes
    // about 0.34 s diagonally.
    return direction.x != 0.0f && direction.y != 0.0f ? seconds * 1.4142135f : seconds;
}

float FieldTimingUtil::GetActorStepSeconds(const FieldActor& actor, std::optional<std::int32_t> speedKind) {
    const eng::Vector3 step = actor.GetStepTo() - actor.GetStepFrom();
    return GetStepSeconds({step.x, step.y}, actor.GetSpeedScale(), speedKind);
}

float FieldTimingUtil::GetRateForKind(std::int32_t kind) {
    switch (kind) {
        case 0:
            return 0.0f;
        case 2:
            return 1.575f;
        case 3:
            return 6.3f;
        case 4:
            return 9.45f;
        case 5:
            return 0.1f;
        case 6:
            return 0.2f;
        default:
            return 3.15f;
    }
}

}  // namespace game
