#pragma once

#include <cstdint>

#include "engine/native/sound/VornTypes.h"

namespace game {

// The effect in slot `effect` of bus `bus`, and its parameters.
class BusEffect {
public:
    BusEffect(std::int32_t bus, std::int32_t effect);

    // 0 when the engine writes nothing.
    float GetParameter(std::int32_t index) const;
    void SetParameter(std::int32_t index, float value, float seconds);
    void SetBypass(bool bypass);
    void ResetParameters(float seconds);

    eng::vorn::VornHandle handle = 0;

    // The effect handle of a bus slot (0 when there is none).
    static eng::vorn::VornHandle LookUp(std::int32_t bus, std::int32_t effect);
};

}  // namespace game
