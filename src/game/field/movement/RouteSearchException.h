#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// A route search that cannot start: its start lies outside the route grids.
class RouteSearchException : public eng::Exception {
public:
    explicit RouteSearchException(const std::string& message) : eng::Exception(message) {}
    const char* Kind() const noexcept override { return "RouteSearchException"; }
};

}  // namespace game
