#pragma once

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Queues up to three follow-up actions in its apply step: for parameter A, B and C in turn, the actor
// performs the command of that id against the action's targets as a priority action (kind 5, its target
// type derived). A value of 0 or less, and an id without a command record, is skipped.
class FollowUpResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kFollowUpKind = 5;

    void Start() override { QueueFollowUps(); }
    void QueueFollowUps();
};

}  // namespace game
