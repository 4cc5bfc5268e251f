#include "game/state/field/FieldLocationState.h"

#include "engine/core/Engine.h"

namespace game {

FieldLocationState& FieldLocationState::Instance() {
    return eng::Engine::Current().Service<FieldLocationState>();
}

void FieldLocationState::Reset() {
    location = Location{};
    player = FieldPositionRecord{};
    ride.reset();
    graphics = std::make_shared<GraphicsStateRecord>();
}

void FieldLocationState::SetPlayerPosition(const eng::Vector3& position, std::int32_t facing) {
    player.Position = position;
    player.Facing = facing;
}

void FieldLocationState::SetRide(std::int32_t rideId, std::int32_t rideVariant) {
    if (!ride.has_value())
        ride.emplace();
    ride->rideId = rideId;
    ride->rideVariant = rideVariant;
}

void FieldLocationState::Capture() const {
    if (captureCallback)
        captureCallback();
}

void FieldLocationState::ResolveSlot(const std::function<std::int32_t(std::int32_t)>& nextOccupiedSlot) {
    const std::int32_t from = location.leaderSlot == -1 ? 0 : location.leaderSlot;
    SetLeaderSlot(nextOccupiedSlot ? nextOccupiedSlot(from) : from);
}

}  // namespace game
