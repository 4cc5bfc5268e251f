#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "game/field/movement/FieldMoveBehaviour.h"

namespace game {

class ActorRoutineStep;

// Plays an actor routine on its actor in place of the actor's own movement kind, once or in a loop: each step
// is started (Start until true) and then updated (Update until true), one call a frame. While it exists the
// actor's record shows movement kind 102; Dispose writes the actor's own kind back. A step that throws a
// routine error stops the sequence where it is (a warning with the message). An empty routine has no current
// step and does nothing.
class CommandSequenceBehaviour : public FieldMoveBehaviour {
public:
    static constexpr std::int32_t kSequenceKind = 102;

    void Init(FieldActor* actor, FieldMapServices* mapServices, FieldObjectServices* objectServices,
              std::vector<std::shared_ptr<ActorRoutineStep>> routineSteps, bool loop);

    bool IsMover() const override { return true; }
    void Update(FieldActor* player) override;
    void OnBlocked(FieldActor& other, const eng::Vector3& position) override;
    void Dispose() override;

    void NextCommand();
    bool IsCurrentStepMove() const;

    std::vector<std::shared_ptr<ActorRoutineStep>> steps;
    std::int32_t stepState = 0;
    std::int32_t stepIndex = 0;
    std::int32_t savedKind = 0;
    bool loops = false;
    std::shared_ptr<ActorRoutineStep> currentStep;
};

}  // namespace game
