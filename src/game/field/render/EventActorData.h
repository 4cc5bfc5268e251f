#pragma once

#include <cstdint>

#include "game/field/render/MovingActorData.h"

namespace game {

// An actor that runs an event: three values and a flag of its own.
class EventActorData : public MovingActorData {
public:
    void Setup(const MapObjectDef& settings) override;

    std::int32_t value1 = 0;
    std::int32_t value2 = 0;
    std::int32_t value3 = 0;
    bool eventFlag = false;
};

}  // namespace game
