/*
 * Runs the result screen through a three-state machine steered by requests: Open, OnResult and
 * Finish write requestedState_ and a later Update makes the switch, while Close switches at once.
 * Entering state 1 gives the screen a callback into OnResult and starts a coroutine for the timed
 * steps. Results gather in resultValues_ until HandOverValues passes them to the screen.
 * Initialize has to run early enough for the prefab to be loaded by the first Open, which does not
 * wait for it.
 */
#include "game/system/result/ResultScreenModeController.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/core/Errors.h"
#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "game/core/log/Log.h"
#include "game/system/assets/AssetLoader.h"
#include "game/system/assets/ObjectRegistry.h"
#include "game/system/input/UiFader.h"
#include "game/system/modes/SceneRootHooks.h"
#include "game/system/scenes/ModeController.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerE.h"
#include "game/system/scenes/SceneSetHostD.h"

namespace game {

namespace {
void ResultLog(const std::string& text) {
    Log::Instance().Write(LogLevel::General, "Result screen: " + text);
}
}  // namespace

void ResultScreenModeController::Initialize() {
    if (AssetLoader::HasInstance())
        AssetLoader::Instance()->TryLoadByName<eng::GameObject>(kScreenGroup, kScreenName, false);
}

// An address that is neither loaded nor loading counts as settled, which covers a failed load as
// well as one that was not started.
bool ResultScreenModeController::IsScreenPrefabSettled() {
    if (!AssetLoader::HasInstance() || !ObjectRegistry::Instance().Contains(kScreenGroup, kScreenName))
        return true;
    const std::string address = ObjectRegistry::Instance().GetAddress(kScreenGroup, kScreenName);
    return AssetLoader::Instance()->IsLoaded(address) || !AssetLoader::Instance()->IsLoading(address);
}

void ResultScreenModeController::Open() {
    if (!built_) {
        if (canvas)
            canvas->set_worldCamera(SceneRootHooks::UiCamera());
        const eng::GameObject* prefab = nullptr;
        if (AssetLoader::HasInstance() && ObjectRegistry::Instance().Contains(kScreenGroup, kScreenName) &&
            AssetLoader::Instance()->IsLoadedByName(kScreenGroup, kScreenName))
            prefab = AssetLoader::Instance()->GetByName<eng::GameObject>(kScreenGroup, kScreenName);
        if (prefab != nullptr) {
            eng::GameObject* instance =
                eng::Instantiate(prefab, screenParent ? screenParent.get() : transform());
            // A prefab without a ResultScreen component leaves screen_ empty, just as a missing
            // prefab does, so both reach the error below.
            screen_ = instance->GetComponent<ResultScreen>();
        }
        if (!screen_)
            eng::Debug::LogError(
                fmt::format("Result screen: the screen '{}' / '{}' is not loaded or is no "
                            "result screen",
                            kScreenGroup, kScreenName));
        states_ = std::make_unique<StateMachine<int>>();
        // The machine is a member and cannot outlive the controller, so its lambdas may hold a
        // plain this.
        states_->AddState(0, [this] { HandOverValues(); });
        states_->AddState(
            1, [this] { BeginWaiting(); }, nullptr, [this] { EndWaiting(); });
        states_->AddState(2);
        // Set even when no screen was made: later opens skip this block, neither trying the prefab
        // again nor repeating the error.
        built_ = true;
    }
    gameObject()->SetActive(true);
    // This is a request; BeginWaiting runs when Update next compares it with the current state.
    // Opening again while state 1 is current therefore does not restart the waiting.
    requestedState_ = 1;
}

int ResultScreenModeController::CurrentState() const {
    return states_ != nullptr && states_->HasCurrentState() ? states_->CurrentKey() : -1;
}

void ResultScreenModeController::Update() {
    if (states_ == nullptr)
        return;
    states_->Update();
    // The current state is updated before this comparison, so a request made during that update is
    // carried out in the same call.
    if (!states_->HasCurrentState() || states_->CurrentKey() != requestedState_)
        states_->ChangeState(requestedState_);
    if (screen_)
        screen_->Tick();
}

// A missing scene set is tolerated, but one of another type throws, so state 1 must not be entered
// or left while a different set is current.
void ResultScreenModeController::SetAcceptedFlag(bool value) {
    const std::shared_ptr<SceneSetController> current = SceneRegistry::Instance().GetCurrentController();
    if (current == nullptr)
        return;
    auto* loading = dynamic_cast<SceneSetControllerE*>(current.get());
    if (loading == nullptr)
        throw eng::InvalidCastException(
            "ResultScreenModeController: the current scene set is not the loading set");
    loading->sceneFlag = value;
}

void ResultScreenModeController::BeginWaiting() {
    SetAcceptedFlag(true);
    // OnResult adds or overwrites single keys, so without this clear the keys of an earlier run
    // would survive into the next.
    resultValues_.clear();
    if (screen_)
        screen_->Open(
            [self = eng::Ref<ResultScreenModeController>(this)](std::int32_t kind,
                                                                const ResultScreen::Values* values) {
                if (self)
                    self->OnResult(kind, values);
            },
            screenParent.get());
    // Waits need a coroutine, as the state's enter action has to return at once.
    StartCoroutine(RevealAndPrompt());
}

void ResultScreenModeController::EndWaiting() {
    SetAcceptedFlag(false);
}

// The hand-over comes about 1.2 s after the start, 0.2 s of reveal plus 1 s of delay. It passes on
// what OnResult has stored by then, possibly an empty map; values arriving later reach the panels
// when Close enters state 0.
eng::Routine ResultScreenModeController::RevealAndPrompt() {
    co_yield ModeController::RevealRoutine(kRevealSeconds);
    if (screen_) {
        screen_->ShowFirstElement();
        screen_->ShowWaitingPopup();
    }
    co_yield eng::WaitForSeconds{kHandOverDelaySeconds};
    HandOverValues();
}

// A kind other than 2 or 3, such as 1, touches neither popup nor values and just ends the waiting.
void ResultScreenModeController::OnResult(std::int32_t kind, const ResultScreen::Values* values) {
    ResultLog(fmt::format("result of kind {}", kind));
    if (kind == kErrorKind) {
        if (screen_)
            screen_->ShowErrorPopup();
        ResultLog("the error popup shows");
    } else if (kind == kValuesKind) {
        if (screen_)
            screen_->ClosePopup();
        ResultLog("the popup closes");
        if (values != nullptr) {
            ResultLog(fmt::format("{} values", values->size()));
            for (const auto& [key, value] : *values) {
                ResultLog(fmt::format("value '{}' = {}", key, value));
                resultValues_[key] = value;
            }
        }
    }
    ResultLog("finished");
    // The panel's call is still running here, so the state is left to Update, which then runs
    // EndWaiting outside the callback.
    requestedState_ = 2;
}

// Ends the waiting without a result; values already kept stay as they are.
void ResultScreenModeController::Finish() {
    requestedState_ = 2;
    if (screen_)
        screen_->ClosePopup();
}

void ResultScreenModeController::HandOverValues() {
    if (screen_)
        screen_->SetValues(resultValues_);
}

void ResultScreenModeController::Close() {
    // Switched directly so that, before the object is hidden, EndWaiting has cleared the flag if
    // state 1 was current and state 0 has handed the values over.
    if (states_ != nullptr)
        states_->ChangeState(0);
    // With an old request left in place, say 2, the next Update would leave state 0 again.
    requestedState_ = 0;
    if (screen_)
        screen_->HideFirstElement();
    if (auto* owner = GetOwnerAs<SceneSetHostD>())
        owner->SetFlag(true);
    gameObject()->SetActive(false);
}

}  // namespace game
