/*
 * Plays a numbered input script through the input manager's forced mode. Start saves the player's
 * setting, builds the steps and runs the opening coroutine, which calls Play once the guide is up;
 * the player coroutine then works through steps_ and clears running_ at the end. Finish restores
 * the setting and runs the closing coroutine, which hands the input back last. The coroutines live
 * on the menu overlay controller and share steps_, stepIndex_ and generation_. A routine holding
 * an older generation number must not touch the step position.
 */
#include "game/ui/managers/AutoInputDemo.h"

#include <algorithm>
#include <initializer_list>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/PlainSingleton.h"
#include "game/core/UiExtensions.h"
#include "game/data/master/MasterRecord.h"
#include "game/state/userdata/UserDataManager.h"
#include "game/system/config/ConfigManager.h"
#include "game/system/input/InputAction.h"
#include "game/system/input/InputManager.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/managers/PrefabFactory.h"

namespace game {

namespace {

// A demonstration written as numbers: n >= 0 presses the action with id n, -t waits t seconds.
using Script = std::initializer_list<float>;

// The sign picks the step: -0.5 becomes a wait of 0.5 seconds, 7 becomes a press of the action
// with id 7. Zero is not negative, so it is a press of id 0 and a wait of zero cannot be written.
void Append(std::vector<AutoInputStep>& steps, Script script) {
    for (const float entry : script)
        steps.push_back(entry < 0.0f ? AutoInputDemo::MakeWaitStep(-entry)
                                     : AutoInputDemo::MakeActionStep(
                                           InputAction::FromId(static_cast<std::int32_t>(entry))));
}

// Where the learned record with id 5 stands among the party's learned records; 0 when it is not there.
std::size_t LearnedRecord5Index() {
    // The position counts from 0 in the list as it is at this moment. Absent and first place both
    // give 0, which does no harm to a caller that asks for 5 or more.
    const std::vector<const MasterRecord*> learned = UserDataManager::Instance().GetKnownJobs();
    const auto found = std::find_if(learned.begin(), learned.end(), [](const MasterRecord* record) {
        return record != nullptr && record->GetId() == 5;
    });
    return found == learned.end() ? 0 : static_cast<std::size_t>(found - learned.begin());
}

}  // namespace

AutoInputDemo& AutoInputDemo::Instance() {
    return PlainSingleton<AutoInputDemo>();
}

// The step keeps the action's address and no copy, so the action must outlive every list that
// holds the step.
AutoInputStep AutoInputDemo::MakeActionStep(const InputAction& action) {
    return AutoInputStep{AutoInputStep::kPress, 0.0f, &action};
}

AutoInputStep AutoInputDemo::MakeWaitStep(float seconds) {
    return AutoInputStep{AutoInputStep::kWait, seconds, nullptr};
}

std::vector<AutoInputStep> AutoInputDemo::BuildSteps(std::int32_t number) {
    std::vector<AutoInputStep> steps;
    switch (number) {
        case 1:
            Append(steps, {-1, 7, -1, 5, 5, -0.5f, 4, 4, -0.5f, 0, -1, 0, -1, 0, -1, 0, -0.5f, 1});
            break;
        case 2:
            Append(steps,
                   {-1, 5, 5, 5, -1, 0, -0.5f, 0, -2, 7, 7, 7, 7, -2, 0, -1, 6, -0.5f, 0, -0.5f, 0, -2});
            break;
        // A press also costs kAfterPressSeconds. Here six waits add up to 8.5 seconds and six
        // presses add 3, so the script lasts about 11.5 seconds plus the frames of the presses.
        case 3:
            Append(steps, {-1, 5, 5, -1, 0, -0.5f, 0, -2, 7, -2, 0, -2});
            break;
        case 4:
            Append(steps, {-1, 5, 5, 5, 5, -1, 0, -0.5f, 0, -2, 5, -1, 0, -0.5f, 7, 5, -1, 0, -2});
            break;
        case 5:
            // The script is cut in two so that one more press of id 5 can go between the four
            // presses of 7 and the two-second wait. Position 5, the sixth place, adds it; position
            // 4 or an absent record does not.
            Append(steps, {-1, 5, 5, 5, -1, 0, -0.5f, 0, -2, 7, 7, 7, 7});
            if (LearnedRecord5Index() >= 5)
                Append(steps, {5});
            Append(steps, {-2, 0, -1, 6, -1, 0, -1, 0, -2});
            break;
        case 6:
            Append(steps,
                   {-1, 5, 5, 5, -1, 0, -0.5f, 0, -2, 0, -2, 6, -1, 0, -1, 0, 5, -1, 0, -2, 7, 5, -1, 0, -2});
            break;
        default:
            break;
    }
    return steps;
}

void AutoInputDemo::Start(std::int32_t number) {
    // Both are needed to play and to give the player the input back: without either nothing is changed.
    MenuOverlayController& focus = *MenuOverlayController::Instance();
    InputManager& input = *InputManager::Instance();
    steps_.clear();
    stepIndex_ = 0;
    ConfigManager& config = ConfigManager::Instance();
    // A Start over a demonstration that is still on would save the setting it switched off itself.
    if (!active_)
        savedOptionFlag_ = config.GetSwitch2();
    active_ = true;
    config.SetSwitch2(false);
    input.SetForced(true);
    // An unknown number leaves this list empty. The opening still plays, and the player coroutine
    // then ends at once and clears running_.
    steps_ = BuildSteps(number);
    // Set before the opening, so an owner polling IsRunning doesn't take the opening for a
    // finished demonstration.
    running_ = true;
    // Raised before the coroutine is made, so the opening carries the new number and older
    // routines no longer match.
    ++generation_;
    focus.StartCoroutine(OpeningRoutine(generation_));
}

// The blocker goes on first and the guide's object is moved into place before the guide is shown.
// A newer Start or a Finish does not cut these screen steps short; the generation check at the end
// keeps an outdated opening from starting the player.
eng::Routine AutoInputDemo::OpeningRoutine(std::int32_t generation) {
    MenuOverlayController& focus = *MenuOverlayController::Instance();
    if (PrefabFactory::HasInstance())
        UiExtensions::SetObjectActive(PrefabFactory::Instance()->Blocker.get(), true);
    co_yield focus.TransitionRoutine(0);
    ShowMovedObject(true);
    focus.ShowGuideFor(0);
    co_yield focus.TransitionRoutine(1);
    co_yield focus.EnterBackdropRoutine(kGuideData, 1);
    if (generation == generation_)
        Play();
}

void AutoInputDemo::Play() {
    MenuOverlayController::Instance()->StartCoroutine(PlayerRoutine(generation_));
}

eng::Routine AutoInputDemo::PlayerRoutine(std::int32_t generation) {
    while (generation == generation_) {
        if (!running_ || steps_.empty()) {
            running_ = false;
            co_return;
        }
        // A copy, because Start can replace steps_ while this coroutine is suspended and a
        // reference would then dangle.
        const AutoInputStep step = steps_.at(static_cast<std::size_t>(stepIndex_));
        if (step.kind == AutoInputStep::kWait) {
            co_yield eng::WaitForSeconds{step.seconds};
        } else if (step.kind == AutoInputStep::kPress) {
            // The action is forced until the end of the frame and then released, so two equal
            // presses in a row, such as 5, 5, arrive as separate ones. The guide is refreshed
            // after both changes.
            PressStep(stepIndex_);
            MenuOverlayController::Instance()->RefreshGuide();
            co_yield eng::WaitForEndOfFrame{};
            ReleaseAction();
            MenuOverlayController::Instance()->RefreshGuide();
            co_yield eng::WaitForSeconds{kAfterPressSeconds};
        }
        // Start may have reset stepIndex_ to 0 during the wait. Without this check the old routine
        // would move it to 1 and the new demonstration would lose its first step.
        if (generation != generation_)
            co_return;
        Advance();
    }
}

// After the last step the index equals the list's size. Clearing running_ makes the player loop
// end before it reads at that index.
void AutoInputDemo::Advance() {
    ++stepIndex_;
    if (static_cast<std::size_t>(stepIndex_) >= steps_.size())
        running_ = false;
}

// An index outside the list, or one of a wait step, changes nothing. The action stays forced until
// ReleaseAction.
void AutoInputDemo::PressStep(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= steps_.size())
        return;
    const AutoInputStep& step = steps_[static_cast<std::size_t>(index)];
    if (step.kind == AutoInputStep::kPress)
        InputManager::Instance()->SetForcedAction(step.action);
}

