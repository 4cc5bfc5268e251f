#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Object.h"
#include "game/core/StateMachine.h"

namespace game {

class EffectOwner;
class EffectTarget;
class FieldEffect;

// Plays one field effect at a time through six states: 0 idle, 1 start (the effect layer leaves camera entry
// 4's culling mask and the effect is shown), 2 wait for a target, 3 wait for the effect (the owner is told
// it is ready), 4 wait for the target (started), 5 end (the layer is back; on leaving: the owner is told it
// finished, the target finishes and the effect is released). Only bit 14 of the mask ever changes. A new
// effect while one plays replaces it and starts again at state 1. Main thread only.
class FieldEffectPlayer {
public:
    // Bit 14 of camera entry 4's culling mask: the effect layer.
    static constexpr std::int32_t kEffectLayerBit = 0x4000;
    static constexpr std::int32_t kEffectCameraEntry = 4;

    FieldEffectPlayer();

    // Holds the effect: its setup with its own game object, hidden, its completion action sets the idle
    // flag; state 1.
    void Play(FieldEffect* effect);
    void Update();
    bool IsWaitingToShow() const;
    void SetTarget(EffectTarget* target) { target_ = target; }
    void SetOwner(EffectOwner* owner) { owner_ = owner; }
    void ForwardValues(float first, float second);
    // The effect shown and the owner told so.
    void ShowEffect();
    // Ends a held effect at once as its end state would (the layer back, the owner told it finished, a target
    // finished, the effect released) and goes idle in state 0; false when nothing is held.
    bool Abandon();
    // Clears the state machine and drops the target and the owner.
    void Release();
    bool IsIdle() const { return idle_; }
    std::int32_t GetState() const;
    FieldEffect* GetEffect() const { return effect_.get(); }
    EffectTarget* GetTarget() const { return target_; }

private:
    static void SetEffectLayerVisible(bool visible);
    void StartEffect();
    void Finish();
    StateMachine<std::int32_t>& Machine();

    bool idle_ = true;
    eng::Ref<FieldEffect> effect_;
    std::unique_ptr<StateMachine<std::int32_t>> stateMachine_;
    EffectTarget* target_ = nullptr;
    EffectOwner* owner_ = nullptr;
};

}  // namespace game
