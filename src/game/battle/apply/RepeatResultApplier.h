#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Effect kind 59: the actor repeats the party's latest action that may be repeated, as a chosen repeat
// command does (RepeatCommandExpansion::BuildRepeatActions, walking the queue's party actions newest first);
// the copies join the action queue. Its compute and apply steps both ask for it, and it queues once: a second
// queue would schedule every copy twice.
class RepeatResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kKind = 59;

    void Prepare() override { QueueRepeatActions(); }
    void Start() override { QueueRepeatActions(); }
    void QueueRepeatActions();
    bool HasQueued() const { return queued_; }

private:
    bool queued_ = false;
};

}  // namespace game
