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

}  // namespace game
