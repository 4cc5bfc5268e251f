/*
 * Turns script operands into timed camera steps and hands them to the event script provider. The
 * three step commands share QueueCameraStep and differ only in the pair of provider methods they
 * pass, while ShiftCamera queues a move to a point. Queuing and running are separate:
 * StartCameraSteps is the call that runs the steps.
 */
#include "game/event/commands/CameraScriptCommands.h"

#include "game/event/commands/ObjectScriptControlCommands.h"
#include "game/event/interpreter/ScriptContext.h"
#include "game/event/interpreter/ScriptErrorGuard.h"
#include "game/field/events/IEventScriptProvider.h"

namespace game {

namespace {

// The four operands of a step, all read before the mode decides which form runs.
struct CameraStep {
    bool fromStart = false;
    float time = 0.0f;
    float end = 0.0f;
    float start = 0.0f;
};

CameraStep ReadStep(const ScriptContext& context) {
    const ScriptOperands& ops = context.GetInstructionOperands();
    CameraStep step;
    step.time = static_cast<float>(ops.Float(0));
    step.end = static_cast<float>(ops.Float(1));
    step.start = static_cast<float>(ops.Float(2));
    // Only 1 selects the form with a start value; the start operand is read in either case.
    step.fromStart = ops.Int(0) == 1;
    return step;
}

template <class Queue, class QueueFrom>
std::int32_t QueueCameraStep(ScriptContext& context, std::string_view command, Queue queue,
                             QueueFrom queueFrom) {
    // GuardScriptCommand is given a bare character pointer, so the command must be a view of a
    // whole literal, as the k constants are; a cut-out view would not end where its text does.
    return GuardScriptCommand(context, command.data(), [&] {
        const CameraStep step = ReadStep(context);
        IEventScriptProvider& host = ObjectScriptControlCommands::Provider(command);
        // The operands hold the end before the start, but the provider takes the start first.
        // Floats 2, 10, 4 with mode 1 queue (2, 4, 10); with another mode they queue (2, 10).
        if (step.fromStart)
            (host.*queueFrom)(step.time, step.start, step.end);
        else
            (host.*queue)(step.time, step.end);
        return 0;
    });
}

}  // namespace

std::int32_t CameraScriptCommands::StartCameraSteps(ScriptContext& /*context*/) {
    ObjectScriptControlCommands::Provider(kStartCameraSteps).RunCameraSteps();
    return 0;
}

std::int32_t CameraScriptCommands::StepCameraA(ScriptContext& context) {
    return QueueCameraStep(context, kStepCameraA, &IEventScriptProvider::QueueStepA,
                           &IEventScriptProvider::QueueStepAFrom);
}

std::int32_t CameraScriptCommands::StepCameraB(ScriptContext& context) {
    return QueueCameraStep(context, kStepCameraB, &IEventScriptProvider::QueueStepB,
                           &IEventScriptProvider::QueueStepBFrom);
}

std::int32_t CameraScriptCommands::StepCameraC(ScriptContext& context) {
    return QueueCameraStep(context, kStepCameraC, &IEventScriptProvider::QueueStepC,
                           &IEventScriptProvider::QueueStepCFrom);
}

std::int32_t CameraScriptCommands::ShiftCamera(ScriptContext& context) {
    return GuardScriptCommand(context, "ShiftCamera", [&] {
        const ScriptOperands& ops = context.GetInstructionOperands();
        const auto time = static_cast<float>(ops.Float(0));
        const eng::Vector2 point{static_cast<float>(ops.Float(1)), static_cast<float>(ops.Float(2))};
        // The mode goes to the provider as it stands, with no check of its range here.
        const std::int32_t mode = ops.Int(0);
        ObjectScriptControlCommands::Provider(kShiftCamera).QueueShift(time, point, mode);
        return 0;
    });
}

}  // namespace game
