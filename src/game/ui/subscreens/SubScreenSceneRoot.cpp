/*
 * Opens sub-screens 6, 7 and 16 from the main owner's state parameters and leads back from them.
 * An opening wraps the screen's routine in a sequence of tasks and queues it with the owner, with
 * or without the overlay transitions. The screens get callbacks that lead to Return, which queues
 * the way back and changes the main state last; a choice in sub-screen 7 goes to state 6 instead.
 * The selected index is the state these paths share. StartRoutine has to prepare the managers
 * before a screen is opened.
 */
#include "game/ui/subscreens/SubScreenSceneRoot.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/data/hooks/ServiceHub.h"
#include "game/data/hooks/SubScreenRuleProvider.h"
#include "game/system/scenes/MainSceneOwner.h"
#include "game/system/scenes/ParameterSet.h"
#include "game/system/sound/CommonSe.h"
#include "game/system/sound/SoundManager.h"
#include "game/system/tasks/CoroutineTask.h"
#include "game/system/tasks/RunnerTask.h"
#include "game/system/tasks/TaskRunner.h"
#include "game/ui/managers/MenuOverlayController.h"
#include "game/ui/subscreens/SubScreen16Facade.h"
#include "game/ui/subscreens/SubScreen16Manager.h"
#include "game/ui/subscreens/SubScreen6Manager.h"
#include "game/ui/subscreens/SubScreen6Request.h"
#include "game/ui/subscreens/SubScreen7Manager.h"

namespace game {

namespace {

// Can be null, and the callers choose their own fallback: without rules the channels are paused on
// opening, and the first flag is 0.
const SubScreenRuleProvider* SubScreenRules() {
    return ServiceHub::Instance().GetProviderAs<SubScreenRuleProvider>(HubSlot::SceneProviderA);
}

}  // namespace

// The flags are stored as integers and read back as greater than zero, so 1 sets a flag while 0 or
// a negative number clears it.
std::shared_ptr<ParameterSet> SubScreenSceneRoot::MakeParameters(int first, int second, int index) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kFirstFlagKey, first);
    parameters->SetInt(kSecondFlagKey, second);
    parameters->SetInt(kIndexKey, index);
    return parameters;
}

std::shared_ptr<ParameterSet> SubScreenSceneRoot::MakeIndexParameters(int index) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kIndexKey, index);
    return parameters;
}

std::shared_ptr<ParameterSet> SubScreenSceneRoot::MakeModeParameters(SubScreen16Mode mode) {
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetFlag(kModeKey, mode);
    return parameters;
}

void SubScreenSceneRoot::OnSceneRelease() {
    ResetRefs();
    SubScreen7Manager::Instance()->Release();
}

// Null without an owner; the owner's own answer is tested for null by the callers as well.
std::shared_ptr<ParameterSet> SubScreenSceneRoot::OpenParameters() const {
    MainSceneOwner* owner = FindMainOwner();
    return owner != nullptr ? owner->GetStateParameters() : nullptr;
}

// A kind other than 6, 7 or 16 is ignored.
void SubScreenSceneRoot::OpenScreen(int kind) {
    switch (kind) {
        case 6:
            OpenScreen6();
            break;
        case 7:
            OpenScreen7();
            break;
        case 16:
            OpenScreen16();
            break;
        default:
            break;
    }
}

void SubScreenSceneRoot::OpenScreen6() {
    RunScreenSequence(Screen6Routine());
}

void SubScreenSceneRoot::OpenScreen7() {
    RunScreenSequence(Screen7Routine());
}

void SubScreenSceneRoot::OpenScreen16() {
    // Played at the call itself, not when the queued sequence gets its turn.
    SoundManager::Instance()->PlaySe(CommonSe::Confirm, 0, 0, 0);
    RunScreenSequence(Screen16Routine());
}

void SubScreenSceneRoot::CloseScreen(int kind) {
    switch (kind) {
        case 6:
            CloseScreen6();
            break;
        case 7:
            CloseScreen7();
            break;
        case 16:
            CloseScreen16();
            break;
        default:
            break;
    }
}

void SubScreenSceneRoot::CloseScreen6() {
    SubScreen6Manager::Instance()->Close();
}