void AutoInputDemo::ReleaseAction() {
    InputManager::Instance()->SetForcedAction(nullptr);
}

// Belongs after a Start, whose saved flag it writes back. Raising the generation stops the player
// coroutine at its next check, while forced mode stays on until the closing is over.
void AutoInputDemo::Finish() {
    ConfigManager::Instance().SetSwitch2(savedOptionFlag_);
    active_ = false;
    running_ = false;
    ++generation_;
    // Without the focus root nothing can close the guide: the player gets the input back at once.
    if (!MenuOverlayController::HasInstance()) {
        ReleaseInput();
        return;
    }
    MenuOverlayController::Instance()->StartCoroutine(ClosingRoutine());
}

// The two parts are checked separately, so a missing input manager doesn't leave the blocker up,
// nor a missing factory the input forced.
void AutoInputDemo::ReleaseInput() {
    if (InputManager::HasInstance()) {
        InputManager::Instance()->SetForced(false);
        InputManager::Instance()->SetForcedAction(nullptr);
    }
    if (PrefabFactory::HasInstance())
        UiExtensions::SetObjectActive(PrefabFactory::Instance()->Blocker.get(), false);
}

// Undoes the opening: guide away, backdrop left, then transitions 2 and 3. The input comes back
// last, so the player can't act on a menu that is still changing.
eng::Routine AutoInputDemo::ClosingRoutine() {
    MenuOverlayController& focus = *MenuOverlayController::Instance();
    ShowMovedObject(false);
    focus.CloseGuide();
    co_yield focus.LeaveBackdropRoutine();
    co_yield focus.TransitionRoutine(2);
    co_yield focus.TransitionRoutine(3);
    ReleaseInput();
}

void AutoInputDemo::ShowMovedObject(bool shown) {
    eng::GameObject* moved = MenuOverlayController::Instance()->guideParent.get();
    // The span covers the local pointer itself, which is enough because it is read only during
    // this call.
    if (moved != nullptr)
        SetObjectsShown(shown, std::span<eng::GameObject* const>(&moved, 1));
}

// Objects are moved, not deactivated. Their earlier position isn't kept: showing puts each at its
// parent's origin, so this suits objects whose resting place is (0, 0, 0). Null entries are
// skipped.
void AutoInputDemo::SetObjectsShown(bool shown, std::span<eng::GameObject* const> objects) {
    const eng::Vector3 place =
        shown ? eng::Vector3(0.0f, 0.0f, 0.0f) : eng::Vector3(kHiddenOffset, 0.0f, 0.0f);
    for (eng::GameObject* object : objects)
        if (object != nullptr)
            object->transform()->set_localPosition(place);
}

}  // namespace game
