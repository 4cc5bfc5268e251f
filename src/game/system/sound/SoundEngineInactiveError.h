#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// An engine-wide sound setting asked for while the sound engine is not running.
class SoundEngineInactiveError : public eng::Exception {
public:
    explicit SoundEngineInactiveError(const std::string& text) : eng::Exception(text) {}
    const char* Kind() const noexcept override { return "SoundEngineInactiveError"; }
};

}  // namespace game