void SubScreenSceneRoot::CloseScreen7() {
    SubScreen7Manager::Instance()->Close();
}

void SubScreenSceneRoot::CloseScreen16() {
    SubScreen16Manager::Instance()->Close();
}

// Without an owner there is nowhere to queue the sequence, and the routine is dropped without
// opening the screen.
void SubScreenSceneRoot::RunScreenSequence(eng::Routine screenRoutine) {
    MainSceneOwner* owner = FindMainOwner();
    if (owner == nullptr)
        return;
    const std::shared_ptr<ParameterSet> parameters = owner->GetStateParameters();
    // A missing key counts as 0, so the transitions are the default; SwitchToState6 sets the key
    // to 1 to leave them out.
    const bool noFade = parameters != nullptr && parameters->GetInt(kNoFadeKey, 0) > 0;
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    if (noFade) {
        runner->Add(CoroutineTask::Create(std::move(screenRoutine)));
    } else {
        const auto& overlay = MenuOverlayController::Instance();
        runner->Add(CoroutineTask::Create(overlay->TransitionRoutine(0)));
        const SubScreenRuleProvider* rules = SubScreenRules();
        // The pauses are direct calls made while the sequence is being put together, not tasks in
        // it, so they do not wait for the first transition to end.
        if (rules == nullptr || rules->PausesChannelsOnOpen()) {
            const auto& sound = SoundManager::Instance();
            sound->PauseFirstChannel(0, kChannelFadeSeconds);
            sound->PauseFirstChannel(1, kChannelFadeSeconds);
        }
        // Placed between the two transitions, so the screen opens after the first has ended and
        // before the second begins.
        runner->Add(CoroutineTask::Create(std::move(screenRoutine)));
        runner->Add(CoroutineTask::Create(overlay->TransitionRoutine(1)));
        runner->Add(CoroutineTask::Create(overlay->EnterBackdropRoutine(kBackdropName, 3)));
    }
    owner->EnqueueTask(RunnerTask::Create(runner));
}

// Queues the way back: the backdrop is left, two transitions run, and the state change comes last
// so that it waits for them. The channels are resumed directly, ahead of the queued tasks.
void SubScreenSceneRoot::Return() {
    MainSceneOwner* owner = FindMainOwner();
    if (owner == nullptr)
        return;
    const auto& overlay = MenuOverlayController::Instance();
    auto runner = std::make_shared<TaskRunner>(TaskRunner::kSequential);
    runner->Add(CoroutineTask::Create(overlay->LeaveBackdropRoutine()));
    const auto& sound = SoundManager::Instance();
    sound->ResumeFirstChannel(0, kChannelFadeSeconds);
    sound->ResumeFirstChannel(1, kChannelFadeSeconds);
    runner->Add(CoroutineTask::Create(overlay->TransitionRoutine(2)));
    runner->Add(CoroutineTask::Create(overlay->TransitionRoutine(3)));
    runner->Add(CoroutineTask::Create(ReturnRoutine()));
    owner->EnqueueTask(RunnerTask::Create(runner));
}

void SubScreenSceneRoot::ReturnWithSound() {
    Return();
    // Hiding drops the panel's stored callback without running it. That callback is Return itself,
    // so the way back is queued once here.
    SubScreen16Facade::Instance().Hide();
    SoundManager::Instance()->PlaySe(CommonSe::Cancel, 0, 0, 0);
}

// Changes the state directly instead of queueing a sequence, and hands the selected index on
// through the parameters.
void SubScreenSceneRoot::SwitchToState6() {
    MainSceneOwner* owner = FindMainOwner();
    if (owner == nullptr)
        return;
    const SubScreenRuleProvider* rules = SubScreenRules();
    auto parameters = std::make_shared<ParameterSet>();
    parameters->SetInt(kFirstFlagKey, rules != nullptr && rules->StartsWithFirstFlag() ? 1 : 0);
    parameters->SetInt(kSecondFlagKey, 0);
    parameters->SetInt(kIndexKey, selectedIndex);
    // Makes RunScreenSequence run the screen's routine alone, without transitions, backdrop or
    // channel pauses.
    parameters->SetInt(kNoFadeKey, 1);
    owner->ChangeMainSceneState(kListState, parameters);
}

