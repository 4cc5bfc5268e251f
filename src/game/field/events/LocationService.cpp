/*
 * Keeps a copy of the latest request's numbers, with the list reduced to its size, and logs each
 * one; a new request overwrites the last.
 */
#include "game/field/events/LocationService.h"

#include <memory>

#include <fmt/format.h>

#include "engine/core/StaticReset.h"
#include "game/core/log/Log.h"
#include "game/field/events/StoredLocationList.h"

namespace game {

LocationService& LocationService::Instance() {
    static std::unique_ptr<LocationService> instance;
    // The reset destroys the instance and the next call builds an empty one, so a reference kept
    // across a reset dangles.
    ENG_REGISTER_STATIC_RESET([] { instance = nullptr; });
    if (instance == nullptr)
        instance = std::make_unique<LocationService>();
    return *instance;
}

void LocationService::Handle(const StoredLocationList& locations, std::int32_t a, std::int32_t b,
                             std::int32_t c, std::int32_t d) {
    last_ = Request{locations.Size(), a, b, c, d};
    Log::Instance().Write(LogLevel::General,
                          fmt::format("Location service: {} stored locations with ({}, {}, {}, {})",
                                      locations.Size(), a, b, c, d));
}

}  // namespace game
