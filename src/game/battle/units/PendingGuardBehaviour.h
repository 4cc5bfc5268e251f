#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The behaviour of condition 618: while its pending flag is set, the next number shown on its unit becomes a
// miss.
class PendingGuardBehaviour : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 618;

    PendingGuardBehaviour() { SetConditionId(kConditionId); }

    bool IsPending() const { return pending_; }
    void SetPending(bool pending) { pending_ = pending; }
    void ClearPending() { pending_ = false; }

private:
    bool pending_ = false;
};

}  // namespace game
