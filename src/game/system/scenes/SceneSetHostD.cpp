/*
 * Runs the loading scene set: it covers the screen, enters state 0 and then lets two things
 * proceed side by side, the loading sequence in the host's runner and the wait for the set's
 * preload. The sequence lives in an engine-wide holder, not in the host, so the static
 * IsLoadingSequenceDone can answer without one. Start fills the holder before its coroutine reads
 * it, and OnDestroy empties it again. Access to the set goes through LoadingSet, which throws when
 * another set is current.
 */
#include "game/system/scenes/SceneSetHostD.h"

#include <memory>

#include "engine/core/Engine.h"
#include "engine/core/Errors.h"
#include "game/core/log/Log.h"
#include "game/system/debug/SharedContext.h"
#include "game/system/input/UiFader.h"
#include "game/system/scenes/LoadingSequence.h"
#include "game/system/scenes/SceneRegistry.h"
#include "game/system/scenes/SceneSetControllerE.h"

namespace game {

namespace {
// The sequence of the loading set that is up, for the whole engine (the title menu asks without a host).
struct SequenceHolder {
    std::shared_ptr<LoadingSequence> sequence;
};

SequenceHolder& SceneSetHostDHolder() {
    return eng::Engine::Current().Service<SequenceHolder>();
}

constexpr eng::Color kBlack{0.0f, 0.0f, 0.0f, 1.0f};
constexpr eng::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr eng::Color kClear{0.0f, 0.0f, 0.0f, 0.0f};
}  // namespace

void SceneSetHostD::Start() {
    // Without a run context the cover is white; black needs both a context and its blackFade flag.
    const RunContext* context = SharedContext::GetCurrent();
    if (UiFader::HasInstance())
        UiFader::Instance()->SetColorAndFade(0.0f,
                                             context != nullptr && context->blackFade ? kBlack : kWhite);
    SwitchCameras({{0, false},
                   {1, false},
                   {2, true},
                   {3, true},
                   {4, false},
                   {5, false},
                   {6, false},
                   {7, false},
                   {8, false},
                   {9, false},
                   {10, false},
                   {11, false},
                   {13, false},
                   {12, false},
                   {15, false},
                   {14, false},
                   {22, false}});
    SetCameraBackgrounds({{12, kBlack}, {0, kBlack}, {10, kBlack}, {11, kBlack}, {13, kBlack}, {15, kClear}});
    // State 0 starts the load that StartRoutine polls, so it has to come before that coroutine.
    Controller().ChangeState(0);
    SceneSetHostDHolder().sequence = std::make_shared<LoadingSequence>();
    StartCoroutine(StartRoutine());
    flag_ = false;
}

eng::Routine SceneSetHostD::StartRoutine() {
    // Only queued here, not waited for: SetStarted below follows the preload alone, and the
    // sequence reports its own end through IsLoadingSequenceDone.
    if (const std::shared_ptr<LoadingSequence>& sequence = SceneSetHostDHolder().sequence)
        EnqueueTask(sequence->Build());
    while (true) {
        const PreloadState state = CheckPreload(Controller());
        // A failed preload ends the routine before RunPreload, so the host is not marked started
        // here.
        if (state == PreloadState::Failed)
            co_return;
        if (state == PreloadState::Done)
            break;
        co_yield nullptr;
    }
    Controller().RunPreload();
    SetStarted(true);
    Log::Instance().Write(LogLevel::General, "Loading set: up");
}

void SceneSetHostD::OnDestroy() {
    // A reference to the holder's own pointer, so the null assignment below empties the holder and
    // IsLoadingSequenceDone answers false from then on. A copy would leave the released sequence
    // in place.
    if (std::shared_ptr<LoadingSequence>& sequence = SceneSetHostDHolder().sequence) {
        sequence->Release();
        sequence = nullptr;
    }
    SceneSetHost::OnDestroy();
}

bool SceneSetHostD::IsLoadingSequenceDone() {
    const std::shared_ptr<LoadingSequence>& sequence = SceneSetHostDHolder().sequence;
    return sequence != nullptr && sequence->IsDone();
}

SceneSetControllerE& SceneSetHostD::LoadingSet() const {
    // Qualified to reach the base version; the override below leads back here and would recurse.
    SceneSetController& current = SceneSetHost::Controller();
    auto* loading = dynamic_cast<SceneSetControllerE*>(&current);
    if (loading == nullptr)
        throw eng::InvalidCastException(TypeName() + ": the current scene set is a " +
                                        eng::detail::DemangledName(typeid(current)) +
                                        ", not the loading set");
    return *loading;
}

SceneSetController& SceneSetHostD::Controller() const {
    return LoadingSet();
}

void SceneSetHostD::AcceptName(const std::string& sceneName) {
    LoadingSet().SetFlagIfScene(sceneName, true);
}

}  // namespace game
