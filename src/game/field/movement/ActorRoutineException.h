#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// A routine step that cannot run on its actor.
class ActorRoutineException : public eng::Exception {
public:
    explicit ActorRoutineException(const std::string& message) : eng::Exception(message) {}
    const char* Kind() const noexcept override { return "ActorRoutineException"; }
};

}  // namespace game