// Prepares sub-screen 6, then sub-screen 7 a frame later, and ends once the entry routine has seen
// sub-screen 16 loaded.
eng::Routine SubScreenSceneRoot::StartRoutine() {
    SubScreen6Manager::Instance()->Prepare();
    co_yield nullptr;
    SubScreen7Manager::Instance()->Prepare();
    // Cleared before the load routine is made, because a true left from an earlier start would
    // satisfy the wait below at once.
    screen16Loaded_ = false;
    // The owner runs this routine as a task, which steps it once an update whatever it yields: the entry is
    // stepped here the same way.
    eng::Routine enter = SceneRootEnterRoutine(
        SubScreen16Manager::Instance()->CreateLoadRoutine([this] { screen16Loaded_ = true; }),
        [this] { return screen16Loaded_; }, "the load of sub-screen 16");
    while (enter.MoveNext())
        co_yield nullptr;
}

// Sends a request for sub-screen 6 and ends without waiting for the answer; the request's callback
// does the opening.
eng::Routine SubScreenSceneRoot::Screen6Routine() {
    auto request = std::make_shared<SubScreen6Request>();
    request->owner = FindMainOwner();
    // Without parameters the request keeps its defaults, with the second flag true; with
    // parameters that lack the key, that flag becomes false. A missing index keeps the present
    // selection.
    if (const std::shared_ptr<ParameterSet> parameters = OpenParameters()) {
        request->firstFlag = parameters->GetInt(kFirstFlagKey, 0) > 0;
        request->secondFlag = parameters->GetInt(kSecondFlagKey, 0) > 0;
        selectedIndex = parameters->GetInt(kIndexKey, selectedIndex);
    }
    // The request is captured as a plain pointer because it owns this callback, and a shared
    // pointer would keep it alive forever. The pointer stays valid during the call, since
    // CreateRoutine holds the request.
    request->callback = [this, request = request.get()](std::shared_ptr<SubScreen6Settings> settings) {
        if (settings == nullptr) {
            // Sub-screen 6 cannot open, so the main state is led back rather than left without a
            // screen.
            Return();
            return;
        }
        settings->firstFlag = request->firstFlag;
        settings->secondFlag = request->secondFlag;
        // The index comes from this object, as the request has no field for it.
        settings->index = selectedIndex;
        SubScreen6Manager::Instance()->Open(std::move(settings), [this] { Return(); });
    };
    if (request->owner != nullptr)
        request->owner->EnqueueTask(CoroutineTask::Create(SubScreen6Request::CreateRoutine(request)));
    co_yield nullptr;
}

eng::Routine SubScreenSceneRoot::Screen7Routine() {
    if (const std::shared_ptr<ParameterSet> parameters = OpenParameters())
        selectedIndex = parameters->GetInt(kIndexKey, selectedIndex);
    SubScreen7Manager::Instance()->Open([this] { Return(); },
                                        [this](std::int32_t index) {
                                            // Stored first because SwitchToState6 reads it:
                                            // choosing entry 3 puts 3 into the parameters, from
                                            // which Screen6Routine takes it back and passes it to
                                            // the settings.
                                            selectedIndex = index;
                                            SwitchToState6();
                                        });
    co_yield nullptr;
}

// The mode falls back to the default when there is no owner or it has no parameters.
eng::Routine SubScreenSceneRoot::Screen16Routine() {
    const std::shared_ptr<ParameterSet> parameters = OpenParameters();
    const SubScreen16Mode mode =
        parameters != nullptr ? parameters->Get<SubScreen16Mode>(kModeKey) : SubScreen16Mode::Default;
    SubScreen16Facade::Instance().Open([this] { Return(); }, mode);
    co_yield nullptr;
}

eng::Routine SubScreenSceneRoot::ReturnRoutine() {
    // The owner is looked up again because this runs later than Return, after the transitions.
    if (MainSceneOwner* owner = FindMainOwner())
        owner->ChangeMainSceneState(kReturnState, nullptr);
    co_yield nullptr;
}

}  // namespace game
