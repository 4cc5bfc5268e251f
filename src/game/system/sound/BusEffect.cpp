/*
 * Resolves a bus number and an effect slot to an engine handle once, at construction, and sends
 * every later parameter, bypass and reset call to that handle.
 */
#include "game/system/sound/BusEffect.h"

#include "engine/native/sound/Vorn.h"

namespace game {

namespace vorn = eng::vorn;

vorn::VornHandle BusEffect::LookUp(std::int32_t bus, std::int32_t effect) {
    vorn::VornHandle busHandle = 0;
    vorn::vornGetBusHandle(&busHandle, bus);
    // The effect query needs the bus handle, hence the order. Starting from 0 means a lookup that
    // writes nothing answers 0.
    vorn::VornHandle effectHandle = 0;
    vorn::vornGetBusEffectHandle(busHandle, &effectHandle, effect);
    return effectHandle;
}

BusEffect::BusEffect(std::int32_t bus, std::int32_t effect) : handle(LookUp(bus, effect)) {}

float BusEffect::GetParameter(std::int32_t index) const {
    float value = 0.0f;
    vorn::vornEffectGetParameter(handle, &value, index);
    return value;
}

void BusEffect::SetParameter(std::int32_t index, float value, float seconds) {
    vorn::vornEffectSetParameter(handle, index, value, seconds);
}

void BusEffect::SetBypass(bool bypass) {
    vorn::vornEffectSetBypass(handle, bypass ? 1 : 0);
}

void BusEffect::ResetParameters(float seconds) {
    vorn::vornEffectResetParameters(handle, seconds);
}

}  // namespace game
