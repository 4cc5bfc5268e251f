#pragma once

#include <cstdint>

#include "engine/math/Vector.h"
#include "game/battle/tasks/BattleActionTask.h"
#include "game/core/StateMachine.h"

namespace eng {
class Material;
}

namespace game {

// The task of command kind 619: in its effect stage the actor leaps onto the first target in exactly 1 s
// (a dip of up to 15 units in the first half, a rise of up to 15 in the second, drawn 10 in front), then its
// sprite dissolves in 0.5 s; the view is then hidden and put back on its start, where it stays hidden when
// the task ends. Its hit is the base's hit without the result step. Without the actor's or the target's view
// nothing moves and the stage goes on. Main thread only.
class JumpOutTask : public BattleActionTask {
public:
    static constexpr const char* kName = "JumpOutTask";
    static constexpr float kLeapSeconds = 1.0f;
    static constexpr float kDissolveSeconds = 0.5f;
    static constexpr float kArcHeight = 60.0f;
    static constexpr float kDepthInFront = 10.0f;
    // The blend values the material takes while the actor leaps.
    static constexpr std::int32_t kLeapBlendA = 3;
    static constexpr std::int32_t kLeapBlendB = 5;
    static constexpr std::int32_t kLeapSound = 637;
    static constexpr std::int32_t kSoundVariant = 6;

    // The leap's point at t (0 to 1) from start to end: the straight line, y lowered by (2t - (2t)^2) x 60
    // in the first half and raised by (u - u^2) x 60, u = 2t - 1, in the second.
    static eng::Vector3 LeapPoint(const eng::Vector3& start, const eng::Vector3& end, float t);

    std::int32_t LeapState() const { return leapStates.CurrentKey(); }

    StateMachine<std::int32_t> leapStates;
    BattleUnit* actor = nullptr;
    BattleUnitView* actorView = nullptr;
    BattleUnitView* targetView = nullptr;
    eng::Material* material = nullptr;
    eng::Vector3 startPosition;
    eng::Vector3 endPosition;
    eng::Vector3 currentPosition;
    float leapTimer = 0.0f;
    std::int32_t savedBlendA = 5;
    std::int32_t savedBlendB = 10;
    float dissolveTimer = 0.0f;
    float localDepth = 0.0f;
    // The view's depth-from-height flag before the leap, given back when the actor lands on its start.
    bool savedGrounded = false;

protected:
    void OnLoadEnter() override;
    void OnHitEnter() override { OnBeforeHit(); }
    void OnEffectEnter() override;
    void OnEffectUpdate() override { leapStates.Update(); }
    bool IsActorSettled() override;

private:
    void EnterLeap();
    void UpdateLeap();
    void EnterDissolve();
    void UpdateDissolve();
    void SetLocalDepth(float z);
    void SetBlend(std::int32_t a, std::int32_t b);
};

}  // namespace game
