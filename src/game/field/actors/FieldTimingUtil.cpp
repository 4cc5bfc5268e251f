#include "game/field/actors/FieldTimingUtil.h"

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
    return seconds / speedFactor;
}

}  // namespace game
