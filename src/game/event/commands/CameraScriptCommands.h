#pragma once

#include <cstdint>
#include <string_view>

namespace game {

class ScriptContext;

// The main table's commands that queue timed camera steps on the field's camera host (the event manager's
// script provider) and start them. Every step command reads its four operands (ints 0, floats 0 to 2)
// before it looks at the mode: a missing one is a ScriptException naming the command. With ints 0 = 1 the
// step runs from floats 2 to floats 1, else from where the camera is to floats 1; floats 0 is its time.
// No map view is a ScriptException naming the command. All answer 0.
class CameraScriptCommands {
public:
    static constexpr std::string_view kStartCameraSteps = "StartCameraSteps";
    static constexpr std::string_view kStepCameraA = "StepCameraA";
    static constexpr std::string_view kStepCameraB = "StepCameraB";
    static constexpr std::string_view kStepCameraC = "StepCameraC";
    static constexpr std::string_view kShiftCamera = "ShiftCamera";

    static std::int32_t StartCameraSteps(ScriptContext& context);
    static std::int32_t StepCameraA(ScriptContext& context);
    static std::int32_t StepCameraB(ScriptContext& context);
    static std::int32_t StepCameraC(ScriptContext& context);
    // Floats 0 the time, (floats 1, floats 2) the point, ints 0 the mode.
    static std::int32_t ShiftCamera(ScriptContext& context);
};

}  // namespace game
