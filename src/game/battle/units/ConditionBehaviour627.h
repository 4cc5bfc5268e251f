#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 627: the unit sits on its linked unit (the holder link) and drains it: busy while it holds, its
// view placed above the linked view's body (and following the linked unit's facing), every interval (the
// unit's gauge speed of type 3) it loses 58 to 64 HP, and the linked unit gains as much unless it is at 0 HP.
// Its end puts the view back where it was.
class ConditionBehaviour627 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 627;
    static constexpr std::int32_t kDrainMin = 58;
    static constexpr std::int32_t kDrainMax = 64;

    ConditionBehaviour627() {
        SetConditionId(kConditionId);
        SetMarkFlag(true);
    }

    void OnStart() override;
    void OnUpdate() override;
    void OnEnd() override;
    // One drain: the amount off the unit and onto a linked unit above 0 HP.
    void Drain(std::int32_t amount);
    float GetInterval() const { return interval; }

private:
    void Reposition();

    float interval = 0.0f;
    float elapsed = 0.0f;
    eng::Vector3 savedPosition;
    eng::Vector3 anchor;
    std::int32_t side = -1;
    eng::Vector3 linkedSize;
    eng::Vector3 ownSize;
};

}  // namespace game
