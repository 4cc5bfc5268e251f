#pragma once

#include <functional>
#include <string>

#include "engine/core/Coroutine.h"
#include "game/core/PairParticipant.h"

namespace eng {
class MonoBehaviour;
}

namespace game {

// Whether each of the two participants of a parallel pair is still playing; both true when the pair starts.
struct ParallelPairFlags {
    bool firstRunning = true;
    bool secondRunning = true;
};

// Plays both participants at once as coroutines on the host and ends in the frame in which both have called
// back; a missing participant counts as ended at once (with both missing the routine ends without a frame).
eng::Routine ParallelPairRoutine(eng::MonoBehaviour* host, PairParticipant* first, PairParticipant* second);
// The same with the participants looked up by two keys when the routine starts.
eng::Routine ParallelPairRoutineByKeys(eng::MonoBehaviour* host,
                                       std::function<PairParticipant*(const std::string&)> lookup,
                                       std::string firstKey, std::string secondKey);

}  // namespace game
