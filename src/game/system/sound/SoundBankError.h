#pragma once

#include <string>

#include "engine/core/Errors.h"

namespace game {

// A sound bank that cannot be created or destroyed because the sound engine is not running.
class SoundBankError : public eng::Exception {
public:
    explicit SoundBankError(const std::string& text) : eng::Exception("Sound bank error: " + text) {}
    const char* Kind() const noexcept override { return "SoundBankError"; }
};

}  // namespace game
