#pragma once

#include "engine/core/Object.h"
#include "game/field/actors/EffectTarget.h"

namespace game {

class BattleController;

// The battle scene as the field's entry effect's target: once the battle scene has loaded its battle and
// started it, the battle mode adapter hands this to the field's effect director, whose effect player waits
// for a target before it lets the effect run out. Start does nothing; IsDone is true once the battle's start
// sequence is up (the controller shows the battlefield or is further on, or the battle has gone); Finish
// drops the battle. Main thread only.
class BattleEntryTarget final : public EffectTarget {
public:
    // Holds the battle (its controller) until Finish.
    void Hold(eng::Ref<BattleController> controller);
    bool IsHeld() const { return held_; }

    bool IsDone() override;
    void Finish() override;

private:
    eng::Ref<BattleController> controller_;
    bool held_ = false;
};

}  // namespace game
