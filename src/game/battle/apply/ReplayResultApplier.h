#pragma once

#include <cstdint>

#include "game/battle/core/ActionResultHandler.h"

namespace game {

// Has a party actor perform again the newest action a party member finished (the action history), as a
// priority action of its own: the same commands, or without commands the same items, against the same
// targets. An action of command category 13 refuses the replay; one of category 5 or 7 turns its first
// target into the replaying actor (category 5 also sets the actor's motion kind 3), on a copy of the target
// list, so that the history keeps what the action was aimed at. A newest party action that itself replayed
// is not replayed (two replays would replay each other for good). Works nothing out and shows nothing.
class ReplayResultApplier : public ActionResultHandler {
public:
    static constexpr std::int32_t kRefusedCategory = 13;
    static constexpr std::int32_t kSelfCategoryA = 5;
    static constexpr std::int32_t kSelfCategoryB = 7;
    static constexpr std::int32_t kReplayMotionKind = 3;
    static constexpr std::int32_t kReplayKind = 5;
    static constexpr int kCategoryColumn = 4;

    void Prepare() override {}
    void Start() override { QueueReplay(); }
    void QueueReplay();
};

}  // namespace game
