#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// What the timed conditions whose periodic step can be paused share: condition 10 (a periodic change of
// current HP, ConditionBehaviour10), condition 25 (regeneration) and condition 407 (poison). Holds, the
// action queue (for build variant 6's special command) and the end marks pause them through SetPaused; the
// periodic steps themselves come with the conditions' own behaviour. A behaviour is marked ended (its
// periodic step stops for good) when a record of its condition leaves the unit's condition list outside the
// condition manager (MarkEnded). It is a second base beside the behaviour's own (IdBehaviourBase or one of
// its subclasses), found on a behaviour by dynamic_cast.
class PausableConditionBehaviour {
public:
    virtual ~PausableConditionBehaviour() = default;
    bool IsPaused() const { return paused_; }
    void SetPaused(bool paused) { paused_ = paused; }
    bool IsEnded() const { return ended_; }
    void SetEnded() { ended_ = true; }
    // Marks ended every behaviour of the unit of this kind whose condition id is the id.
    static void MarkEnded(BattleUnit& unit, std::int32_t conditionId) {
        for (const auto& behaviour : unit.GetConditionBehaviours())
            if (auto* timed = dynamic_cast<PausableConditionBehaviour*>(behaviour.get());
                timed != nullptr && behaviour->GetConditionId() == conditionId)
                timed->SetEnded();
    }

private:
    bool paused_ = false;
    bool ended_ = false;
};

}  // namespace game
