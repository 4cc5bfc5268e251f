#pragma once

#include <cstdint>

#include "game/battle/core/IdBehaviourBase.h"

namespace game {

// The behaviour of condition 602, which carries its unit through a collapse and a follow-up command. So far
// the flags others read: whether the collapse has started (the motion controller keeps a collapsed unit in
// its collapsed state) and whether condition 660 released it. The collapse sequence itself comes with the
// condition's own hooks.
class ConditionBehaviour602 : public IdBehaviourBase {
public:
    static constexpr std::int32_t kConditionId = 602;

    ConditionBehaviour602() { SetConditionId(kConditionId); }

    virtual bool IsCollapsed() const { return collapsed_; }
    void SetCollapsed(bool collapsed) { collapsed_ = collapsed; }
    bool IsReleased() const { return released_; }
    void SetReleased(bool released) { released_ = released; }

private:
    bool collapsed_ = false;
    bool released_ = false;
};

}  // namespace game
