#pragma once

#include <functional>

#include "engine/core/Coroutine.h"

namespace game {

// One of the two parts a parallel pair plays at once: its playback, which calls `done` when it ends.
class PairParticipant {
public:
    virtual ~PairParticipant() = default;
    virtual eng::Routine PlayWithCallback(std::function<void()> done) = 0;
};

}  // namespace game
