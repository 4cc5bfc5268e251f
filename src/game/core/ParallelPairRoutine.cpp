/*
 * Runs two participants side by side and waits, frame by frame, until their callbacks have lowered
 * both shared flags.
 */
#include "game/core/ParallelPairRoutine.h"

#include <memory>

#include "engine/core/MonoBehaviour.h"

namespace game {

eng::Routine ParallelPairRoutine(eng::MonoBehaviour* host, PairParticipant* first, PairParticipant* second) {
    // Shared ownership keeps the flags alive for as long as either callback exists, even if this
    // routine is gone first.
    auto flags = std::make_shared<ParallelPairFlags>();
    if (first != nullptr)
        host->StartCoroutine(first->PlayWithCallback([flags] { flags->firstRunning = false; }));
    else
        flags->firstRunning = false;
    if (second != nullptr)
        host->StartCoroutine(second->PlayWithCallback([flags] { flags->secondRunning = false; }));
    else
        flags->secondRunning = false;
    while (flags->firstRunning || flags->secondRunning)
        co_yield nullptr;
}

eng::Routine ParallelPairRoutineByKeys(eng::MonoBehaviour* host,
                                       std::function<PairParticipant*(const std::string&)> lookup,
                                       std::string firstKey, std::string secondKey) {
    // An empty lookup passes two null participants, so the pair ends without starting anything.
    co_yield ParallelPairRoutine(host, lookup ? lookup(firstKey) : nullptr,
                                 lookup ? lookup(secondKey) : nullptr);
}

}  // namespace game
