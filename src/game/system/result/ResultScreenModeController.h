#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Coroutine.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/ui/Canvas.h"
#include "game/core/StateMachine.h"
#include "game/system/modes/SceneRootBase.h"
#include "game/system/modes/SceneSetRoot.h"
#include "game/system/result/ResultScreen.h"

namespace game {

// The loading set's result screen (its LoadingResult scene; owner SceneSetHostD). Open builds the screen
// from its prefab once (`loading_result` / `screen`, loaded when the scene starts; a prefab that is not there
// is an error naming it and the steps on the screen do nothing) and asks for state 1: waiting, in which the
// loading set's scene flag is set, the kept values are cleared, the screen is opened with OnResult as its
// callback and, after a 0.2 s fade in, shows its first element and the waiting popup (and, a second later,
// hands the panels the values). A result of kind 3 shows the error popup, kind 2 closes the popup and keeps
// the values given (none: none kept), any kind then asks for state 2 (done; leaving state 1 clears the flag).
// Close returns to state 0 (which hands the values to the panels), hides the first element, sets the loading
// root's flag and hides the controller's object. Main thread only.
class ResultScreenModeController final : public SceneRootBase, public SceneSetRootD {
public:
    static constexpr const char* kScreenGroup = "loading_result";
    static constexpr const char* kScreenName = "screen";
    static constexpr float kRevealSeconds = 0.2f;
    static constexpr float kHandOverDelaySeconds = 1.0f;
    static constexpr std::int32_t kErrorKind = 3;
    static constexpr std::int32_t kValuesKind = 2;

    // Scene settings.
    eng::Ref<eng::Canvas> canvas;
    eng::Ref<eng::Transform> screenParent;

    void OnSceneEnter() override { Initialize(); }
    void OnSceneLeave() override { Release(); }

    // Starts loading the screen prefab.
    void Initialize();
    void Release() { ResetRefs(); }

    void Open();
    void Update() override;
    void OnResult(std::int32_t kind, const ResultScreen::Values* values);
    void Finish();
    void HandOverValues();
    void Close();

    void OnStateEnter(int /*state*/) override {}
    void OnStateUpdate(int /*state*/) override {}
    void OnStateExit(int /*state*/) override {}

    int CurrentState() const;
    int RequestedState() const { return requestedState_; }
    const ResultScreen::Values& ResultValues() const { return resultValues_; }
    ResultScreen* Screen() const { return screen_.get(); }
    bool IsBuilt() const { return built_; }
    // Whether the screen prefab has loaded or cannot (a wait on it ends).
    static bool IsScreenPrefabSettled();

    std::string TypeName() const override { return "ResultScreenModeController"; }

private:
    void BeginWaiting();
    void EndWaiting();
    static void SetAcceptedFlag(bool value);
    eng::Routine RevealAndPrompt();

    std::unique_ptr<StateMachine<int>> states_;
    int requestedState_ = 0;
    ResultScreen::Values resultValues_;
    eng::Ref<ResultScreen> screen_;
    bool built_ = false;
};

}  // namespace game
