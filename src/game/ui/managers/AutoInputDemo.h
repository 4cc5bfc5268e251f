#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <vector>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "game/ui/managers/AutoInputStep.h"

namespace eng {
class GameObject;
}

namespace game {

class InputAction;

// Plays one of six fixed demonstrations of the menus: it opens the menu overlay's guide, then feeds a
// scripted list of actions into the input manager's forced mode, one at a time with pauses between them, as
// if the player pressed the keys. While a demonstration is on, the configuration's cursor memory is off; the
// owner polls IsRunning and then calls Finish, which puts the player's own setting back and closes the guide.
// Its coroutines run on the menu overlay controller. A second Start replaces the steps and starts again at
// the first; the player's setting is remembered only by a Start while no demonstration is on, so it is never
// lost. A demonstration number outside 1 to 6 plays nothing. One lazily created instance; main thread only.
class AutoInputDemo {
public:
    // Each press is held for the rest of its frame, then this long passes before the next step.
    static constexpr float kAfterPressSeconds = 0.5f;
    // The backdrop name of the opening's last wait.
    static constexpr const char* kGuideData = "AutoInputDemo";
    // An object not shown stands this far to the right.
    static constexpr float kHiddenOffset = 10000.0f;

    static AutoInputDemo& Instance();

    void Start(std::int32_t number);
    void Finish();
    bool IsRunning() const { return running_; }
    // Starts the player coroutine.
    void Play();
    static void SetObjectsShown(bool shown, std::span<eng::GameObject* const> objects);
    void PressStep(std::int32_t index);
    void ReleaseAction();

    static AutoInputStep MakeActionStep(const InputAction& action);
    static AutoInputStep MakeWaitStep(float seconds);
    // The steps of demonstration `number` (empty outside 1 to 6); number 5 reads the learned records now.
    static std::vector<AutoInputStep> BuildSteps(std::int32_t number);

    const std::vector<AutoInputStep>& steps() const { return steps_; }
    std::int32_t stepIndex() const { return stepIndex_; }
    bool savedOptionFlag() const { return savedOptionFlag_; }
    // Lists of screen objects menu screens keep under integer keys.
    std::map<std::int32_t, std::vector<eng::Ref<eng::Object>>>& objectTable() { return objectTable_; }

private:
    eng::Routine OpeningRoutine(std::int32_t generation);
    eng::Routine PlayerRoutine(std::int32_t generation);
    eng::Routine ClosingRoutine();
    void Advance();
    static void ShowMovedObject(bool shown);
    // Forced mode off, no forced action, the prefab factory's blocker hidden.
    static void ReleaseInput();

    bool running_ = false;
    // From Start to Finish: the player's setting is saved.
    bool active_ = false;
    std::int32_t stepIndex_ = 0;
    bool savedOptionFlag_ = false;
    std::vector<AutoInputStep> steps_;
    std::map<std::int32_t, std::vector<eng::Ref<eng::Object>>> objectTable_;
    // Each Start begins a new generation; the routines of an older one stop.
    std::int32_t generation_ = 0;
};

}  // namespace game
