#pragma once

#include <cstdint>

#include "game/battle/units/IdBehaviourBase.h"

namespace game {

// Condition 628, vanishing: HP and MP 0, the unit busy with its actions cancelled, its second renderer
// cleared to transparent white and its body hidden. Its end lowers the busy count and releases a motion lock
// only where its start took them (the start takes no lock, so it never frees a unit another condition
// holds), empties the gauge and leaves the second renderer half seen; the body stays hidden for the code that
// brings the unit back.
class ConditionBehaviour628 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 628;

    ConditionBehaviour628() { SetConditionId(kConditionId); }

    void OnStart() override;
    void OnEnd() override;

private:
    bool busyRaised_ = false;
};

}  // namespace game
