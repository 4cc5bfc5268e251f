// The field map view's answers to the scripted flights: the heading, bank, altitude, pitch and tilt a
// flight hands over each frame, the view values a descent exchanges and the numbered view features the
// scripts switch, kept as the last value given.

#include <utility>

#include "game/field/view/FieldMapController.h"

namespace game {

void FieldMapController::SetFlightHeading(float degrees) {
    scriptRequests_.flightView.heading = degrees;
    ++scriptRequests_.flightView.headingUpdates;
}

void FieldMapController::SetFlightBank(float bank) {
    scriptRequests_.flightView.bank = bank;
}

void FieldMapController::SetFlightAltitude(float altitude) {
    scriptRequests_.flightView.altitude = altitude;
}

void FieldMapController::SetFlightPitch(float pitch) {
    scriptRequests_.flightView.pitch = pitch;
}

void FieldMapController::SetTiltDirections(float turn, float climb) {
    scriptRequests_.flightView.turnDirection = turn;
    scriptRequests_.flightView.climbDirection = climb;
}

void FieldMapController::SetFlightState(std::int32_t first, std::int32_t second) {
    scriptRequests_.flightView.state = {first, second};
}

float FieldMapController::ExchangeViewValueA(float value) {
    return std::exchange(scriptRequests_.flightView.valueA, value);
}

float FieldMapController::ExchangeViewValueB(float value) {
    return std::exchange(scriptRequests_.flightView.valueB, value);
}

eng::Vector3 FieldMapController::ExchangeViewPosition(const eng::Vector3& position) {
    return std::exchange(scriptRequests_.flightView.position, position);
}

void FieldMapController::SetFeatureState(std::int32_t feature, bool immediate, bool on, std::int32_t extra) {
    scriptRequests_.features[feature] = {immediate, on, extra};
}

}  // namespace game
