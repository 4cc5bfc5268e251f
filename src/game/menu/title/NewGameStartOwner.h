#pragma once

#include <cstdint>

#include "engine/core/Coroutine.h"

namespace game {

// What a menu panel that starts a new game through a NewGameStartController gives it: its menu parts shown
// or hidden, and the routine that closes the panel once the screen is black.
class NewGameStartOwner {
public:
    virtual ~NewGameStartOwner() = default;
    virtual void SetMenuPartsShown(bool shown) = 0;
    virtual eng::Routine CreateCloseRoutine(std::int32_t mode) = 0;
};

}  // namespace game
